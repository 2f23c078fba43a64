// The measurement files read back: the JSON and CSV of a study hold exactly
// the values measureStudy gives (null or empty where there is none), and the
// samples cover one whole period of every trace, whose mean and RMS they
// reproduce.
#include "core/sharedstate.h"
#include "measures/measureswriter.h"
#include "measures/studymeasures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

// One CSV line split into its fields, quotes undone.
QStringList csvFields(const QString &line)
{
    // Splits on commas outside quotes only; inside quotes a doubled quote is one literal quote and
    // a lone quote ends the quoting, so "\"a,b\",c" gives a,b and c.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is appended after the loop, so "a," gives a and an empty field, and an empty
    // line gives one empty field.
    fields.append(field);
    return fields;
}

// The tables of a CSV text: blocks of lines between empty lines.
QList<QList<QStringList>> csvTables(const std::string &text)
{
    // Starts with one empty table; each empty line opens a new one, so two empty lines in a row
    // would make an empty table.
    QList<QList<QStringList>> tables{{}};
    const QStringList lines = QString::fromStdString(text).split('\n');
    // k + 1 < size skips the last piece of the split, the text after the final newline, which is
    // empty when the text ends with one.
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        if (lines.at(k).isEmpty())
            tables.append(QList<QStringList>());
        else
            tables.last().append(csvFields(lines.at(k)));
    }
    return tables;
}

// A JSON number equal to the value, or null for a value that is not finite.
bool sameNumber(const QJsonValue &json, double value)
{
    if (!std::isfinite(value))
        return json.isNull();
    // Exact equality: the writer's shortest forms read back to the identical double.
    return json.isDouble() && json.toDouble() == value;
}

bool sameField(const QString &field, double value)
{
    if (!std::isfinite(value))
        return field.isEmpty();
    bool ok = false;
    return field.toDouble(&ok) == value && ok;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Ends the run with qFatal when the study has no measurements.
StudyMeasures measured(const QString &item, double setting)
{
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = setting;
    const std::optional<StudyMeasures> measures = measureStudy(item.toStdString(), state);
    if (!measures)
        qFatal("no measurements for %s", qPrintable(item));
    return *measures;
}

// Builds the same state as measured, so the model and the measurements describe the same study at
// the same setting.
StudyModel modelOf(const QString &item, double setting)
{
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = setting;
    return *studyModel(item.toStdString(), state);
}

// The rows shared by three tests; the chopper row has no frequency, so its period and phase take
// the null and empty paths.
void studies()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("setting");
    QTest::newRow("single-phase thyristor bridge") << "MonoToutThyristors" << 60.0;
    QTest::newRow("six-thyristor bridge") << "TriToutThyristors" << 30.0;
    QTest::newRow("three-phase controller") << "Triphase" << 120.0;
    QTest::newRow("burst firing") << "TrainOnde" << 30.0;
    QTest::newRow("cycloconverter") << "Cycloconvertisseur" << 2.0;
    QTest::newRow("series chopper, no frequency") << "Serie" << 30.0;
    QTest::newRow("PWM inverter") << "MLI" << 50.0;
}

} // namespace

class MeasuresWriterTest : public QObject {
    Q_OBJECT
private slots:
    void jsonHoldsTheMeasurements_data() { studies(); }
    void jsonHoldsTheMeasurements();
    void csvHoldsTheMeasurements_data() { studies(); }
    void csvHoldsTheMeasurements();
    void csvQuotesItsTexts();
    void samplesCoverOnePeriod_data() { studies(); }
    void samplesCoverOnePeriod();
    void samplesOfTheSupply();
};

void MeasuresWriterTest::jsonHoldsTheMeasurements()
{
    QFETCH(QString, item);
    QFETCH(double, setting);
    const StudyMeasures measures = measured(item, setting);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(MeasuresFile::json(measures)), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();
    // QJsonObject::keys is sorted, so this proves these four keys and no others.
    QCOMPARE(root.keys(), (QStringList{"reference", "study", "supply", "traces"}));
    QCOMPARE(root["study"].toString(), item);
    const QJsonObject reference = root["reference"].toObject();
    QCOMPARE(reference["description"].toString(), QString::fromStdString(measures.reference));
    QCOMPARE(reference["supply_frequency_hz"].toDouble(), 50.0);
    QStringList units;
    for (const TraceMeasures &trace : measures.traces)
        if (!units.contains(QString::fromStdString(trace.unit)))
            units.append(QString::fromStdString(trace.unit));
    // Each unit once, in the order it first appears among the traces.
    QCOMPARE(reference["units"].toVariant().toStringList(), units);

    const QJsonArray traces = root["traces"].toArray();
    QCOMPARE(traces.size(), qsizetype(measures.traces.size()));
    for (qsizetype k = 0; k < traces.size(); ++k) {
        const QJsonObject trace = traces.at(k).toObject();
        const TraceMeasures &expected = measures.traces.at(std::size_t(k));
        const TraceQuantities &q = expected.quantities;
        const QByteArray name = QByteArray::fromStdString(expected.name);
        QCOMPARE(trace["name"].toString(), QString::fromStdString(expected.name));
        QCOMPARE(trace["unit"].toString(), QString::fromStdString(expected.unit));
        QVERIFY2(sameNumber(trace["period_ms"], expected.periodMs), name);
        QVERIFY2(sameNumber(trace["mean"], q.mean), name);
        QVERIFY2(sameNumber(trace["rms"], q.rms), name);
        QVERIFY2(sameNumber(trace["ripple"], q.ripple), name);
        QVERIFY2(sameNumber(trace["fundamental"], q.fundamental), name);
        QVERIFY2(sameNumber(trace["phase_deg"], degrees(q.fundamentalPhase)), name);
        QVERIFY2(sameNumber(trace["thd"], q.thd), name);
        const QJsonArray harmonics = trace["harmonics"].toArray();
        // Always 50 entries, ranks 1 to 50.
        QCOMPARE(harmonics.size(), 50);
        for (int h = 0; h < 50; ++h)
            QVERIFY2(sameNumber(harmonics.at(h), q.harmonics[std::size_t(h)]), name);
    }

    // A study with no supply measurements writes "supply" as null.
    if (!measures.supply) {
        QVERIFY(root["supply"].isNull());
        return;
    }
    const QJsonObject supply = root["supply"].toObject();
    QVERIFY(sameNumber(supply["line_current_thd"], measures.supply->lineCurrentThd));
    QVERIFY(sameNumber(supply["displacement_factor"], measures.supply->displacementFactor));
    QVERIFY(sameNumber(supply["distortion_factor"], measures.supply->distortionFactor));
    QVERIFY(sameNumber(supply["power_factor"], measures.supply->powerFactor));
}

void MeasuresWriterTest::csvHoldsTheMeasurements()
{
    QFETCH(QString, item);
    QFETCH(double, setting);
    const StudyMeasures measures = measured(item, setting);
    const QList<QList<QStringList>> tables = csvTables(MeasuresFile::csv(measures));
    // A study table, a trace table and, only with supply measurements, a supply table.
    QCOMPARE(tables.size(), measures.supply ? 3 : 2);

    QCOMPARE(tables.at(0), (QList<QStringList>{{"study", "reference"},
                                               {item, QString::fromStdString(measures.reference)}}));

    const QList<QStringList> &traces = tables.at(1);
    QCOMPARE(traces.size(), qsizetype(measures.traces.size() + 1));
    const QStringList header = traces.at(0);
    // Nine fixed columns then h1 to h50.
    QCOMPARE(header.size(), 9 + 50);
    QCOMPARE(header.mid(0, 9), (QStringList{"name", "unit", "period_ms", "mean", "rms", "ripple", "fundamental",
                                            "phase_deg", "thd"}));
    QCOMPARE(header.at(9), "h1");
    QCOMPARE(header.last(), "h50");
    for (std::size_t k = 0; k < measures.traces.size(); ++k) {
        const QStringList line = traces.at(qsizetype(k + 1));
        const TraceMeasures &expected = measures.traces[k];
        const TraceQuantities &q = expected.quantities;
        const QByteArray name = QByteArray::fromStdString(expected.name);
        QCOMPARE(line.size(), header.size());
        QCOMPARE(line.at(0), QString::fromStdString(expected.name));
        QCOMPARE(line.at(1), QString::fromStdString(expected.unit));
        const double values[] = {expected.periodMs, q.mean, q.rms, q.ripple, q.fundamental,
                                 degrees(q.fundamentalPhase), q.thd};
        // values[c] is checked against column 2 + c, after name and unit.
        for (int c = 0; c < 7; ++c)
            QVERIFY2(sameField(line.at(2 + c), values[c]), name + " " + header.at(2 + c).toUtf8());
        for (int h = 0; h < 50; ++h)
            QVERIFY2(sameField(line.at(9 + h), q.harmonics[std::size_t(h)]), name);
    }

    if (!measures.supply)
        return;
    const QList<QStringList> &supply = tables.at(2);
    QCOMPARE(supply.size(), 2);
    QCOMPARE(supply.at(0), (QStringList{"line_current_thd", "displacement_factor", "distortion_factor",
                                        "power_factor"}));
    QVERIFY(sameField(supply.at(1).at(0), measures.supply->lineCurrentThd));
    QVERIFY(sameField(supply.at(1).at(1), measures.supply->displacementFactor));
    QVERIFY(sameField(supply.at(1).at(2), measures.supply->distortionFactor));
    QVERIFY(sameField(supply.at(1).at(3), measures.supply->powerFactor));
}

void MeasuresWriterTest::csvQuotesItsTexts()
{
    StudyMeasures measures = measured("MonoToutThyristors", 60);
    measures.reference = "V, the \"supply\"";
    measures.traces.at(0).name = "a,b";
    const std::string text = MeasuresFile::csv(measures);
    // A field with a comma or quotes is wrapped in quotes and its inner quotes are doubled.
    QVERIFY(text.find("\"V, the \"\"supply\"\"\"") != std::string::npos);
    const QList<QList<QStringList>> tables = csvTables(text);
    QCOMPARE(tables.at(0).at(1).at(1), "V, the \"supply\"");
    QCOMPARE(tables.at(1).at(1).at(0), "a,b");
    // Still 59 fields, so the comma in "a,b" did not split the line.
    QCOMPARE(tables.at(1).at(1).size(), 9 + 50);
}

void MeasuresWriterTest::samplesCoverOnePeriod()
{
    QFETCH(QString, item);
    QFETCH(double, setting);
    const StudyModel model = modelOf(item, setting);
    const StudyMeasures measures = measured(item, setting);
    const QList<QList<QStringList>> tables = csvTables(MeasuresFile::samplesCsv(model));
    QCOMPARE(tables.size(), 1);
    const QList<QStringList> &rows = tables.at(0);
    // A header, 3600 samples and a last row at the end of the span, so both ends of the period
    // appear.
    QCOMPARE(rows.size(), 1 + 3600 + 1);

    // With a finite time unit the time column is in milliseconds, otherwise in periods.
    const bool timed = std::isfinite(model.millisecondsPerTimeUnit);
    QStringList header{timed ? "t (ms)" : "t (periods)"};
    double longest = 0;
    for (const PeriodicTrace &trace : model.traces) {
        header.append(QString::fromStdString(trace.name + " (" + trace.unit + ")"));
        longest = std::max(longest, trace.period);
    }
    QCOMPARE(rows.at(0), header);

    // The time runs evenly from 0 to the longest period, in milliseconds.
    const double span = longest * (timed ? model.millisecondsPerTimeUnit : 1);
    double longestMs = 0;
    for (const TraceMeasures &trace : measures.traces)
        longestMs = std::max(longestMs, trace.periodMs);
    if (timed)
        QVERIFY(std::abs(span - longestMs) < 1e-9 * longestMs);
    QCOMPARE(rows.at(1).at(0).toDouble(), 0.0);
    QVERIFY(std::abs(rows.last().at(0).toDouble() - span) < 1e-12 * span);
    for (qsizetype r = 1; r < rows.size(); ++r) {
        QCOMPARE(rows.at(r).size(), header.size());
        // Row r sits at span·(r − 1)/3600: for a 20 ms span, row 901 is at 5 ms.
        QVERIFY(std::abs(rows.at(r).at(0).toDouble() - span * double(r - 1) / 3600) < 1e-9 * span);
    }

    // Each trace's samples over the longest period hold whole periods of it
    // (its own period divides the span), so their mean and RMS are the
    // trace's, to the sampling's resolution.
    for (std::size_t n = 0; n < model.traces.size(); ++n) {
        const PeriodicTrace &trace = model.traces[n];
        const double periods = longest / trace.period;
        // A trace whose period does not divide the longest one is skipped, since the samples would
        // not hold whole periods of it.
        if (std::abs(periods - std::round(periods)) > 1e-9)
            continue;
        double sum = 0, squares = 0;
        // The last row repeats the start of the period, so it is left out and exactly 3600 samples
        // cover one span.
        for (qsizetype r = 1; r + 1 < rows.size(); ++r) {
            const double v = rows.at(r).at(qsizetype(n + 1)).toDouble();
            sum += v;
            squares += v * v;
        }
        const double mean = sum / 3600, rms = std::sqrt(squares / 3600);
        const TraceQuantities &q = measures.traces[n].quantities;
        // The tolerance grows with the ripple once the ripple exceeds 1.
        const double scale = std::max(1.0, q.ripple);
        QVERIFY2(std::abs(mean - q.mean) < 2e-3 * scale, trace.name.c_str());
        QVERIFY2(std::abs(rms - q.rms) < 2e-3 * scale, trace.name.c_str());
    }
}

void MeasuresWriterTest::samplesOfTheSupply()
{
    // The single-phase bridge's supply, √2·V·sin θ over 20 ms: its crest at 5 ms.
    const QList<QList<QStringList>> tables = csvTables(MeasuresFile::samplesCsv(modelOf("MonoToutThyristors", 60)));
    const QList<QStringList> &rows = tables.at(0);
    const qsizetype column = rows.at(0).indexOf("V (V)");
    QVERIFY(column > 0);
    // Row 1 + 900 is at 900/3600 of 20 ms = 5 ms, the crest, √2; row 1 + 2700 is at 15 ms, the
    // trough, −√2.
    QVERIFY(std::abs(rows.at(1 + 900).at(0).toDouble() - 5.0) < 1e-12);
    QVERIFY(std::abs(rows.at(1 + 900).at(column).toDouble() - std::sqrt(2.0)) < 1e-6);
    QVERIFY(std::abs(rows.at(1 + 2700).at(column).toDouble() + std::sqrt(2.0)) < 1e-6);
    QVERIFY(std::abs(rows.last().at(0).toDouble() - 20.0) < 1e-12);
}

QTEST_APPLESS_MAIN(MeasuresWriterTest)
#include "measureswriter_test.moc"
