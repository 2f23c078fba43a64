// What a screen reader gets from the study windows through Qt's
// accessibility: every control has a name that says what it is or does, the
// display boxes read their values, the pictures their tooltips and the
// oscillogram area the traces and the setting on screen.
#include "studyfixture.h"

#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/valeur.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Each case builds its own StudyFixture, so settings changed by clicks in one case or data row do
// not carry over into the next.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // This points the CUPS client at a socket path that does not exist, so no real print server is
    // reached while the study windows are built.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void controlsHaveNamesAndDescriptions_data();
    void controlsHaveNamesAndDescriptions();
    void displayBoxesReadTheirValues();
    void picturesReadTheirTooltip();
    void oscillogramAreaReadsStudyAndSetting_data();
    void oscillogramAreaReadsStudyAndSetting();
    void everyShownControlIsNamed_data();
    void everyShownControlIsNamed();
    void valueDialogReadsItsQuestionAndResult();
};

namespace {

// Searches every descendant for the object name. It returns null when there is no such control, so
// callers can QVERIFY the result before using it.
QAccessibleInterface *accessible(QWidget *window, const QString &name)
{
    auto *control = window->findChild<QWidget *>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

QString nameOf(QWidget *window, const QString &control)
{
    QAccessibleInterface *iface = accessible(window, control);
    // When the control is missing, this placeholder names it, so a failed QCOMPARE shows which
    // control was absent rather than an empty string.
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no control %1>").arg(control);
}

QString descriptionOf(QWidget *window, const QString &control)
{
    QAccessibleInterface *iface = accessible(window, control);
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<no control %1>").arg(control);
}

QWidget *openStudy(StudyFixture &fixture, const QString &item)
{
    // Triggering the menu action opens the study the way a user would. The window is then found
    // through the window name linked to that item.
    fixture.app().menu()->item(item)->trigger();
    return fixture.app().window(fixture.app().windowOfItem(item));
}

} // namespace

void AccessibilityTest::controlsHaveNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // The TextAngle and FrameRetard rows below both use this text as their description.
    const QString delay = QStringLiteral("Réglage du retard à l'amorçage du redresseur commandé");
    // Both thyristor studies get the same rows. The item prefix keeps the row tags unique across
    // the two loops.
    for (const char *item : {"MonoToutThyristors", "TriToutThyristors"}) {
        const QByteArray tag(item);
        // The plus and minus buttons are named by what they do and which setting they change, not
        // by their caption. everyShownControlIsNamed rejects a bare "+" or "-".
        QTest::newRow(tag + " BPPlus")
            << item << "BPPlus" << QAccessible::Button << QStringLiteral("Augmenter : Retard à l'amorçage")
            << QStringLiteral("Augmente le réglage « Retard à l'amorçage », "
                              "puis redessine les oscillogrammes");
        QTest::newRow(tag + " BPMoins")
            << item << "BPMoins" << QAccessible::Button << QStringLiteral("Diminuer : Retard à l'amorçage")
            << QStringLiteral("Diminue le réglage « Retard à l'amorçage », "
                              "puis redessine les oscillogrammes");
        QTest::newRow(tag + " BPPlusBond")
            << item << "BPPlusBond" << QAccessible::Button << "Augmenter les bonds"
            << "Augmente la valeur des bonds : le pas dont les boutons plus et moins changent le réglage";
        QTest::newRow(tag + " BPMoinsBond")
            << item << "BPMoinsBond" << QAccessible::Button << "Diminuer les bonds"
            << "Diminue la valeur des bonds : le pas dont les boutons plus et moins changent le réglage";
        QTest::newRow(tag + " Imprimer") << item << "Imprimer" << QAccessible::Button << "Imprimer"
                                         << QStringLiteral("Imprime la fenêtre sur l'imprimante par défaut");
        QTest::newRow(tag + " Calcul")
            << item << "Calcul" << QAccessible::Button << "Calcul"
            << "Calcul de la valeur moyenne de la tension Uc : demande les valeurs, puis donne le résultat";
        QTest::newRow(tag + " TextAngle") << item << "TextAngle" << QAccessible::StaticText
                                          << QStringLiteral("Retard à l'amorçage : x = 90°") << delay;
        QTest::newRow(tag + " TextBond")
            << item << "TextBond" << QAccessible::StaticText << QStringLiteral("Bonds de : 10°")
            << QStringLiteral("Valeur des bonds de réglage du retard à l'amorçage du redresseur commandé");
        QTest::newRow(tag + " FrameBond") << item << "FrameBond" << QAccessible::Grouping << "Bonds de"
                                          << QStringLiteral("Valeur des bonds de réglage du retard à l'amorçage "
                                                            "du redresseur commandé");
        QTest::newRow(tag + " FrameRetard") << item << "FrameRetard" << QAccessible::Grouping
                                            << QStringLiteral("Retard à l'amorçage") << delay;
    }
    // These rows exist for the single-phase study only. TextCommentaire and TextConduction expect
    // an empty description.
    QTest::newRow("Mono TextValeur")
        << "MonoToutThyristors" << "TextValeur" << QAccessible::StaticText
        << "Valeur moyenne de la tension : Uc(moy) = (V(eff) / 1,11) (cos(x))"
        << "Valeur moyenne de la tension de sortie du redresseur";
    QTest::newRow("Mono TextCommentaire")
        << "MonoToutThyristors" << "TextCommentaire" << QAccessible::StaticText
        << "Commentaire : Limite de fonctionnement redresseur/onduleur Uc(moy) = 0" << "";
    QTest::newRow("Mono TextConduction")
        << "MonoToutThyristors" << "TextConduction" << QAccessible::StaticText
        << QStringLiteral("Le redresseur est supposé être en conduction continue.") << "";
}

void AccessibilityTest::controlsHaveNamesAndDescriptions()
{
    QFETCH(QString, item);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    StudyFixture fixture;
    QWidget *window = openStudy(fixture, item);
    // Role, name and description are all compared exactly, accents and punctuation included.
    QAccessibleInterface *iface = accessible(window, control);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void AccessibilityTest::displayBoxesReadTheirValues()
{
    StudyFixture fixture;
    QWidget *mono = openStudy(fixture, "MonoToutThyristors");
    // Three presses from the initial 90° with 10° steps give 120°. Past 90° the cosine is
    // negative, so the comment switches to inverter operation.
    QVERIFY(StudyFixture::click(*mono, "BPPlus", 3));
    QCOMPARE(nameOf(mono, "TextAngle"), QStringLiteral("Retard à l'amorçage : x = 120°"));
    QCOMPARE(nameOf(mono, "TextCommentaire"), QStringLiteral("Commentaire : Fonctionnement en onduleur Uc(moy) < 0"));
    // Four presses take the step from 10° to 6°, which shows each press of BPMoinsBond lowers the
    // step by one degree.
    QVERIFY(StudyFixture::click(*mono, "BPMoinsBond", 4));
    QCOMPARE(nameOf(mono, "TextBond"), QStringLiteral("Bonds de : 6°"));
    // One press at the 6° step takes the angle from 120° to 114°.
    QVERIFY(StudyFixture::click(*mono, "BPMoins"));
    QCOMPARE(nameOf(mono, "TextAngle"), QStringLiteral("Retard à l'amorçage : x = 114°"));

}

void AccessibilityTest::picturesReadTheirTooltip()
{
    StudyFixture fixture;
    QWidget *mono = openStudy(fixture, "MonoToutThyristors");
    QAccessibleInterface *schematic = accessible(mono, "ImagePD2Thyristor");
    QVERIFY(schematic);
    QCOMPARE(schematic->role(), QAccessible::Graphic);
    QCOMPARE(schematic->text(QAccessible::Name), QStringLiteral("Schéma du montage"));
    QCOMPARE(schematic->text(QAccessible::Description),
             QStringLiteral("Pont monophasé à quatre thyristors, la charge en récepteur"));
    // The generator schematic has no tooltip: its frame's caption names it.
    QVERIFY(StudyFixture::click(*mono, "BPPlus"));
    // One press takes the angle from 90° to 100°, and the generator picture is then shown.
    // Checking that it is visible first makes sure its name and description are read from a
    // picture actually on screen.
    QVERIFY(mono->findChild<Picture *>("ImagePD2ThyristorO")->isVisible());
    QCOMPARE(nameOf(mono, "ImagePD2ThyristorO"), QStringLiteral("Schéma du montage"));
    QCOMPARE(descriptionOf(mono, "ImagePD2ThyristorO"),
             QStringLiteral("Pont monophasé à quatre thyristors, la charge en générateur"));

    // The second study opens in the same fixture, beside the first window.
    QWidget *tri = openStudy(fixture, "TriDoubleNonCommande");
    QCOMPARE(nameOf(tri, "ImagePD3Diode"), QStringLiteral("Shéma du montage"));
    QCOMPARE(descriptionOf(tri, "ImagePD3Diode"), QStringLiteral("Pont triphasé à six diodes"));
}

void AccessibilityTest::oscillogramAreaReadsStudyAndSetting_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("presses"); // of BPPlus, from the set-up
    QTest::addColumn<QString>("name");
    QTest::newRow("Mono diodes") << "MonoDoubleNonCommande" << 0 << "Oscillogrammes : V, Ud, Uc";
    QTest::newRow("Mono thyristors 120") << "MonoToutThyristors" << 3
                                         << QStringLiteral("Oscillogrammes : V, Ud, Uc, x = 120°");
    QTest::newRow("Tri thyristors 90") << "TriToutThyristors" << 0
                                       << QStringLiteral("Oscillogrammes : V1, V2, V3, U12, U23, U31, Ud, Uc, x = 90°");
}

void AccessibilityTest::oscillogramAreaReadsStudyAndSetting()
{
    QFETCH(QString, item);
    QFETCH(int, presses);
    QFETCH(QString, name);

    StudyFixture fixture;
    QWidget *window = openStudy(fixture, item);
    if (presses > 0)
        QVERIFY(StudyFixture::click(*window, "BPPlus", presses));
    // Label1 is the oscillogram area. Its name lists the traces, plus x when the study has a
    // firing delay, and its description is expected to equal the window's title.
    QAccessibleInterface *area = accessible(window, "Label1");
    QVERIFY(area);
    QCOMPARE(area->role(), QAccessible::Graphic);
    QCOMPARE(area->text(QAccessible::Name), name);
    QCOMPARE(area->text(QAccessible::Description), window->windowTitle());
}

void AccessibilityTest::everyShownControlIsNamed_data()
{
    QTest::addColumn<QString>("item");
    // The same checks cover seven studies, both controlled and uncontrolled.
    for (const char *item : {"MonoDoubleNonCommande", "Symetrique", "MonoToutThyristors", "TriSimpleNonCommande",
                             "TriSimpleCommande", "PontMixte", "TriToutThyristors"})
        QTest::newRow(item) << item;
}

void AccessibilityTest::everyShownControlIsNamed()
{
    QFETCH(QString, item);
    StudyFixture fixture;
    QWidget *window = openStudy(fixture, item);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    QVERIFY(root);
    // Walk the tree a screen reader sees: every shown button, box, picture
    // and frame says something, and no button is named by its bare caption.
    QList<QAccessibleInterface *> pending{root};
    // Counts only the nodes with the four checked roles, so the final check can tell a real walk
    // from an empty tree.
    int named = 0;
    // Taking from the front and appending to the back makes this a breadth-first walk of the
    // accessibility tree.
    while (!pending.isEmpty()) {
        QAccessibleInterface *node = pending.takeFirst();
        // Children are queued before the invisibility check, so the children of a hidden node are
        // still visited and judged by their own state.
        for (int i = 0; i < node->childCount(); ++i)
            pending.append(node->child(i));
        // The root is only the window itself; only its descendants are checked.
        if (node == root || node->state().invisible)
            continue;
        const QString name = node->text(QAccessible::Name);
        const QString objectName = node->object() ? node->object()->objectName() : QString();
        switch (node->role()) {
        case QAccessible::Button:
        case QAccessible::StaticText:
        case QAccessible::Graphic:
        case QAccessible::Grouping:
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(objectName));
            // A bare "+" or "-" would reach a screen reader as just a symbol, so it fails here
            // even though it is not empty.
            QVERIFY2(name != "+" && name != "-", qPrintable(objectName));
            ++named;
            break;
        default:
            break;
        }
        // Besides a name, every shown button must also give a description of what pressing it
        // does.
        if (node->role() == QAccessible::Button)
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(objectName));
    }
    // Requiring at least five named nodes keeps the test from passing when the walk finds almost
    // nothing.
    QVERIFY(named >= 5);
}

void AccessibilityTest::valueDialogReadsItsQuestionAndResult()
{
    Valeur dialog;
    // The question holds a CR LF line break and a run of spaces.
    dialog.setQuestion("Calcul", QStringLiteral("Valeur efficace de la tension du réseau\r\nV   (50 à 1000v):"),
                       "400");
    QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(dialog.texteValeur());
    QCOMPARE(entry->role(), QAccessible::EditableText);
    // In the expected name, the line break and the run of spaces have each become a single space.
    QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Valeur efficace de la tension du réseau V (50 à 1000v):"));
    QCOMPARE(entry->text(QAccessible::Value), QString("400"));

    // The OK button's description is the result text with the blank lines and the double space
    // before V collapsed, as the expected string below shows.
    dialog.setResult("Calcul", "Valeur moyenne de la tension Uc :\r\n\r\n360  V");
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(dialog.findChild<QWidget *>("OK"));
    QCOMPARE(ok->text(QAccessible::Name), QString("OK"));
    QCOMPARE(ok->text(QAccessible::Description), QString("Valeur moyenne de la tension Uc : 360 V"));
}

// QTEST_MAIN creates the application object and runs every private slot, each data row as its own
// case.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
