// The main menu against the study catalogue: every registered entry is a
// study item of the menu, and a window registers all the study items of a
// menu together. Skipped while no family of studies has registered.
#include "engine/catalogue.h"
#include "shell/mainmenu.h"

#include <QtTest>

namespace {

// An item of a converter menu that opens a study: not a title, not a
// separator, not a menu, not the "Informations" course.
bool isStudyItem(const MenuItem &item)
{
    return !item.parent.empty() && !item.isSeparator() && !mainMenu().opensMenu(item.name)
        && item.caption != "Informations";
}

QByteArray bytes(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

} // namespace

class MenuCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (studyCatalogue().entries().empty())
            QSKIP("no family of studies has registered in the catalogue yet");
    }
    void registeredEntriesAreStudyItems();
    void aMenuIsRegisteredWhole();
};

void MenuCatalogueTest::registeredEntriesAreStudyItems()
{
    const Catalogue &catalogue = studyCatalogue();
    for (const StudyOpening &opening : catalogue.entries()) {
        const MenuItem *item = mainMenu().item(opening.menuItem);
        QVERIFY2(item, opening.menuItem.c_str());
        QVERIFY2(isStudyItem(*item), opening.menuItem.c_str());
        QVERIFY2(catalogue.window(opening.window), opening.window.c_str());
        QCOMPARE(catalogue.entry(opening.menuItem), &opening); // registered once
    }
}

void MenuCatalogueTest::aMenuIsRegisteredWhole()
{
    // The study items of one menu all belong to one window: a menu with one
    // registered item has them all registered, to that same window.
    const Catalogue &catalogue = studyCatalogue();
    for (const StudyOpening &opening : catalogue.entries()) {
        const std::string_view menu = mainMenu().item(opening.menuItem)->parent;
        for (const MenuItem &sibling : mainMenu().items()) {
            if (sibling.parent != menu || !isStudyItem(sibling))
                continue;
            const StudyOpening *registered = catalogue.entry(std::string(sibling.name));
            QVERIFY2(registered, bytes(sibling.name) + " is not registered beside " + opening.menuItem.c_str());
            QCOMPARE(registered->window, opening.window);
        }
    }
}

QTEST_MAIN(MenuCatalogueTest)
#include "menucatalogue_test.moc"
