#include "supplyvalues.h"

namespace {
bool isCurrentReference(const std::string &unit)
{
    return unit == "Id" || unit == "Im" || unit == "I0" || unit == "I";
}
} // namespace

PhysicalKind physicalKind(const std::string &unit)
{
    if (unit == "V" || unit == "E")
        return PhysicalKind::Voltage;
    if (unit == "V/R" || isCurrentReference(unit))
        return PhysicalKind::Current;
    return PhysicalKind::None;
}

bool usesVolts(const std::string &unit) { return unit == "V" || unit == "E" || unit == "V/R"; }
bool usesAmperes(const std::string &unit) { return isCurrentReference(unit); }
bool usesOhms(const std::string &unit) { return unit == "V/R"; }

std::optional<double> SupplyValues::scale(const std::string &unit) const
{
    if (unit == "V" || unit == "E")
        return volts;
    // A current in V/R is the reference voltage over the resistance: with the defaults, one
    // per-unit is 230 / 23 = 10 A.
    if (unit == "V/R")
        return volts / ohms;
    if (isCurrentReference(unit))
        return amperes;
    return std::nullopt;
}

QString referenceCaption(const std::string &unit)
{
    // V/R takes the voltage caption because its scale comes from the voltage the user gives.
    if (unit == "V" || unit == "V/R")
        return QStringLiteral("Tension efficace du réseau V :");
    if (unit == "E")
        return QStringLiteral("Tension continue E :");
    if (unit == "Id")
        return QStringLiteral("Courant moyen de charge Id :");
    if (unit == "Im")
        return QStringLiteral("Courant moyen du moteur Im :");
    if (unit == "I0")
        return QStringLiteral("Courant du moteur I0 :");
    if (unit == "I")
        return QStringLiteral("Courant de ligne I :");
    // An unknown unit is captioned with its own name: "W" gives "W :".
    return QString::fromStdString(unit) + " :";
}
