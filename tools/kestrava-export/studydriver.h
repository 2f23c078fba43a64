// Drives the program's windows as a user would: chooses menu items, clicks
// buttons, lets timers tick and answers the calculator. Knows no study in
// particular: the menu items and their windows come from the program.
#pragma once

#include "exportoptions.h"

#include <QTextStream>

#include <memory>

class Kestrava;
class QPushButton;
class QWidget;

class StudyDriver {
public:
    // Starts the program and loads its windows, as the splash timer does.
    explicit StudyDriver(QTextStream &transcript);
    ~StudyDriver();

    // Checks, before anything is done, that every menu item exists and
    // opens a window, and that every button pressed exists in the window of
    // the --menu before it. Throws ExportError (Usage) otherwise.
    void check(const QList<Step> &steps) const;

    // Carries one step out. Throws ExportError (Runtime) when a button is
    // hidden or disabled at that moment.
    void run(const Step &step);

    // The window of the last menu item chosen.
    QWidget *currentWindow() const { return m_current; }

    // Every menu item that opens a window, in the menu's order, one a line:
    // the item, the window it opens and the title the window shows for it.
    // Chooses every item to read its title.
    QString menuListing();

private:
    // The window a menu item shows, or nullptr if it is not a study or an
    // information text.
    QWidget *windowOfItem(const QString &item) const;
    QWidget *requireWindow(const QString &item) const;
    static QPushButton *findButton(QWidget *window, const QString &name);
    [[noreturn]] static void unknownButton(QWidget *window, const QString &name);

    // The menu items --menu takes, in the menu's order.
    QStringList windowItems() const;
    // The study windows --window takes, in the order of their first item.
    static QStringList studyWindowNames();

    // The study window of that name, or nullptr.
    QWidget *studyWindow(const QString &name) const;
    void chooseItem(const QString &item);
    void returnTo(const QString &window);
    void press(const QString &button);
    void tick(int times);
    void calculate(const QString &answers);

    std::unique_ptr<Kestrava> m_app;
    QWidget *m_current = nullptr;
    QTextStream &m_transcript;
};
