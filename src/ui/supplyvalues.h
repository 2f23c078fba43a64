// What the user says one per-unit is worth, in the Mesures window: the
// models speak in units of a reference (the supply's RMS voltage V, the DC
// voltage E, the mean load current Id, V/R...), the window shows volts and
// amperes. Which values the user is asked for follows from the units of the
// study's traces alone, so that a new family needs nothing here as long as
// it reuses these units.
#pragma once

#include <QString>

#include <optional>
#include <string>

struct SupplyValues {
    double volts = 230;    // the reference voltage: V (RMS) or E
    double amperes = 10;   // the reference current: Id, Im, I0, I
    double ohms = 23;      // the load resistance where currents are in V/R

    // What one per-unit of `unit` is, in volts or amperes; empty for a unit
    // the window does not know (shown per-unit only).
    std::optional<double> scale(const std::string &unit) const;
};

enum class PhysicalKind { Voltage, Current, None };

// Whether a unit is a voltage, a current, or neither, and what the user is
// asked for: the reference voltage (V, E, and V/R through the voltage), the
// reference current (Id, Im, I0, I), the resistance (V/R).
PhysicalKind physicalKind(const std::string &unit);
bool usesVolts(const std::string &unit);
bool usesAmperes(const std::string &unit);
bool usesOhms(const std::string &unit);

// The spin box's caption for the reference the unit stands for, in French:
// "Tension efficace du réseau V", "Tension continue E", "Courant de charge Id"...
QString referenceCaption(const std::string &unit);
