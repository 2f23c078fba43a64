/*
 * Keeps the main menu bar as a static table of name, caption and parent rows, and hands out one
 * MenuTree viewing it, with linear lookups by name and by parent. A title row has an empty parent,
 * and every menu row comes before its items.
 */
#include "mainmenu.h"

namespace {

// The titles of the menu bar; each converter menu ends with its
// "Informations" after a separator.
const MenuItem MainMenuItems[] = {
    {"Redresseur", "Redresseur     ", ""},
    {"RedMonophase", "Monophasé (double alternance)", "Redresseur"},
    {"MonoDoubleNonCommande", "Non Commandé", "RedMonophase"},
    {"MonoDoubleCommande", "Commandé", "RedMonophase"},
    {"Symetrique", "Pont Mixte Symétrique", "MonoDoubleCommande"},
    {"Asymetrique", "Pont Mixte Asymétrique", "MonoDoubleCommande"},
    {"MonoToutThyristors", "Pont Tout Thyristors", "MonoDoubleCommande"},
    {"RedTriphase", "Triphasé    ", "Redresseur"},
    {"TriSimpleAlternance", "Simple Alternance", "RedTriphase"},
    {"TriSimpleNonCommande", "Non Commandé", "TriSimpleAlternance"},
    {"TriSimpleCommande", "Commandé", "TriSimpleAlternance"},
    {"TriDoubleAlternance", "Double Alternance", "RedTriphase"},
    {"TriDoubleNonCommande", "Non Commandé", "TriDoubleAlternance"},
    {"TriDoubleCommande", "Commandé", "TriDoubleAlternance"},
    {"PontMixte", "Pont Mixte", "TriDoubleCommande"},
    {"TriToutThyristors", "Pont Tout Thyristors", "TriDoubleCommande"},
    {"separ1", "-", "Redresseur"},
    {"InformationRedresseur", "Informations", "Redresseur"},
    {"Gradateur", "Gradateur    ", ""},
    {"AnglePhase", "Angle de phase", "Gradateur"},
    {"Monophase", "Monophasé", "AnglePhase"},
    {"Triphase", "Triphasé", "AnglePhase"},
    {"TrainOnde", "Train d'ondes", "Gradateur"},
    {"Cycloconvertisseur", "Cycloconvertisseur", "Gradateur"},
    {"separ2", "-", "Gradateur"},
    {"InformationGradateur", "Informations", "Gradateur"},
    {"Hacheur", "Hacheur    ", ""},
    {"Serie", "Série (dévolteur)", "Hacheur"},
    {"Parallele", "Parallèle (survolteur)", "Hacheur"},
    {"Reversible", "Réversible", "Hacheur"},
    {"separ3", "-", "Hacheur"},
    {"InformationHacheur", "Informations", "Hacheur"},
    {"Onduleur", "Onduleur     ", ""},
    {"Tension", "de tension", "Onduleur"},
    {"Courant", "de courant", "Onduleur"},
    {"MLI", "à modulation de largeur d'impulsion", "Onduleur"},
    {"separ4", "-", "Onduleur"},
    {"InformationOnduleur", "Informations", "Onduleur"},
    {"Apropos", "A propos...     ", ""},
    {"Quitte", "Sortie du programme", ""},
};

} // namespace

// Linear scan; the first row with that name wins, and the pointer aims into the static table, so
// it stays valid; nullptr when no row matches.
const MenuItem *MenuTree::item(std::string_view name) const
{
    for (const MenuItem &candidate : m_items)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

// True when some row names it as its parent: "Redresseur" opens a menu, "Apropos" does not. The
// empty name is turned away first, since each title row's parent is "" and would otherwise make it
// count.
bool MenuTree::opensMenu(std::string_view name) const
{
    if (name.empty())
        return false;
    for (const MenuItem &candidate : m_items)
        if (candidate.parent == name)
            return true;
    return false;
}

const MenuTree &mainMenu()
{
    // Built on the first call; the span refers to MainMenuItems, which lives as long as the
    // program.
    static const MenuTree tree(MainMenuItems);
    return tree;
}
