// The DC chopper window: the series chopper and the reversible chopper, set
// by hand with the duty-cycle buttons, and the parallel chopper braking a
// motor, animated by a 100 ms timer from a = 0.10 to 0.90.
#pragma once

#include "ui/pictureset.h"
#include "ui/studywindow.h"

class DisplayBox;
class Picture;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class Hach : public StudyWindow {
    Q_OBJECT
public:
    static const QString SeriesChopper;
    static const QString ParallelChopper;
    static const QString ReversibleChopper;
    static const QString CalculCaption;
    static const QString ResultHeading;

    explicit Hach(QWidget *parent = nullptr);

    void RazImage() override;
    void Commentaire() override;
    void GrapheSerie();
    void GrapheParallele();
    void GrapheReversible();

    // The three menu entries.
    void openSeriesChopper();
    void openParallelChopper();
    void openReversibleChopper();

    // The handlers of the buttons and of the braking timer.
    void BPPlus_Click();
    void BPMoins_Click();
    void BPPlusBond_Click();
    void BPMoinsBond_Click();
    void Freinage_Click();
    void Recommencer_Click();
    void Calcul_Click();
    void Imprimer_Click();
    void Timer1_Timer();

    Picture *schematic(const QString &name) const { return m_schematics.picture(name); }
    QStringList schematicNames() const { return m_schematics.names(); }
    QGroupBox *frameBond() const { return m_frameBond; }
    QGroupBox *frameRetard() const { return m_frameRetard; }
    QPushButton *bpMoins() const { return m_bpMoins; }
    QPushButton *bpPlus() const { return m_bpPlus; }
    QPushButton *freinage() const { return m_freinage; }
    QPushButton *recommencer() const { return m_recommencer; }
    QPushButton *calcul() const { return m_calcul; }
    DisplayBox *textAngle() const { return m_textAngle; }
    DisplayBox *textBond() const { return m_textBond; }
    DisplayBox *textCommentaire() const { return m_textCommentaire; }
    DisplayBox *textValeur() const { return m_textValeur; }
    QTimer *timer1() const { return m_timer1; }

    // The commentaries, as the window writes them.
    static const QString SeriesCommentary;
    static const QString BrakingCommentary;
    static const QString TurningCommentary;
    static const QString StoppedCommentary;
    static QString reversibleCommentary(double reglage);

private:
    void changeDutyCycle(int signedStep);
    void changeStep(int delta);
    // The set-up shared by the series and reversible studies.
    void openManualStudy(const QString &caption, const QString &schematic, const QString &angleText,
                         const QString &bondText, const QString &formula);

    PictureSet m_schematics;
    QGroupBox *m_frameBond;
    QGroupBox *m_frameRetard;
    QPushButton *m_bpMoinsBond;
    QPushButton *m_bpPlusBond;
    QPushButton *m_bpMoins;
    QPushButton *m_bpPlus;
    QPushButton *m_freinage;
    QPushButton *m_recommencer;
    QPushButton *m_calcul;
    DisplayBox *m_textBond;
    DisplayBox *m_textAngle;
    DisplayBox *m_textCommentaire;
    DisplayBox *m_textValeur;
    QTimer *m_timer1;
    QLabel *m_label1;
};
