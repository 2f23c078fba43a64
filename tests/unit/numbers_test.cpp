// Reading typed numbers and writing numbers for the user.
#include "core/numbers.h"
#include "core/rounding.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

// Qt Test data-driven pairs: each slot ending in _data fills a table of named rows, and Qt Test
// then runs the slot of the same name without the suffix once per row, reading that row through
// QFETCH.
class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void readsTypedText_data();
    void readsTypedText();
    void tooLargeReadsAsInfinityTooSmallAsZero_data();
    void tooLargeReadsAsInfinityTooSmallAsZero();
    void neverReadsPastItsInput();
    void randomTextNeverCrashes();
    void formats_data();
    void formats();
    void intAndFixDiffer_data();
    void intAndFixDiffer();
};

// The rows fix the reading rules. Blanks, tabs and line feeds are skipped anywhere, even between
// digits or around the exponent. Reading stops at the first character that cannot continue the
// number and keeps what was read. "&H" and "&O" read hexadecimal and octal, in either case.
void NumbersTest::readsTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "400" << 400.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("digits with blanks") << "4 0 0" << 400.0;
    QTest::newRow("tabs and line feeds") << "\t4\n0\r\n0" << 400.0;
    QTest::newRow("leading blanks") << "   90" << 90.0;
    QTest::newRow("point decimal") << "0.5" << 0.5;
    // Only the point is read as a decimal separator, so the comma ends the number: "0,5" stops
    // after the 0, and "12,5" gives 12.
    QTest::newRow("comma stops") << "0,5" << 0.0;
    QTest::newRow("comma after digits") << "12,5" << 12.0;
    QTest::newRow("leading point") << ".25" << 0.25;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent") << "2.5E2" << 250.0;
    QTest::newRow("negative exponent") << "5e-1" << 0.5;
    QTest::newRow("exponent with plus") << "1E+2" << 100.0;
    // A trailing E, or an E with only a sign after it, adds nothing and leaves the value read
    // before it.
    QTest::newRow("exponent without digits") << "5E" << 5.0;
    QTest::newRow("exponent sign without digits") << "5e-" << 5.0;
    QTest::newRow("exponent with blanks") << "1 e 3" << 1000.0;
    QTest::newRow("unit after number") << "400 V" << 400.0;
    QTest::newRow("letters first") << "V400" << 0.0;
    QTest::newRow("minus") << "-15" << -15.0;
    QTest::newRow("plus") << "+15" << 15.0;
    QTest::newRow("minus then blank") << "- 15" << -15.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    // The second minus ends reading before any digit has been seen, so nothing is read and the
    // result is 0.
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    // G is not a hexadecimal digit, so only the 1 is read.
    QTest::newRow("hexadecimal stops at non-digit") << "&H1G" << 1.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O18" << 1.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand other") << "&X12" << 0.0;
    QTest::newRow("leading zeros") << "0090" << 90.0;
    QTest::newRow("accented text") << QString::fromUtf8("été") << 0.0;
}

void NumbersTest::readsTypedText()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles passes only for equal values, so each expected value must be exactly the
    // double the reader produces.
    QCOMPARE(readNumber(text.toStdString()), value);
}

void NumbersTest::tooLargeReadsAsInfinityTooSmallAsZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("1e400") << "1e400" << inf;
    QTest::newRow("-1e400") << "-1e400" << -inf;
    QTest::newRow("many digits times 1e305") << "123456e305" << inf;
    // Only significant digits count toward overflow: 0.0001 times 1e309 is 1e305, which is finite
    // even though 1e309 alone is not.
    QTest::newRow("leading zeros do not count") << "000.0001e309" << 1e305;
    QTest::newRow("1e-400") << "1e-400" << 0.0;
    QTest::newRow("0.000001e-320") << "0.000001e-320" << 0.0;
    // An exponent too long for any integer type still reads as infinity.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << inf;
    QTest::newRow("largest double still reads") << "1.7976931348623157e308" << 1.7976931348623157e308;
}

void NumbersTest::tooLargeReadsAsInfinityTooSmallAsZero()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(readNumber(text.toStdString()), value);
}

void NumbersTest::neverReadsPastItsInput()
{
    // A view into a larger buffer: the digits after the view must not count.
    const std::string buffer = "12345678";
    // Only "123" lies inside the view, so the 4 after it must not be read.
    QCOMPARE(readNumber(std::string_view(buffer).substr(0, 3)), 123.0);
    QCOMPARE(readNumber(std::string_view(buffer).substr(0, 0)), 0.0);
    const std::string hex = "&H1F9";
    // The view ends before the 9, so only &H1F = 31 is read.
    QCOMPARE(readNumber(std::string_view(hex).substr(0, 4)), 31.0);
    const std::string exponent = "2e35";
    // The view holds "2e3", giving 2000 rather than 2e35.
    QCOMPARE(readNumber(std::string_view(exponent).substr(0, 3)), 2000.0);
}

void NumbersTest::randomTextNeverCrashes()
{
    // Random texts over the characters that matter: every one reads to a
    // number that is not NaN, and the same text always reads the same.
    std::mt19937 random(20261212);
    // The alphabet mixes digits, signs, exponent and radix letters, blanks, the comma and stray
    // letters, so that the random texts reach every stopping case.
    const std::string alphabet = "0123456789.eE+-&HhOo ,\t\nxV";
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (int k = length(random); k > 0; --k)
            text.push_back(alphabet[static_cast<std::size_t>(pick(random))]);
        const double value = readNumber(text);
        // The offending text is the failure message.
        QVERIFY2(!std::isnan(value), text.c_str());
        // Reading the same text twice must give the same value.
        QCOMPARE(readNumber(text), value);
    }
}

void NumbersTest::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 120.0 << "." << "120";
    QTest::newRow("negative whole") << -270.0 << "," << "-270";
    QTest::newRow("zero") << 0.0 << "," << "0";
    // Negative zero is written without a minus sign.
    QTest::newRow("negative zero") << -0.0 << "," << "0";
    QTest::newRow("half, English") << 0.55 << "." << "0.55";
    QTest::newRow("half, French") << 0.55 << "," << "0,55";
    QTest::newRow("no trailing zeros") << 2.5 << "," << "2,5";
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and fifteen significant digits round it to
    // 0.3.
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << "." << "0.3";
    QTest::newRow("a third") << 1.0 / 3.0 << "." << "0.333333333333333";
    // Very large and very small values switch to exponent form: a signed exponent of at least two
    // digits, with the given separator in the mantissa.
    QTest::newRow("large") << 1e20 << "." << "1E+20";
    QTest::newRow("small") << 1.5e-7 << "," << "1,5E-07";
}

void NumbersTest::formats()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatNumber(value, separator.toStdString())), text);
}

void NumbersTest::intAndFixDiffer_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("intValue");
    QTest::addColumn<double>("fixValue");
    // Int rounds toward minus infinity and Fix toward zero. They agree on positive and whole
    // values, and differ on negative fractions: -2.5 gives -3 and -2.
    QTest::newRow("positive") << 2.7 << 2.0 << 2.0;
    QTest::newRow("negative") << -2.5 << -3.0 << -2.0;
    QTest::newRow("whole negative") << -3.0 << -3.0 << -3.0;
    QTest::newRow("small negative") << -0.2 << -1.0 << 0.0;
}

void NumbersTest::intAndFixDiffer()
{
    QFETCH(double, value);
    QFETCH(double, intValue);
    QFETCH(double, fixValue);
    QCOMPARE(Int(value), intValue);
    QCOMPARE(Fix(value), fixValue);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(NumbersTest)
#include "numbers_test.moc"
