#include "hachstudy.h"

#include "hachdrawing.h"
#include "hachlayout.h"

#include "core/rounding.h"
#include "engine/numberformat.h"

namespace {

const char *const Schematics[] = {"ImageSerie", "ImageParallele", "ImageReversible"};

// The duty cycle or its step, held in hundredths, as the user reads it.
std::string hundredths(double value) { return userNumber(value / 100); }

} // namespace

std::string HachStudy::reversibleCommentary(double reglage)
{
    if (reglage == 50)
        return "Arrêt du moteur";
    const std::string direction = reglage > 50 ? "1" : "2";
    return "Rotation du moteur dans le sens " + direction + "\r\n" + "\r\n"
           + "On suppose que la valeur moyenne du courant   ic  est constante (cas du fonctionnement d'un moteur à "
             "couple constant).";
}

HachStudy::HachStudy()
    : Study(HachLayout)
{
    on("BPPlus", [this] { changeDutyCycle(state().Bond); });
    on("BPMoins", [this] { changeDutyCycle(-state().Bond); });
    on("BPPlusBond", [this] { changeStep(+1); });
    on("BPMoinsBond", [this] { changeStep(-1); });
    on("Freinage", [this] { startBraking(); });
    on("Recommencer", [this] { restart(); });
    on("Calcul", [this] { calculate(); });
    on("Imprimer", [this] { print(); });
}

void HachStudy::RazImage()
{
    // First of all: a set-up during braking must not be overdrawn by a tick.
    stopTimer();
    canvas().clear();
    setText("TextCommentaire", "");
    for (const char *control : {"Imprimer", "BPMoins", "BPPlus", "Calcul"})
        setVisible(control, true);
    for (const char *control : {"FrameBond", "FrameRetard", "Freinage", "Recommencer"})
        setVisible(control, false);
    for (const char *schematic : Schematics)
        setVisible(schematic, false);
}

void HachStudy::Commentaire()
{
    // Three independent tests of the caption, as the study is known by it only.
    const std::string study = caption();
    if (study == SeriesChopper) {
        setText("TextCommentaire", SeriesCommentary);
        HachDrawing::GrapheSerie(canvas(), state());
    }
    if (study == ParallelChopper) {
        if (state().Reglage > 10 && state().Reglage < 90)
            setText("TextCommentaire", BrakingCommentary);
        HachDrawing::GrapheParallele(canvas(), state());
    }
    if (study == ReversibleChopper) {
        setText("TextCommentaire", reversibleCommentary(state().Reglage));
        HachDrawing::GrapheReversible(canvas(), state());
    }
}

void HachStudy::openManualStudy(const std::string &caption, const char *schematic, const char *angleText,
                                const char *bondText, const std::string &formula)
{
    RazImage();
    for (const char *control : {"Imprimer", "FrameBond", "FrameRetard"})
        setVisible(control, true);
    setCaption(caption);
    setVisible(schematic, true);
    setText("TextAngle", angleText);
    setText("TextBond", bondText);
    setText("TextValeur", formula);
    state().Reglage = 50;
    state().Bond = 5;
    Commentaire();
    showStudy(true);
}

void HachStudy::openSeriesChopper()
{
    openManualStudy(SeriesChopper, "ImageSerie", "a = 0,5", "0,05",
                    std::string("Uc(moy) = a  ×  E") + "\r\n" + "a : rapport cyclique");
}

void HachStudy::openReversibleChopper()
{
    openManualStudy(ReversibleChopper, "ImageReversible", "a = 0.5", "0.05",
                    std::string("Uc(moy) =  E (2a-1)") + "\r\n" + "a : rapport cyclique");
}

void HachStudy::openParallelChopper()
{
    // Nothing is drawn and no setting is written until Freinage.
    RazImage();
    for (const char *control : {"Imprimer", "BPMoins", "BPPlus"})
        setVisible(control, false);
    setText("TextCommentaire", TurningCommentary);
    setVisible("Freinage", true);
    setCaption(ParallelChopper);
    setVisible("ImageParallele", true);
    setText("TextValeur", std::string("Uc(moy) =  E (1-a)") + "\r\n" + "a : rapport cyclique");
    showStudy(false);
}

void HachStudy::changeDutyCycle(int signedStep)
{
    setFocus("Imprimer");
    canvas().clear();
    state().Reglage = state().Reglage + signedStep;
    // Each button guards its own end of the range.
    if (signedStep < 0 && state().Reglage <= 10)
        state().Reglage = 10;
    if (signedStep > 0 && state().Reglage >= 90)
        state().Reglage = 90;
    setText("TextAngle", "a= " + hundredths(state().Reglage));
    Commentaire();
}

void HachStudy::changeStep(int delta)
{
    setFocus("Imprimer");
    state().Bond = state().Bond + delta;
    if (delta < 0 && state().Bond < 1)
        state().Bond = 1;
    if (delta > 0 && state().Bond > 10)
        state().Bond = 10;
    setText("TextBond", hundredths(state().Bond));
}

void HachStudy::startBraking()
{
    // The duty cycle frame shows its text alone: its buttons stay hidden.
    // TextAngle keeps its previous text until the first tick.
    state().Reglage = 10;
    state().Bond = 1;
    setVisible("FrameRetard", true);
    setVisible("Imprimer", true);
    setVisible("Freinage", false);
    startTimer(100);
}

void HachStudy::onTick()
{
    // The drawing shows the duty cycle of this tick, TextAngle already the next.
    canvas().clear();
    Commentaire();
    state().Reglage = state().Reglage + state().Bond;
    setText("TextAngle", "a = " + hundredths(state().Reglage));
    if (state().Reglage >= 90) {
        setVisible("FrameRetard", false);
        setVisible("Imprimer", false);
        state().Reglage = 90;
        canvas().clear();
        HachDrawing::StoppedMotor(canvas());
        setText("TextCommentaire", StoppedCommentary);
        stopTimer();
        setVisible("Recommencer", true);
    }
}

void HachStudy::restart()
{
    // Reglage stays at 90 and TextAngle shows it until the next start.
    canvas().clear();
    setText("TextCommentaire", TurningCommentary);
    setVisible("Recommencer", false);
    setVisible("Freinage", true);
}

void HachStudy::calculate()
{
    const CalculatorQuestion voltage{std::string("Valeur moyenne de la tension") + "\r\n" + "E   (6 à 1000v):", "400",
                                     6, 1000};
    const CalculatorQuestion dutyCycle{std::string("Valeur du rapport cyclique") + "\r\n" + "a   (0.1 à 0.9):", "0.5",
                                       0.1, 0.9};
    // The study is read when the result is shown; the focus stays where it was.
    calculator().start(CalculCaption, {voltage, dutyCycle}, [this](const std::vector<double> &values) {
        const double e = values[0];
        const double a = values[1];
        const std::string study = caption();
        double uc = 0;
        if (study == SeriesChopper)
            uc = e * a;
        else if (study == ParallelChopper)
            uc = (1 - a) * e;
        else if (study == ReversibleChopper)
            uc = (a * 2 - 1) * e;
        // Rounded down: (1 - 0.9) x 400 is 39.99... and shows as 39.
        return resultMessage(ResultHeading, Int(uc));
    });
}

void HachStudy::print()
{
    // The buttons are left off the printout. Afterwards every control is as it
    // was before: during braking Imprimer and Calcul come back, while the
    // buttons the parallel study does not use stay hidden.
    window().printHidingAsBefore({"Imprimer", "FrameBond", "BPMoins", "BPPlus", "Calcul"});
    if (caption() != ParallelChopper)
        setFocus("Imprimer");
}
