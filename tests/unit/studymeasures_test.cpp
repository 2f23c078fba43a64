// Measuring a study by its menu item: which studies have a model, the period
// of each trace in milliseconds (none for the choppers), and that the supply side is computed from
// the same traces as the table.
#include "core/sharedstate.h"
#include "measures/studymeasures.h"

#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

class StudyMeasuresTest : public QObject {
    Q_OBJECT
private slots:
    void periodsOfTheOutput_data();
    void periodsOfTheOutput();
    void tableAndSupplyComeFromTheModel();
    void studiesWithoutModel();
};

void StudyMeasuresTest::periodsOfTheOutput_data()
{
    // Each row gives the menu item, the Reglage setting, the expected period of Uc in milliseconds
    // and the number of traces. NaN marks a study with no period. The other traces repeat every 20
    // ms, while Uc repeats every 20 ms divided by its pulse count: 10 for two pulses, 20/3 for
    // three and 20/6 for six. PontMixte shows the setting can change it, giving 20/6 at 0 and 20/3
    // at 60.
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("delay");
    QTest::addColumn<double>("ucPeriodMs");
    QTest::addColumn<int>("traceCount");
    QTest::newRow("single-phase diode bridge") << "MonoDoubleNonCommande" << 0.0 << 10.0 << 5;
    QTest::newRow("symmetrical bridge") << "Symetrique" << 60.0 << 10.0 << 5;
    QTest::newRow("asymmetrical bridge") << "Asymetrique" << 60.0 << 10.0 << 5;
    QTest::newRow("single-phase thyristor bridge") << "MonoToutThyristors" << 60.0 << 10.0 << 5;
    QTest::newRow("three-pulse diodes") << "TriSimpleNonCommande" << 0.0 << 20.0 / 3 << 10;
    QTest::newRow("three-pulse thyristors") << "TriSimpleCommande" << 60.0 << 20.0 / 3 << 10;
    QTest::newRow("six-pulse diodes") << "TriDoubleNonCommande" << 0.0 << 20.0 / 6 << 10;
    QTest::newRow("half-controlled bridge at 0") << "PontMixte" << 0.0 << 20.0 / 6 << 10;
    QTest::newRow("half-controlled bridge at 60") << "PontMixte" << 60.0 << 20.0 / 3 << 10;
    QTest::newRow("six-pulse thyristors") << "TriToutThyristors" << 60.0 << 20.0 / 6 << 10;
    QTest::newRow("single-phase controller") << "Monophase" << 60.0 << 20.0 << 4;
    QTest::newRow("three-phase controller") << "Triphase" << 60.0 << 20.0 << 9;
    // The chopper window states no chopping frequency: no milliseconds, no supply side.
    QTest::newRow("series chopper") << "Serie" << 30.0 << qQNaN() << 5;
    QTest::newRow("parallel chopper") << "Parallele" << 30.0 << qQNaN() << 4;
    QTest::newRow("reversible chopper") << "Reversible" << 30.0 << qQNaN() << 6;
    // The inverters' period: 20 ms at 100 % speed (no supply side either).
    QTest::newRow("voltage inverter") << "Tension" << 100.0 << 20.0 << 3;
    QTest::newRow("current inverter") << "Courant" << 100.0 << 20.0 << 3;
    QTest::newRow("PWM inverter") << "MLI" << 100.0 << 20.0 << 2;
    // At setting 4 this evaluates to 540 / (39.27 - 27), about 44.0 ms.
    QTest::newRow("cycloconverter") << "Cycloconvertisseur" << 4.0 << 20.0 * 27 / (2 * M_PI / 0.16 - 27) << 4;
}

void StudyMeasuresTest::periodsOfTheOutput()
{
    QFETCH(QString, item);
    QFETCH(double, delay);
    QFETCH(double, ucPeriodMs);
    QFETCH(int, traceCount);
    SharedState state;
    state.Reglage = delay;
    // Only the Reglage field is set; the rest of the state keeps its defaults.
    const std::optional<StudyMeasures> measures = measureStudy(item.toStdString(), state);
    QVERIFY(measures.has_value());
    QCOMPARE(QString::fromStdString(measures->study), item);
    QVERIFY(!measures->reference.empty());
    QCOMPARE(int(measures->traces.size()), traceCount);
    // For rows with no period, every trace must report NaN. Otherwise Uc must match the row, "id"
    // is not checked, and every other trace must be 20 ms.
    const bool timed = !std::isnan(ucPeriodMs);
    for (const TraceMeasures &trace : measures->traces) {
        if (!timed)
            QVERIFY2(std::isnan(trace.periodMs), trace.name.c_str());
        else if (trace.name == "Uc")
            QVERIFY(std::abs(trace.periodMs - ucPeriodMs) < 1e-9);
        else if (trace.name != "id")
            QVERIFY2(std::abs(trace.periodMs - 20) < 1e-9, trace.name.c_str());
    }
    // Only timed studies get a supply side, and the inverters and the cycloconverter never do.
    const bool supplied = timed && item != "Tension" && item != "Courant" && item != "MLI" &&
                          item != "Cycloconvertisseur";
    QCOMPARE(measures->supply.has_value(), supplied);
}

void StudyMeasuresTest::tableAndSupplyComeFromTheModel()
{
    SharedState state;
    state.Reglage = 45;
    // At setting 45, measureStudy must give the same results as measure() applied to each trace of
    // studyModel. The items are dereferenced without checks, so each must have a model and a
    // supply side.
    for (const char *item : {"MonoToutThyristors", "TriToutThyristors", "PontMixte", "Triphase", "TrainOnde"}) {
        const StudyModel model = *studyModel(item, state);
        const StudyMeasures measures = *measureStudy(item, state);
        QCOMPARE(measures.traces.size(), model.traces.size());
        for (std::size_t k = 0; k < model.traces.size(); ++k) {
            QCOMPARE(measures.traces[k].name, model.traces[k].name);
            QCOMPARE(measures.traces[k].unit, model.traces[k].unit);
            const TraceQuantities expected = measure(model.traces[k]);
            QCOMPARE(measures.traces[k].quantities.rms, expected.rms);
            QCOMPARE(measures.traces[k].quantities.harmonics, expected.harmonics);
        }
        const SupplyQuantities supply = *model.supply();
        QCOMPARE(measures.supply->powerFactor, supply.powerFactor);
        QCOMPARE(measures.supply->lineCurrentThd, supply.lineCurrentThd);
        QCOMPARE(measures.supply->displacementFactor, supply.displacementFactor);
    }
}

void StudyMeasuresTest::studiesWithoutModel()
{
    SharedState state;
    // Inputs that are not a study with a model, such as an empty string, a menu title or a partial
    // name, give nullopt.
    for (const char *item : {"", "Gradateur", "Kestrava", "Mono", "Hach"})
        QVERIFY2(!measureStudy(item, state).has_value(), item);
    // The cycloconverter's setting r starts at 1: at 0 it has no output period.
    QVERIFY(!measureStudy("Cycloconvertisseur", state).has_value());
    // A stopped PWM inverter has no reference period.
    QVERIFY(!measureStudy("MLI", state).has_value());
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(StudyMeasuresTest)
#include "studymeasures_test.moc"
