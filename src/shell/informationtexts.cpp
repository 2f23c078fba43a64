// The four short courses of the information window, as the program writes
// them: each inner list is one assignment of the text box, the first replacing
// the content, the later ones appending to it. « and » are U+00AB and U+00BB.
#include "informationtexts.h"

namespace {


// One assignment only, so the whole course is written by a single replacement.
const std::vector<std::vector<std::string>> &rectifierPieces()
{
    // A function-local static: built on the first call, thread-safely since C++11, then returned
    // by reference, so the reference stays valid for the rest of the program.
    static const std::vector<std::vector<std::string>> pieces = {
        {
            "\r\n\tRedresseur:",
            "\r\n\r\n\r\n\tC'est un convertisseur alternatif - continu.",
            "\r\n\r\n\tIl est principalement utilisé dans le domaine de la force motrice (variation de vitesse des moteurs à courant continu), dans le domaine de l'électrochimie (électrolyse, charge des batteries) et dans le domaine de l'électrothermie (soudure à l'arc).",
            "\r\n\r\n\tLes variateurs de vitesse les plus performants sont  les variateurs «4 quadrants» qui permettent d'assurer les deux sens de rotation du moteur et son freinage (par renvoi de l'énergie sur le réseau). Ils sont constitués de deux ponts tout thyristors montés tête-bêche.",
        },
    };
    return pieces;
}

// Four assignments: the first replaces the box's text, the next three append the reactive-power
// paragraph, the whole-wave bursts and the cycloconverter in turn.
const std::vector<std::vector<std::string>> &acControllerPieces()
{
    // The later section titles begin with four line breaks, leaving blank lines after the previous
    // section.
    static const std::vector<std::vector<std::string>> pieces = {
        {
            "\r\n\tGradateur par déphasage (à angle de phase):",
            "\r\n\r\n\r\n\tIl fournit une tension alternative, de valeur efficace variable et de fréquence fixe (celle du réseau), par modulation de l'angle d'amorçage des semi-conducteurs (thyristors, triacs).",
            "\r\n\r\n\tLe gradateur monophasé est utilisé dans le domaine de l'éclairage (variateur de luminosité d'une lampe) et dans celui de la variation de la vitesse de rotation des moteurs universels (outillage électroportatif, perceuses...).",
            "\r\n\r\n\tLe gradateur triphasé est utilisé comme démarreur progressif des moteurs asynchrones. Il permet la réduction du courant d'appel et la suppression des à-coups de couple au démarrage. Dans le domaine de la variation de vitesse des moteurs asynchrones, ses performances limitées le placent loin derrière les convertisseurs de fréquence.",
        },
        {
            "\r\n\r\n\tLe gradateur est aussi utilisé pour la compensation d'énergie réactive. Associé à une batterie de condensateurs, il permet une correction rapide et continue du facteur de puissance.",
        },
        {
            "\r\n\r\n\r\n\r\n\tGradateur par trains d'ondes entières:",
            "\r\n\r\n\r\n\tIl permet le réglage d'énergie, par envoi de trains d'ondes entières, d'amplitude et de fréquence égales à celles du réseau, séparés par des absences totales de tension.",
            "\r\n\r\n\tSon principal domaine d'application est l'électrothermie (fours à résistances).",
            "\r\n\r\n\tIl présente l'avantage de ne pas créer de perturbations radioélectriques et de ne pas dégrader le facteur de puissance de l'installation.",
        },
        {
            "\r\n\r\n\r\n\r\n\tCycloconvertisseur:",
            "\r\n\r\n\r\n\tC'est un convertisseur de fréquence qui fournit une fréquence de sortie faible devant celle du réseau.",
            "\r\n\r\n\tIl est utilisé pour le réglage de la vitesse de moteurs triphasés de forte puissance tournant à très basse vitesse.",
            "\r\n\r\n\tLe fonctionnement étudié est celui d'un cycloconvertisseur monophasé. Un convertisseur triphasé nécessite 36 thyristors !",
        },
    };
    return pieces;
}

const std::vector<std::vector<std::string>> &chopperPieces()
{
    // The first assignment ends with a piece that is only breaks and a tab, and the second starts
    // with no break of its own, so together they form one indented paragraph.
    static const std::vector<std::vector<std::string>> pieces = {
        {
            "\r\n\tHacheur:",
            "\r\n\r\n\r\n\tC'est un convertisseur continu - continu.",
            "\r\n\r\n\tIl est principalement utilisé dans le domaine de la force motrice, lorsque la source d'énergie est le courant continu (traction électrique, chariots de manutention, locomotives...).",
            "\r\n\r\n\tIl permet de faire varier la valeur moyenne de la tension continue appliquée au moteur, donc sa vitesse de rotation, avec des pertes réduites par rapport à celles qui seraient engendrées par l'utilisation d'un rhéostat.",
            "\r\n\r\n\tLe hacheur parallèle est utilisé pour le freinage des machines à courant continu, avec dissipation de l'énergie sur résistance (freinage rhéostatique) ou renvoi de l'énergie sur la source (freinage par récupération).",
            "\r\n\r\n\t",
        },
        {
            "Certains hacheurs sont réversibles en tension et en courant. Ils autorisent alors la variation de vitesse du moteur dans les deux sens de rotation, avec freinage (hacheurs 4 quadrants).",
            "\r\n\r\n\tLes hacheurs à transistors fonctionnent à des fréquences supérieures à celles des hacheurs à thyristors, mais ils commutent des puissances beaucoup plus faibles.",
        },
    };
    return pieces;
}

// Two assignments: the second appends the voltage inverter paragraphs after the current inverter
// one.
const std::vector<std::vector<std::string>> &inverterPieces()
{
    // Built once, like the other courses' tables.
    static const std::vector<std::vector<std::string>> pieces = {
        {
            "\r\n\tOnduleur:",
            "\r\n\r\n\r\n\tC'est un convertisseur continu-alternatif.",
            "\r\n\r\n\tIl est utilisé dans les alimentation de secours (fréquence fixe) et dans les variateurs de vitesse de rotation pour moteur triphasé (fréquence variable).",
            "\r\n\r\n\tL'onduleur de courant est surtout utilisé pour le pilotage des moteurs synchrones. L'amplitude des courants permet de régler la valeur du couple moteur (action sur le redresseur) , la fréquence des courants permet le réglage de la vitesse de rotation (action sur l'onduleur). ",
        },
        {
            "\r\n\r\n\tL'onduleur de tension est surtout utilisé pour le pilotage des moteurs asynchrones. Il fonctionne suivant le rapport   tension / fréquence   constant, qui permet d'obtenir le couple moteur maximal jusqu'aux très basses vitesses.",
            "\r\n\r\n\tLes variateurs de vitesse pour moteurs asynchrones les plus récents mettent en oeuvre la modulation de largeur d'impulsion (MLI). Ils sont soit «à commande vectorielle», soit «à contrôle direct de couple». Ils donnent le couple moteur maximal, même à vitesse nulle.",
        },
    };
    return pieces;
}

} // namespace

// Holds only the kind; the texts live in the statics above and are shared by every topic of that
// kind.
InformationTopic::InformationTopic(Kind kind)
    : m_kind(kind)
{
}

// Maps the kind to its course through a switch: e.g. Choppers returns the chopper table's two
// assignments.
const std::vector<std::vector<std::string>> &InformationTopic::assignments() const
{
    switch (m_kind) {
    case Rectifiers:
        return rectifierPieces();
    case AcControllers:
        return acControllerPieces();
    case Choppers:
        return chopperPieces();
    case Inverters:
        // Inverters breaks out to the return below, which also serves any value outside the enum,
        // so every path returns a reference.
        break;
    }
    return inverterPieces();
}

// Joins every piece of every assignment in order, which is what the box holds once all assignments
// are written: for the choppers, "\r\n\r\n\t" and "Certains hacheurs..." meet as one paragraph.
// Builds a new string on each call.
std::string InformationTopic::text() const
{
    std::string text;
    // No separator is inserted; each piece carries its own leading line breaks and tab.
    for (const std::vector<std::string> &assignment : assignments())
        for (const std::string &piece : assignment)
            text += piece;
    return text;
}
