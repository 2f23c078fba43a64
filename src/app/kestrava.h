// The program: the splash window, then after two seconds the main window and
// every other window loaded hidden; the menu's entries; the way out.
#pragma once

#include <QObject>
#include <QPointer>

#include <map>

class Debut;
class Menu;
class Message;
class StudyWindow;
class QWidget;

class Kestrava : public QObject {
    Q_OBJECT
public:
    Kestrava();
    ~Kestrava() override;

    // Shows the splash window; its timer does the rest.
    void start();
    // What the splash timer does: set Pi, load the windows, show the menu.
    void loadWindows();

    Debut *debut() const;
    Menu *menu() const;
    Message *message() const;
    StudyWindow *studyWindow(const QString &name) const;
    // Any loaded window by its name: Debut, Menu, Message, Mono, Tri, ...
    QWidget *window(const QString &name) const;

    // Does what choosing the menu item of that name does.
    void choose(const QString &item);
    // The study window a menu item opens, if it opens one.
    QString windowOfItem(const QString &item) const;

signals:
    // Every window is gone: the program can end.
    void finished();

private:
    void onTitleOpened(const QString &title);
    void showCredits();
    void endCredits();
    void quit();
    // F6 and Shift+F6: the next or previous shown window of the program.
    void activateNextWindow(int step);

    QPointer<Debut> m_debut;
    QPointer<Menu> m_menu;
    QPointer<Message> m_message;
    std::map<QString, QPointer<StudyWindow>> m_studies;
};
