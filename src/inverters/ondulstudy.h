// The inverter window: the voltage-source, current-source and PWM inverters
// feeding a three-phase motor, with the motor's speed, its torque (current
// inverter) and its direction of rotation (voltage and current inverters).
//
// One window serves the three studies and knows which one is shown from its
// caption alone: Commentaire and printing compare it with the three titles.
// Reglage holds the speed in percent; the direction of rotation is carried to
// the drawings by the axes and colours of the state (Ordonnee1, Ordonnee2,
// Couleur2, Couleur3), which Sens swaps.
#pragma once

#include "engine/study.h"

#include <string>

class OndulStudy : public Study {
public:
    static constexpr const char *WindowName = "Ondul";

    // The study titles, which the caption shows.
    static constexpr const char *VoltageInverter = "Onduleur de tension";
    static constexpr const char *CurrentInverter = "Onduleur de courant";
    static constexpr const char *PwmInverter = "Onduleur à modulation de largeur d'impulsion";

    OndulStudy();

    // The three menu entries.
    void openVoltageInverter();
    void openCurrentInverter();
    void openPwmInverter();

    // Clears, prints the labels of the study and draws its oscillograms.
    void Commentaire() override;

private:
    struct StudySetUp {
        const char *caption;
        const char *schematic;
        bool sensVisible;
        bool torqueVisible;
        bool currentAmplitude;  // AmplitudeCourant is the study's amplitude, else AmplitudeTension
    };
    void openStudy(const StudySetUp &setUp);
    void changeSpeed(int step);
    void changeTorque(int step);
    void reverse();
    void print();
};
