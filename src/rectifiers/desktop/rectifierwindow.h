// What the two rectifier windows, Mono and Tri, have in common: the schematic
// frame, the firing delay and step frames with their +/- buttons, the
// commentary, the formula of the mean voltage, "Calcul", "Imprimer" and the
// framed oscillogram area.
#pragma once

#include "ui/pictureset.h"
#include "ui/studywindow.h"

#include <functional>

class DisplayBox;
class Picture;
class QGroupBox;
class QLabel;
class QPushButton;

// Geometry that differs between the two windows.
struct RectifierLayout {
    QRect commentFrame;  // Frame5 in the window
    QRect commentBox;    // TextCommentaire in Frame5
    QRect valueBox;      // TextValeur in Frame2
};

class RectifierWindow : public StudyWindow {
    Q_OBJECT
public:
    RectifierWindow(const QString &name, const RectifierLayout &layout, QWidget *parent = nullptr);

    // Axes and supply curves.
    virtual void Sinus() = 0;

    Picture *schematic(const QString &name) const { return m_schematics.picture(name); }
    QStringList schematicNames() const { return m_schematics.names(); }
    // Shows this schematic; the caller has hidden the others.
    void showSchematic(const QString &name);
    // If `from` is on screen, shows `to` in its place.
    void swapSchematic(const QString &from, const QString &to);

    QGroupBox *frameBond() const { return m_frameBond; }
    QGroupBox *frameRetard() const { return m_frameRetard; }
    DisplayBox *textAngle() const { return m_textAngle; }
    DisplayBox *textBond() const { return m_textBond; }
    DisplayBox *textCommentaire() const { return m_textCommentaire; }
    DisplayBox *textValeur() const { return m_textValeur; }
    QPushButton *calcul() const { return m_calcul; }

    // The set-up of a study with a firing delay: "x = 90°", "10°", 90, 10,
    // and both setting frames shown.
    void setUpControlledDelay();
    // The set-up of a diode study: no delay, frames stay hidden.
    void setUpNoDelay();

    // The button handlers.
    void BPPlus_Click();
    void BPMoins_Click();
    void BPPlusBond_Click();
    void BPMoinsBond_Click();
    void Imprimer_Click();
    virtual void Calcul_Click() = 0;

    static const QString CalculCaption;
    static const QString ResultHeading;

    // The commentaries of the controlled studies, lines joined by "\r\n".
    enum class Operation { Inverter, Rectifier, Limit, BeyondGuard150, BelowGuard30 };
    static QString commentary(Operation operation);

protected:
    void addSchematic(const QString &name, const QString &toolTip);
    void hideSchematics();

    // Asks the supply voltage and, for a controlled study, the delay; shows
    // the mean voltage that `formula` gives (voltage, delay in radians).
    void runCalculator(const QString &voltagePrompt, const QString &delayPrompt, bool asksDelay,
                       const std::function<double(double, double)> &formula);

private:
    void changeDelay(double signedStep);
    void changeStep(int delta);

    PictureSet m_schematics;
    QGroupBox *m_frame1;
    QGroupBox *m_frameBond;
    QGroupBox *m_frameRetard;
    QPushButton *m_bpMoinsBond;
    QPushButton *m_bpPlusBond;
    QPushButton *m_bpMoins;
    QPushButton *m_bpPlus;
    DisplayBox *m_textBond;
    DisplayBox *m_textAngle;
    DisplayBox *m_textCommentaire;
    DisplayBox *m_textValeur;
    DisplayBox *m_textConduction;
    QPushButton *m_calcul;
    QLabel *m_label1;
};
