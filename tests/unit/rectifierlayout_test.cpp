// The layout tables of Mono and Tri read as a window can be built from them:
// names unique, every parent a frame listed before its children, every
// button the study handles present, Imprimer on top of the window's own
// controls, and the setting frames and schematics hidden until a set-up.
#include "engine/study.h"
#include "rectifiers/monostudy.h"
#include "rectifiers/rectifierlayout.h"
#include "rectifiers/tristudy.h"

#include <QtTest>

#include <memory>
#include <set>

// Registering the pointer type lets QTest::addColumn and QFETCH carry a WindowLayout pointer
// through the data table.
Q_DECLARE_METATYPE(const WindowLayout *)

class RectifierLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void tablesAreWellFormed_data();
    void tablesAreWellFormed();
};

void RectifierLayoutTest::tablesAreWellFormed_data()
{
    QTest::addColumn<const WindowLayout *>("layout");
    QTest::addColumn<int>("schematics");
    QTest::addColumn<QString>("window");
    QTest::newRow("Mono") << &MonoLayout << 5 << "Mono";
    QTest::newRow("Tri") << &TriLayout << 15 << "Tri";
}

void RectifierLayoutTest::tablesAreWellFormed()
{
    // Each row runs the whole check once: Mono expects 5 schematic pictures and Tri 15.
    QFETCH(const WindowLayout *, layout);
    QFETCH(int, schematics);
    QFETCH(QString, window);
    // The name is built from its data and size rather than read as a terminated string.
    QCOMPARE(QString::fromUtf8(layout->name.data(), qsizetype(layout->name.size())), window);
    QCOMPARE(layout->width, 629);
    QCOMPARE(layout->height, 381);

    std::set<std::string_view> listed;
    std::string_view topmost;
    int pictures = 0;
    for (const ControlRow &row : layout->controls) {
        // insert reports false for a name already seen, which fails on a duplicate.
        QVERIFY2(listed.insert(row.name).second, row.name.data());
        if (row.parent.empty()) {
            // Each root-level row overwrites this, so it ends as the last root row listed, taken
            // here as the topmost control.
            topmost = row.name;
        } else {
            // The parent must already be in the set, so a frame listed after its child fails here.
            QVERIFY2(listed.count(row.parent), row.name.data());
            // The lookup cannot miss, since the line above proved the parent was listed.
            const ControlKind parentKind = layout->control(row.parent)->kind;
            QVERIFY2(parentKind == ControlKind::Frame || parentKind == ControlKind::DisplayFrame, row.name.data());
        }
        if (row.kind == ControlKind::Picture) {
            ++pictures;
            QCOMPARE(row.parent, std::string_view("Frame1"));
            QVERIFY2(!row.visible, row.name.data());
            QVERIFY2(!row.picture.empty(), row.name.data());
        }
    }
    QCOMPARE(pictures, schematics);
    QCOMPARE(topmost, std::string_view("Imprimer"));
    QVERIFY(!layout->control("FrameBond")->visible);
    QVERIFY(!layout->control("FrameRetard")->visible);

    const std::unique_ptr<Study> study = window == "Mono" ? std::unique_ptr<Study>(std::make_unique<MonoStudy>())
                                                          : std::unique_ptr<Study>(std::make_unique<TriStudy>());
    // This compares addresses, so the study's window must use this very table, not a copy.
    QCOMPARE(&study->window().layout(), layout);
    for (const std::string &button : study->buttons()) {
        const ControlRow *row = layout->control(button);
        // The null check comes first, so a missing button fails the check instead of
        // dereferencing.
        QVERIFY2(row && row->kind == ControlKind::Button, button.c_str());
    }
    QCOMPARE(int(study->buttons().size()), 6);
}

QTEST_GUILESS_MAIN(RectifierLayoutTest)
#include "rectifierlayout_test.moc"
