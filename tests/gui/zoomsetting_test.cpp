// The zoom is remembered from one start to the next in the program's settings
// file, and --zoom wins for one start without being remembered. Every case
// works in a settings folder of its own, never the user's.
#include "app/zoomsetting.h"
#include "ui/zoom.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program's settings file, as the program opens it.
int storedPercent()
{
    // Opens the settings under the same organization and application names as the program, and
    // gives -1 when the zoom key is absent.
    const QSettings settings{QStringLiteral("Kestrava"), QStringLiteral("Kestrava")};
    return settings.value(ZoomSetting::Key, -1).toInt();
}

void store(const QVariant &value)
{
    // An invalid QVariant removes the key, which stands for a first start with nothing remembered.
    QSettings settings{QStringLiteral("Kestrava"), QStringLiteral("Kestrava")};
    if (value.isValid())
        settings.setValue(ZoomSetting::Key, value);
    else
        settings.remove(ZoomSetting::Key);
}

} // namespace

class ZoomSettingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startingZoom_data();
    void startingZoom();
    void changesAreRememberedCommandLineIsNot();
    void theFileIsInTheSettingsFolder();

private:
    // A fresh temporary folder for each case, so that nothing stored by one case is seen by the
    // next.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void ZoomSettingTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Both formats are pointed at the case's folder for user scope, so no case reads or writes the
    // user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder->path());
}

void ZoomSettingTest::cleanup()
{
    // The Zoom instance lives across cases and its changes are written to the settings, so it is
    // put back while the case's folder is still the settings path, and only then is the folder
    // removed.
    Zoom::instance().reset();
    m_folder.reset();
}

void ZoomSettingTest::startingZoom_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("commandLine"); // 0: no --zoom
    QTest::addColumn<int>("expected");
    QTest::newRow("first start") << QVariant() << 0 << 100;
    QTest::newRow("remembered") << QVariant(175) << 0 << 175;
    QTest::newRow("remembered, the largest") << QVariant(300) << 0 << 300;
    QTest::newRow("--zoom wins") << QVariant(175) << 250 << 250;
    QTest::newRow("--zoom on a first start") << QVariant() << 125 << 125;
    // Stored values the program refuses all start at 100, as a first start does: 130 lies between
    // steps, 325 is above 300, 75 is below 100, and "grand" is not a number.
    QTest::newRow("not a step") << QVariant(130) << 0 << 100;
    QTest::newRow("too large") << QVariant(325) << 0 << 100;
    QTest::newRow("too small") << QVariant(75) << 0 << 100;
    QTest::newRow("not a number") << QVariant("grand") << 0 << 100;
}

void ZoomSettingTest::startingZoom()
{
    QFETCH(QVariant, stored);
    QFETCH(int, commandLine);
    QFETCH(int, expected);
    store(stored);
    // A commandLine of 0 becomes no option, and any other value becomes a --zoom of that percent.
    const std::optional<int> option = commandLine ? std::optional<int>(commandLine) : std::nullopt;
    {
        // These settings are closed at the end of the block, before startFrom opens its own.
        const QSettings settings{QStringLiteral("Kestrava"), QStringLiteral("Kestrava")};
        QCOMPARE(ZoomSetting::starting(option, settings), expected);
    }
    // The program's own start does the same.
    ZoomSetting::startFrom(option);
    QCOMPARE(Zoom::instance().percent(), expected);
}

void ZoomSettingTest::changesAreRememberedCommandLineIsNot()
{
    store(150);
    ZoomSetting::startFrom(200);
    QCOMPARE(Zoom::instance().percent(), 200);
    QCOMPARE(storedPercent(), 150);
    // Zooming in from the command line's 200 gives 225, and this change is stored even though the
    // 200 was not.
    Zoom::instance().zoomIn();
    QCOMPARE(storedPercent(), 225);
    Zoom::instance().reset();
    QCOMPARE(storedPercent(), 100);
    // A second start remembers once, from where the first left.
    ZoomSetting::startFrom(std::nullopt);
    QCOMPARE(Zoom::instance().percent(), 100);
    Zoom::instance().zoomIn();
    QCOMPARE(storedPercent(), 125);
}

void ZoomSettingTest::theFileIsInTheSettingsFolder()
{
    ZoomSetting::startFrom(std::nullopt);
    Zoom::instance().setPercent(275);
    // The organization name gives the folder and the application name gives the .conf file, which
    // is read back as INI.
    const QString file = m_folder->path() + "/Kestrava/Kestrava.conf";
    QVERIFY2(QFile::exists(file), qPrintable(file));
    const QSettings read(file, QSettings::IniFormat);
    // The key is read under the literal "zoom", so this case pins the text of ZoomSetting::Key.
    QCOMPARE(read.value("zoom").toInt(), 275);
}

QTEST_GUILESS_MAIN(ZoomSettingTest)
#include "zoomsetting_test.moc"
