// The inverter window: the voltage-source, current-source and PWM inverters
// feeding a three-phase motor, with the motor's speed, its torque (current
// inverter) and its direction of rotation (voltage and current inverters).
#pragma once

#include "ui/pictureset.h"
#include "ui/studywindow.h"

#include <QStringList>

class DisplayBox;
class Picture;
class QGroupBox;
class QLabel;
class QPushButton;

class Ondul : public StudyWindow {
    Q_OBJECT
public:
    static const QString VoltageInverter;
    static const QString CurrentInverter;
    static const QString PwmInverter;

    explicit Ondul(QWidget *parent = nullptr);

    // Clears, prints the labels of the study and draws its oscillograms.
    void Commentaire() override;
    void GrapheTension();
    void GrapheCourant();
    void GrapheMLI();

    // The three menu entries.
    void openVoltageInverter();
    void openCurrentInverter();
    void openPwmInverter();

    // The button handlers.
    void BPPlus_Click();
    void BPMoins_Click();
    void BPPlusCouple_Click();
    void BPMoinsCouple_Click();
    void Sens_Click();
    void Imprimer_Click();

    Picture *schematic(const QString &name) const { return m_schematics.picture(name); }
    QStringList schematicNames() const { return m_schematics.names(); }
    QGroupBox *frameVitesse() const { return m_frameVitesse; }
    QGroupBox *frameCouple() const { return m_frameCouple; }
    DisplayBox *textVitesse() const { return m_textVitesse; }
    DisplayBox *textCouple() const { return m_textCouple; }
    QPushButton *sens() const { return m_sens; }

private:
    struct StudySetUp {
        const QString *caption;
        const char *schematic;
        bool sensVisible;
        bool torqueVisible;
        bool currentAmplitude; // AmplitudeCourant is the study's amplitude, else AmplitudeTension
    };
    void openStudy(const StudySetUp &setUp);
    void changeSpeed(int step);
    void changeTorque(int step);

    QGroupBox *m_frame1;
    QGroupBox *m_frameVitesse;
    QGroupBox *m_frameCouple;
    QPushButton *m_bpMoins;
    QPushButton *m_bpPlus;
    QPushButton *m_bpMoinsCouple;
    QPushButton *m_bpPlusCouple;
    QPushButton *m_sens;
    DisplayBox *m_textVitesse;
    DisplayBox *m_textCouple;
    PictureSet m_schematics;
    QLabel *m_label1;
};
