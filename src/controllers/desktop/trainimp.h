// The burst-firing AC controller (the thyristors conduct for whole supply
// periods, a share of ten) and the cycloconverter (a single-phase output of
// adjustable frequency built from the three-phase network). The caption
// tells which study is shown.
#pragma once

#include "ui/pictureset.h"
#include "ui/studywindow.h"

class DisplayBox;
class Picture;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class TrainImp : public StudyWindow {
    Q_OBJECT
public:
    static const QString BurstFiring;
    static const QString Cycloconverter;

    explicit TrainImp(QWidget *parent = nullptr);

    void Commentaire() override;
    void Graphe();
    void Sinus();
    void CycloGraphe();

    // The button handlers.
    void BPPlus_Click();
    void BPMoins_Click();
    void Imprimer_Click();

    // The two menu entries.
    void openBurstFiring();
    void openCycloconverter();

    Picture *imageCyclo() const { return m_imageCyclo; }
    Picture *imageGradMono() const { return m_imageGradMono; }
    QFrame *frameTexte() const { return m_frameTexte; }
    QGroupBox *frameRetard() const { return m_frameRetard; }
    DisplayBox *textAngle() const { return m_textAngle; }

private:
    void setBold(bool bold);
    void changeBurst(double signedStep);

    QGroupBox *m_frameRetard;
    QPushButton *m_bpMoins;
    QPushButton *m_bpPlus;
    DisplayBox *m_textAngle;
    QGroupBox *m_frame1;
    PictureSet m_schematics;
    Picture *m_imageCyclo;
    Picture *m_imageGradMono;
    QFrame *m_frameTexte;
    DisplayBox *m_textConduction;
    QLabel *m_label1;
};
