/*
 * Implements what the Mono and Tri windows share, on top of Study. The constructor lists the
 * window's schematics and wires six buttons by name. The delay buttons keep Reglage within 0 to
 * 170, recompute AnglePixel and call the subclass's Commentaire to redraw; the step buttons keep
 * Bond within 1 to 30. The set-ups write their defaults into the shared state before a study first
 * draws.
 */
#include "rectifierstudy.h"

#include "core/rounding.h"
#include "engine/numberformat.h"

namespace {

// Puts "\r\n" only between lines: {"a", "b"} gives "a\r\nb", a single line gives itself, and no
// lines give an empty string.
std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

} // namespace

RectifierStudy::RectifierStudy(const WindowLayout &layout)
    : Study(layout)
{
    // Every Picture row under Frame1 is kept, in table order, so hideSchematics reaches all of
    // them, including those a window never shows.
    for (const ControlRow &row : layout.controls)
        if (row.kind == ControlKind::Picture && row.parent == "Frame1")
            m_schematics.emplace_back(row.name);

    on("BPPlus", [this] { BPPlus_Click(); });
    on("BPMoins", [this] { BPMoins_Click(); });
    on("BPPlusBond", [this] { BPPlusBond_Click(); });
    on("BPMoinsBond", [this] { BPMoinsBond_Click(); });
    on("Imprimer", [this] { Imprimer_Click(); });
    on("Calcul", [this] { Calcul_Click(); });
}

std::string RectifierStudy::commentary(Operation operation)
{
    switch (operation) {
    case Operation::Inverter:
        return joined({"Fonctionnement", "en onduleur", "Uc(moy) < 0"});
    case Operation::Rectifier:
        return joined({"Fonctionnement", "en redresseur", "Uc(moy) > 0"});
    case Operation::Limit:
        return joined({"Limite", "de fonctionnement", "redresseur/onduleur", "Uc(moy) = 0"});
    case Operation::BeyondGuard150:
        return joined({"Fonctionnement", "en onduleur", "Uc(moy) < 0", "Attention !", "l'angle de garde 150°",
                       "est dépassé...", "le blocage", "des thyristors", "risque d'être", "impossible !"});
    case Operation::BelowGuard30:
        return joined({"Fonctionnement", "en redresseur", "Uc(moy) > 0", "Attention !", "l'angle de garde 30°",
                       "n'est pas atteint...", "l'amorçage", "des thyristors", "risque d'être", "impossible !"});
    }
    // Reached only for a value outside the five enumerators.
    return {};
}

void RectifierStudy::hideSchematics()
{
    for (const std::string &name : m_schematics)
        setVisible(name, false);
}

void RectifierStudy::swapSchematic(const std::string &from, const std::string &to)
{
    // When `from` is hidden nothing changes, so repeating the call once `to` is on screen does
    // nothing more.
    if (window().shownInWindow(from)) {
        setVisible(from, false);
        showSchematic(to);
    }
}

void RectifierStudy::hideSettingFrames()
{
    setVisible("FrameBond", false);
    setVisible("FrameRetard", false);
}

void RectifierStudy::setUpControlledDelay()
{
    setText("TextAngle", "x = 90°");
    setText("TextBond", "10°");
    setVisible("FrameBond", true);
    setVisible("FrameRetard", true);
    state().Reglage = 90;
    state().AnglePixel = anglePixelOf(state().Reglage);
    // Bond goes back to 10 on each controlled opening, whatever step the user chose before.
    state().Bond = 10;
}

void RectifierStudy::setUpNoDelay()
{
    state().Reglage = 0;
    state().AnglePixel = anglePixelOf(state().Reglage);
}

void RectifierStudy::changeDelay(double signedStep)
{
    canvas().clear();
    // Example: Reglage 160 with Bond 20 becomes 180 and is held at 170; Reglage 5 minus 10 becomes
    // -5 and is held at 0.
    state().Reglage = state().Reglage + signedStep;
    // Each button guards its own end of the range only.
    if (signedStep > 0 && state().Reglage > 170)
        state().Reglage = 170;
    if (signedStep < 0 && state().Reglage < 0)
        state().Reglage = 0;
    setText("TextAngle", "x = " + userNumber(state().Reglage) + "°");
    // AnglePixel must follow the clamped Reglage before Commentaire redraws, because the drawings
    // take the delay in pixels from it.
    state().AnglePixel = anglePixelOf(state().Reglage);
    Commentaire();
    setFocus("Imprimer");
}

void RectifierStudy::changeStep(int delta)
{
    // With Bond at 30 the + button leaves it at 30; with Bond at 1 the - button leaves it at 1.
    state().Bond = state().Bond + delta;
    if (delta > 0 && state().Bond > 30)
        state().Bond = 30;
    if (delta < 0 && state().Bond < 1)
        state().Bond = 1;
    setText("TextBond", userNumber(state().Bond) + "°");
    setFocus("Imprimer");
}

void RectifierStudy::Imprimer_Click()
{
    // The step frame comes back only if it was there: diode studies keep it hidden.
    const bool bondWasVisible = visible("FrameBond");
    std::vector<std::string> hide = {"Imprimer"};
    if (bondWasVisible)
        hide.push_back("FrameBond");
    hide.insert(hide.end(), {"BPMoins", "BPPlus", "Calcul"});
    window().printHiding(hide, hide);
}

void RectifierStudy::runCalculator(const std::string &voltagePrompt, const std::string &delayPrompt, bool asksDelay,
                                   std::function<double(double, double)> formula)
{
    // The voltage question defaults to 400 within 50 to 1000; the delay question defaults to 90
    // within 0 to 180.
    std::vector<CalculatorQuestion> questions = {{voltagePrompt, "400", 50, 1000}};
    if (asksDelay)
        questions.push_back({delayPrompt, "90", 0, 180});
    calculator().start(
        CalculCaption, std::move(questions),
        [this, asksDelay, formula = std::move(formula)](const std::vector<double> &values) {
            // values[1] exists only when the delay was asked; otherwise the formula gets 0 rad.
            // Example: 90° becomes Pi / 2.
            const double radians = asksDelay ? values[1] * state().Pi / 180 : 0;
            return resultMessage(ResultHeading, Fix(formula(values[0], radians)));
        },
        [this] { setFocus("Imprimer"); });
}
