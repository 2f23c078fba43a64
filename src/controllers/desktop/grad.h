// The phase-angle AC voltage controllers: single-phase (a pair of thyristors
// in antiparallel feeding a resistor) and three-phase (a pair in each line,
// three resistors in star). The caption tells which study is shown.
#pragma once

#include "ui/pictureset.h"
#include "ui/studywindow.h"

class DisplayBox;
class Picture;
class QGroupBox;
class QLabel;
class QPushButton;

class Grad : public StudyWindow {
    Q_OBJECT
public:
    static const QString SinglePhase;
    static const QString ThreePhase;
    static const QString CalculCaption;
    static const QString ResultHeading;

    explicit Grad(QWidget *parent = nullptr);

    void RazImage() override;
    void Commentaire() override;
    // The three-phase network, for the three-phase study.
    void Sinus();
    void GradMonophase();
    void GradTri();

    // The button handlers.
    void BPPlus_Click();
    void BPMoins_Click();
    void BPPlusBond_Click();
    void BPMoinsBond_Click();
    void Calcul_Click();
    void Imprimer_Click();

    // The two menu entries.
    void openSinglePhase();
    void openThreePhase();

    // The states of the three-phase controller the commentary tells apart,
    // and their commentaries (lines joined by "\r\n").
    enum class Conduction { AtZero, Below60, From60To90, From90To150, From150 };
    static QString commentary(Conduction conduction);

    // Pictures by name: ImageGradMono, ImageGradTri, ImageEquGradMono,
    // ImageEquGradTri(0) to (2).
    Picture *picture(const QString &name) const { return m_pictures.picture(name); }
    QStringList pictureNames() const { return m_pictures.names(); }

    QGroupBox *frameBond() const { return m_frameBond; }
    QGroupBox *frameRetard() const { return m_frameRetard; }
    DisplayBox *textAngle() const { return m_textAngle; }
    DisplayBox *textBond() const { return m_textBond; }
    DisplayBox *textCommentaire() const { return m_textCommentaire; }
    DisplayBox *textConduction() const { return m_textConduction; }
    DisplayBox *texte0() const { return m_texte0; }
    QPushButton *calcul() const { return m_calcul; }

private:
    void addPicture(QWidget *parent, const QString &name, QPoint at, const QString &toolTip);
    // Shows one of the three three-phase formulas and hides the other two.
    void showThreePhaseFormula(int index);
    void writeThreePhaseCommentary();
    void openStudy(const QString &caption, const QString &schematic, const QString &formula);
    void changeDelay(double signedStep);
    void changeStep(int delta);

    PictureSet m_pictures;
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
    DisplayBox *m_textConduction;
    DisplayBox *m_texte0;
    QPushButton *m_calcul;
    QGroupBox *m_frame7;
    QLabel *m_label1;
};
