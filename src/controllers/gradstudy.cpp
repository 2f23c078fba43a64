/*
 * Runs the phase-angle controller window. Opening a study resets the pictures, sets the firing
 * delay Reglage to 90° and the step Bond to 10°, then calls Commentaire, which redraws according
 * to the caption. The + and − buttons move Reglage by Bond within 0 to 180 and redraw. The step
 * buttons move Bond within 1 to 30 and redraw nothing. For the three-phase study each redraw draws
 * the network and the load voltage, then picks a commentary and a formula picture by the range of
 * the delay. Calcul passes the calculator's two typed values to rmsLoadVoltage.
 */
#include "gradstudy.h"

#include "graddrawing.h"
#include "gradlayout.h"

#include "core/rounding.h"
#include "engine/numberformat.h"

#include <cmath>

// Commentaire and Calcul tell the studies apart by comparing these titles with caption(), so
// changing their text changes the dispatch as well as the title.
const std::string GradStudy::SinglePhase = "Gradateur Monophasé (Commande par angle de phase)";
const std::string GradStudy::ThreePhase = "Gradateur Triphasé (Commande par angle de phase)";
const std::string GradStudy::CalculCaption = "Calcul de la valeur efficace de la tension Uc";
const std::string GradStudy::ResultHeading = "Valeur efficace de la tension Uc :";

namespace {

// For k from 0 to 2 this gives the names "ImageEquGradTri(0)" to "ImageEquGradTri(2)", which are
// the last three entries of pictureNames.
std::string threePhaseFormula(int index) { return "ImageEquGradTri(" + std::to_string(index) + ")"; }

// Puts "\r\n" between lines, with none before the first or after the last, so an empty entry
// becomes a blank line: {"a", "", "b"} gives "a\r\n\r\nb".
std::string joinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k)
        text += (k ? "\r\n" : "") + lines[k];
    return text;
}

} // namespace

GradStudy::GradStudy()
    : Study(GradLayout)
{
    // Bond is read when the button is clicked, so a change made by the step buttons applies from
    // the next click.
    on("BPPlus", [this] { changeDelay(state().Bond); });
    on("BPMoins", [this] { changeDelay(-state().Bond); });
    on("BPPlusBond", [this] { changeStep(+1); });
    on("BPMoinsBond", [this] { changeStep(-1); });
    on("Calcul", [this] { Calcul(); });
    on("Imprimer", [this] { Imprimer(); });
}

const std::vector<std::string> &GradStudy::pictureNames()
{
    static const std::vector<std::string> names = {"ImageGradTri",       "ImageGradMono",      "ImageEquGradMono",
                                                   "ImageEquGradTri(0)", "ImageEquGradTri(1)", "ImageEquGradTri(2)"};
    return names;
}

void GradStudy::openStudy(const std::string &caption, const std::string &schematic, const std::string &formula)
{
    // Hiding every picture first leaves only this study's schematic and formula visible when the
    // window switches between studies.
    RazImage();
    setCaption(caption);
    setVisible(schematic, true);
    setVisible(formula, true);
    setText("TextAngle", "x = 90°");
    setText("TextBond", "10°");
    setText("TextCommentaire", "");
    SharedState &ep = state();
    // Reglage must match the "x = 90°" just written, and AnglePixel is derived from it before
    // Commentaire draws.
    ep.Reglage = 90;
    ep.AnglePixel = anglePixelOf(ep.Reglage);
    ep.Bond = 10;
    Commentaire();
    showStudy(true);
}

void GradStudy::openSinglePhase() { openStudy(SinglePhase, "ImageGradMono", "ImageEquGradMono"); }

void GradStudy::openThreePhase() { openStudy(ThreePhase, "ImageGradTri", threePhaseFormula(1)); }

void GradStudy::RazImage()
{
    canvas().clear();
    for (const std::string &picture : pictureNames())
        setVisible(picture, false);
    setVisible("Texte0", false);
}

// Because -1 never equals any k, passing it hides all three pictures.
void GradStudy::showThreePhaseFormula(int index)
{
    for (int k = 0; k < 3; ++k)
        setVisible(threePhaseFormula(k), k == index);
}

std::string GradStudy::commentary(Conduction conduction)
{
    switch (conduction) {
    case Conduction::AtZero:
        return joinLines({"Pour x = 0°", "", "Ud = 0", "", "Uc = V1"});
    case Conduction::Below60:
        return joinLines({"Pour 0° < x < 60°", "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = V1", "ou  Uc = U12 / 2",
                          "ou  Uc = -U31 / 2", "ou  Uc = 0"});
    case Conduction::From60To90:
        return joinLines({"Pour 60° < x < 90°", "", "Ud = 3 V1 / 2", "ou  Ud = 0", "", "Uc = U12 / 2",
                          "ou  Uc = -U31 / 2", "ou  Uc = 0"});
    case Conduction::From90To150:
        return joinLines({"Pour 90° < x < 150°", "", "Ud = 3 V1 / 2", "ou Ud = V1", "ou  Ud = 0", "",
                          "ou  Uc = U12 / 2", "ou  Uc = -U31 / 2", "ou  Uc = 0"});
    case Conduction::From150:
        return joinLines({"Pour 150° < x < 180°", "", "Ud = V1", "", "Uc = 0", "",
                          "Les thyristors ne sont plus amorçables"});
    }
    // Reached only for a value outside the five enumerators.
    return {};
}

void GradStudy::writeThreePhaseCommentary()
{
    // At 180 no row holds: the commentary and formula of 170 stay.
    const double x = state().Reglage;
    // The ranges meet at 60, 90 and 150, which are inclusive as written. For example, 90 gives
    // From60To90 and formula 1, and 150 gives From150, hides every formula and shows Texte0. At 0
    // only the text changes, so the formula pictures and Texte0 keep their last state.
    if (x == 0) {
        setText("TextCommentaire", commentary(Conduction::AtZero));
    } else if (x > 0 && x < 60) {
        setText("TextCommentaire", commentary(Conduction::Below60));
        showThreePhaseFormula(0);
        setVisible("Texte0", false);
    } else if (x >= 60 && x <= 90) {
        setText("TextCommentaire", commentary(Conduction::From60To90));
        showThreePhaseFormula(1);
        setVisible("Texte0", false);
    } else if (x > 90 && x < 150) {
        setText("TextCommentaire", commentary(Conduction::From90To150));
        showThreePhaseFormula(2);
        setVisible("Texte0", false);
    } else if (x >= 150 && x < 180) {
        setText("TextCommentaire", commentary(Conduction::From150));
        showThreePhaseFormula(-1);
        setVisible("Texte0", true);
    }
}

void GradStudy::Commentaire()
{
    // A caption matching neither title draws nothing.
    if (caption() == SinglePhase) {
        // No commentary: the formula picture stays.
        GradMonophase();
    } else if (caption() == ThreePhase) {
        Sinus();
        GradTri();
        writeThreePhaseCommentary();
    }
}

void GradStudy::Sinus() { GradDrawing::Sinus(canvas(), state()); }
void GradStudy::GradMonophase() { GradDrawing::GradMonophase(canvas(), state()); }
void GradStudy::GradTri() { GradDrawing::GradTri(canvas(), state()); }

void GradStudy::changeDelay(double signedStep)
{
    setFocus("Imprimer");
    // The canvas is cleared before Commentaire draws again, so the previous setting's curves do
    // not stay.
    canvas().clear();
    SharedState &ep = state();
    ep.Reglage = ep.Reglage + signedStep;
    // Clamping after the step means 175 + 10 gives 180 rather than 185.
    if (ep.Reglage < 0)
        ep.Reglage = 0;
    if (ep.Reglage > 180)
        ep.Reglage = 180;
    setText("TextAngle", "x = " + userNumber(ep.Reglage) + "°");
    ep.AnglePixel = anglePixelOf(ep.Reglage);
    Commentaire();
}

void GradStudy::changeStep(int delta)
{
    setFocus("Imprimer");
    SharedState &ep = state();
    // 30 + 1 clamps back to 30 and 1 − 1 back to 1. The canvas is left as it is.
    ep.Bond = ep.Bond + delta;
    if (ep.Bond > 30)
        ep.Bond = 30;
    if (ep.Bond < 1)
        ep.Bond = 1;
    setText("TextBond", userNumber(ep.Bond) + "°");
}

double GradStudy::rmsLoadVoltage(bool threePhase, double v, double x, double pi)
{
    // r is the delay in radians. The single-phase formula holds over the whole 0 to 180 range; for
    // example, x = 90 gives V·√0.5, about 162.6 for 230 V, before Fix.
    const double r = x * pi / 180;
    if (!threePhase)
        return Fix(v * std::sqrt(1 - r / pi + std::sin(2 * r) / (2 * pi)));
    // The three-phase branches are x < 60, 60 ≤ x < 90 and 90 ≤ x < 150, and x ≥ 150 gives 0. At x
    // = 0 the result is V. At x = 60 the first and second formulas both give V·√0.7067, so the
    // curve has no step there.
    if (x < 60)
        return Fix(v * std::sqrt(1 - 3 * r / (2 * pi) + 3 * (std::sin(2 * r) / (4 * pi))));
    if (x < 90)
        return Fix(v * std::sqrt(1.0 / 2 + std::sqrt(3.0) * 3 * std::sin(2 * r + pi / 6) / (4 * pi)));
    if (x < 150)
        return Fix(v * std::sqrt(5.0 / 4 - 3 * r / (2 * pi) + 3 * (std::sin(2 * r + pi / 3) / (4 * pi))));
    return 0;
}

void GradStudy::Calcul()
{
    const std::string voltagePrompt = std::string("Valeur efficace de la tension du réseau") + "\r\n"
                                      + "V   (50 à 1000v):";
    const std::string delayPrompt = std::string("Valeur du retard à l'amorçage") + "\r\n" + "des thyristors "
                                    + "\r\n" + "x   (0 à 180°):";
    // Each field gives a prompt, a default and a range: V is 230 within 50 to 1000, and x is 90
    // within 0 to 180. values[0] and values[1] follow this order, and the study is chosen from the
    // caption when the result is computed.
    calculator().start(
        CalculCaption, {{voltagePrompt, "230", 50, 1000}, {delayPrompt, "90", 0, 180}},
        [this](const std::vector<double> &values) {
            return resultMessage(ResultHeading,
                                 rmsLoadVoltage(caption() == ThreePhase, values[0], values[1], state().Pi));
        },
        [this] { setFocus("Imprimer"); });
}

void GradStudy::Imprimer()
{
    // The same five control names go to printHiding as both of its lists.
    const std::vector<std::string> buttons = {"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul"};
    window().printHiding(buttons, buttons);
    setFocus("Imprimer");
}
