// The engine's JSON writer and drawing-operation lines: every face (the
// exporter, the browser page) writes drawings through them, so their numbers
// must be exactly the shortest forms of std::to_chars, which the browser's
// C++ library lacks.
#include "core/recordingcanvas.h"
#include "engine/drawingops.h"
#include "engine/jsonwriter.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace {

// std::to_chars with no format argument writes the shortest text that reads back to the same
// value; 64 characters hold any double, and result.ptr marks the end since no terminator is
// written.
template <typename T>
std::string toChars(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

class JsonWriterTest : public QObject {
    Q_OBJECT
private slots:
    void numbersAreTheShortestForms_data();
    void numbersAreTheShortestForms();
    void manyNumbersAgreeWithToChars();
    void valuesJsonCannotHoldAreNull();
    void stringsAreEscaped();
    void objectsAndArraysKeepTheirOrder();
    void drawingOperationsAreOneLineEach();
};

void JsonWriterTest::numbersAreTheShortestForms_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("asFloat");
    QTest::addColumn<QString>("asDouble");
    QTest::newRow("zero") << 0.0 << "0" << "0";
    QTest::newRow("negative zero") << -0.0 << "-0" << "-0";
    QTest::newRow("whole") << 160.0 << "160" << "160";
    QTest::newRow("half") << 123.5 << "123.5" << "123.5";
    QTest::newRow("tenth") << 0.1 << "0.1" << "0.1";
    QTest::newRow("third") << 1.0 / 3 << "0.33333334" << "0.3333333333333333";
    QTest::newRow("negative") << -57.25 << "-57.25" << "-57.25";
    // The shortest form picks "1e+05" (5 characters) over "100000" (6), while 123456 stays plain
    // because "1.23456e+05" is longer.
    QTest::newRow("power of ten") << 100000.0 << "1e+05" << "1e+05";
    QTest::newRow("six digits") << 123456.0 << "123456" << "123456";
    // A float cannot hold these digits: the nearest float is -1121996032, and its shortest form is
    // that integer.
    QTest::newRow("float past its digits") << -1121996003.540679 << "-1121996032" << "-1121996003.540679";
    QTest::newRow("small") << 0.0001 << "1e-04" << "1e-04";
    // "0.00012" and "1.2e-04" have the same length, and the fixed form is kept.
    QTest::newRow("small with digits") << 0.00012 << "0.00012" << "0.00012";
    QTest::newRow("pi") << 3.141592654 << "3.1415927" << "3.141592654";
    QTest::newRow("large") << 1.5e20 << "1.5e+20" << "1.5e+20";
    QTest::newRow("tiny") << 2.5e-30 << "2.5e-30" << "2.5e-30";
}

void JsonWriterTest::numbersAreTheShortestForms()
{
    QFETCH(double, value);
    QFETCH(QString, asFloat);
    QFETCH(QString, asDouble);
    QCOMPARE(QString::fromStdString(Json::number(static_cast<float>(value))), asFloat);
    QCOMPARE(QString::fromStdString(Json::number(value)), asDouble);
    // Comparing with the library as well as with the literals also proves the literals are what
    // std::to_chars writes.
    QCOMPARE(Json::number(static_cast<float>(value)), toChars(static_cast<float>(value)));
    QCOMPARE(Json::number(value), toChars(value));
}

void JsonWriterTest::manyNumbersAgreeWithToChars()
{
    // Coordinates of drawings (fractions of pixels), and numbers of every size.
    std::mt19937 random(17);
    // A fixed seed replays the same 20000 draws on every run; each draw gives a raw pixel, the
    // pixel rounded to a quarter (exact binary fractions such as 123.25) and the pixel scaled by a
    // power of ten from 1e-40 to 1e+40.
    std::uniform_real_distribution<double> pixels(-2000, 2000);
    std::uniform_int_distribution<int> exponents(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        const double pixel = pixels(random);
        const double scaled = pixel * std::pow(10.0, exponents(random));
        for (const double value : {pixel, std::round(pixel * 4) / 4, scaled}) {
            QCOMPARE(Json::number(value), toChars(value));
            // Past the floats' range the float is infinite: null, tested below.
            if (std::isfinite(static_cast<float>(value)))
                QCOMPARE(Json::number(static_cast<float>(value)), toChars(static_cast<float>(value)));
        }
    }
    // The extremes: the largest float and the smallest denormal double.
    QCOMPARE(Json::number(std::numeric_limits<float>::max()), toChars(std::numeric_limits<float>::max()));
    QCOMPARE(Json::number(std::numeric_limits<double>::denorm_min()),
             toChars(std::numeric_limits<double>::denorm_min()));
    // An integer argument is written with no decimal point or exponent.
    QCOMPARE(Json::number(-42), std::string("-42"));
}

void JsonWriterTest::valuesJsonCannotHoldAreNull()
{
    // JSON has no literal for infinities or NaN, so they are written as null.
    QCOMPARE(Json::number(std::numeric_limits<double>::infinity()), std::string("null"));
    QCOMPARE(Json::number(-std::numeric_limits<float>::infinity()), std::string("null"));
    QCOMPARE(Json::number(std::nan("")), std::string("null"));
}

void JsonWriterTest::stringsAreEscaped()
{
    QCOMPARE(Json::string("Ud = 2\"\\\r\n\t\x01é"), std::string("\"Ud = 2\\\"\\\\\\r\\n\\t\\u0001é\""));
    QCOMPARE(Json::boolean(true) + Json::boolean(false), std::string("truefalse"));
}

void JsonWriterTest::objectsAndArraysKeepTheirOrder()
{
    // Keys stay in the order they were added, "z" before "a", not sorted.
    const std::string object = Json::Object().add("z", Json::number(1)).add("a", Json::string("b")).text();
    QCOMPARE(object, std::string("{\"z\":1,\"a\":\"b\"}"));
    QCOMPARE(Json::Object().text(), std::string("{}"));
    // Array::add takes text already written as JSON and inserts it as it stands.
    QCOMPARE(Json::Array().add("1").add(object).text(), "[1," + object + "]");
    QCOMPARE(Json::Array().text(), std::string("[]"));
}

void JsonWriterTest::drawingOperationsAreOneLineEach()
{
    RecordingCanvas canvas;
    canvas.line(1, 2.5f, 300, -4, Rgb{255, 0, 128});
    canvas.pset(7, 8, Palette::Navy);
    canvas.label("V", 10.25f, 20, Palette::Green);
    // One object per operation, each ended by a newline; colours are uppercase #RRGGBB, so {255,
    // 0, 128} becomes #FF0080.
    QCOMPARE(QString::fromStdString(drawingOperations(canvas)),
             QString("{\"op\":\"line\",\"x1\":1,\"y1\":2.5,\"x2\":300,\"y2\":-4,\"color\":\"#FF0080\"}\n"
                     "{\"op\":\"pset\",\"x\":7,\"y\":8,\"color\":\"#000080\"}\n"
                     "{\"op\":\"text\",\"x\":10.25,\"y\":20,\"color\":\"#008000\",\"text\":\"V\"}\n"));
    canvas.clear();
    // A cleared canvas writes nothing at all, not even a newline.
    QCOMPARE(drawingOperations(canvas), std::string());
}

QTEST_GUILESS_MAIN(JsonWriterTest)
#include "jsonwriter_test.moc"
