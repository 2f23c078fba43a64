/*
 * The widget-free form of the inverter window. It acts on controls of OndulLayout by name, and the
 * constructor binds each button name to its handler. The open functions set visibility, caption
 * and the starting SharedState. Handlers change that state and the display texts, then call
 * Commentaire, which clears the canvas and draws through OndulDrawing for the study the caption
 * names.
 */
#include "ondulstudy.h"

#include "ondullayout.h"
#include "onduldrawing.h"

#include "core/colour.h"
#include "engine/numberformat.h"

namespace {

// The picture names in OndulLayout; openStudy hides every entry except the chosen one.
const char *const Schematics[] = {"ImageOndTension", "ImageOndCourant", "ImageOndMLI"};

// The number as userNumber formats it, followed by "%".
std::string percent(double value) { return userNumber(value) + "%"; }

} // namespace

OndulStudy::OndulStudy()
    : Study(OndulLayout)
{
    // Each name must match a row of OndulLayout, otherwise the handler is never reached.
    on("BPPlus", [this] { changeSpeed(+10); });
    on("BPMoins", [this] { changeSpeed(-10); });
    on("BPPlusCouple", [this] { changeTorque(+5); });
    on("BPMoinsCouple", [this] { changeTorque(-5); });
    on("Sens", [this] { reverse(); });
    on("Imprimer", [this] { print(); });
}

// A caption that matches none of the three titles leaves the canvas empty.
void OndulStudy::Commentaire()
{
    canvas().clear();
    const std::string study = caption();
    if (study == CurrentInverter) {
        OndulDrawing::CurrentLabels(canvas());
        OndulDrawing::GrapheCourant(canvas(), state());
    } else if (study == VoltageInverter) {
        OndulDrawing::VoltageLabels(canvas());
        OndulDrawing::GrapheTension(canvas(), state());
    } else if (study == PwmInverter) {
        OndulDrawing::GrapheMLI(canvas(), state());
    }
}

void OndulStudy::openStudy(const StudySetUp &setUp)
{
    canvas().clear();
    // The chosen schematic is shown before the loop hides the other two.
    setVisible("Sens", setUp.sensVisible);
    setVisible(setUp.schematic, true);
    setVisible("FrameCouple", setUp.torqueVisible);
    for (const char *schematic : Schematics)
        if (std::string(schematic) != setUp.schematic)
            setVisible(schematic, false);
    // This must come before Commentaire below, which picks the drawing from the caption.
    setCaption(setUp.caption);

    SharedState &ep = state();
    // Only the study's own amplitude is reset to 25; the other keeps its last value.
    if (setUp.currentAmplitude)
        ep.AmplitudeCourant = 25;
    else
        ep.AmplitudeTension = 25;
    ep.Reglage = 50;
    // TextVitesse is never bold: its font is the table's.
    setText("TextVitesse", "50%");
    if (setUp.currentAmplitude)
        setText("TextCouple", "50%");
    ep.SensRotation = false;
    ep.Ordonnee1 = 190;
    ep.Ordonnee2 = 310;
    ep.Couleur1 = Palette::Navy;
    ep.Couleur2 = Palette::Green;
    ep.Couleur3 = Palette::Maroon;
    Commentaire();
    showStudy(true);
}

// PWM hides both Sens and the torque frame and resets AmplitudeTension.
void OndulStudy::openVoltageInverter() { openStudy({VoltageInverter, "ImageOndTension", true, false, false}); }
void OndulStudy::openCurrentInverter() { openStudy({CurrentInverter, "ImageOndCourant", true, true, true}); }
void OndulStudy::openPwmInverter() { openStudy({PwmInverter, "ImageOndMLI", false, false, false}); }

void OndulStudy::changeSpeed(int step)
{
    setFocus("Imprimer");
    SharedState &ep = state();
    ep.Reglage = ep.Reglage + step;
    if (ep.Reglage < 0)
        ep.Reglage = 0;
    if (ep.Reglage > 100)
        ep.Reglage = 100;
    // The voltage follows the frequency: 5 pixels per 10 %.
    ep.AmplitudeTension = ep.AmplitudeTension + step / 2;
    if (step > 0 && ep.AmplitudeTension > 50)
        ep.AmplitudeTension = 50;
    if (step < 0 && ep.AmplitudeTension < 0)
        ep.AmplitudeTension = 0;
    setText("TextVitesse", percent(ep.Reglage));
    Commentaire();
}

void OndulStudy::changeTorque(int step)
{
    // The focus stays where it is.
    SharedState &ep = state();
    ep.AmplitudeCourant = ep.AmplitudeCourant + step;
    if (step > 0 && ep.AmplitudeCourant > 50)
        ep.AmplitudeCourant = 50;
    if (step < 0 && ep.AmplitudeCourant < 5)
        ep.AmplitudeCourant = 5;
    // Shows twice the amplitude: 25 gives "50%", and the range is 10%..100%.
    setText("TextCouple", percent(2 * ep.AmplitudeCourant));
    Commentaire();
}

// Toggles SensRotation and swaps the second and third axes and colours. The traces start again
// from a cleared canvas.
void OndulStudy::reverse()
{
    setFocus("Imprimer");
    canvas().clear();
    SharedState &ep = state();
    if (ep.SensRotation) {
        ep.SensRotation = false;
        ep.Ordonnee1 = 190;
        ep.Ordonnee2 = 310;
        ep.Couleur2 = Palette::Green;
        ep.Couleur3 = Palette::Maroon;
    } else {
        ep.SensRotation = true;
        ep.Ordonnee1 = 310;
        ep.Ordonnee2 = 190;
        ep.Couleur2 = Palette::Maroon;
        ep.Couleur3 = Palette::Green;
    }
    Commentaire();
}

// Hides the buttons while the window prints, then shows again only those that were visible.
void OndulStudy::print()
{
    const bool currentStudy = caption() == CurrentInverter;
    std::vector<std::string> hide = {"Imprimer", "BPMoins", "BPPlus", "Sens"};
    std::vector<std::string> showAgain;
    if (currentStudy) {
        hide.insert(hide.end(), {"BPMoinsCouple", "BPPlusCouple"});
        showAgain = {"BPMoinsCouple", "BPPlusCouple"};
    }
    showAgain.insert(showAgain.end(), {"Imprimer", "BPMoins", "BPPlus"});
    if (caption() != PwmInverter)
        showAgain.push_back("Sens");
    // Only what was on screen comes back: the page leaves the window as it was.
    window().printHiding(hide, window().visibleOf(showAgain));
    setFocus("Imprimer");
}
