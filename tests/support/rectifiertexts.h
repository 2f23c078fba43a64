// The commentaries of the controlled rectifier studies, written out in full
// as the user reads them, for the window tests to compare with.
#pragma once

#include <QString>
#include <QStringList>

namespace RectifierTexts {
inline QString joined(const QStringList &lines) { return lines.join("\r\n"); }

inline const QString onduleur = joined({"Fonctionnement", "en onduleur", "Uc(moy) < 0"});
inline const QString redresseur = joined({"Fonctionnement", "en redresseur", "Uc(moy) > 0"});
inline const QString limite = joined({"Limite", "de fonctionnement", "redresseur/onduleur", "Uc(moy) = 0"});
inline const QString beyond150 =
    joined({"Fonctionnement", "en onduleur", "Uc(moy) < 0", "Attention !", "l'angle de garde 150°",
            "est dépassé...", "le blocage", "des thyristors", "risque d'être", "impossible !"});
inline const QString below30 =
    joined({"Fonctionnement", "en redresseur", "Uc(moy) > 0", "Attention !", "l'angle de garde 30°",
            "n'est pas atteint...", "l'amorçage", "des thyristors", "risque d'être", "impossible !"});
} // namespace RectifierTexts
