// The command line of kestrava-export: the steps to carry out in order, the
// files to write at the end, and the scale of the PNG image.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Step {
    enum Kind {
        Menu,  // choose a menu item
        Window, // bring an opened study window back, as a click on it does
        Press, // click a button of the current window
        Ticks, // deliver timer ticks
        Calc,  // run the calculator with scripted answers
        Figure, // keep the window's figure for the handout
    };
    Kind kind = Menu;
    QString value; // item, window, button, answers or the figure's caption
    int ticks = 0;
};

struct Output {
    enum Format { Png, Svg, Pdf, Ops, State, Handout, MeasuresJson, MeasuresCsv, Samples };
    Format format = Png;
    QString path;
};

struct ExportOptions {
    QList<Step> steps;
    QList<Output> outputs;
    double scale = 1.0;
    // The pictures show the whole window as on screen instead of the page.
    bool wholeWindow = false;
    // The handout's title (empty: the study's) and columns (0: the tool's
    // choice); its figures show the oscillograms, or the whole printed page.
    QString handoutTitle;
    int handoutColumns = 0;
    bool handoutPages = false;
    // Print the menu items and their studies instead of carrying out steps.
    bool list = false;
    bool help = false;
    bool version = false;
};

// Reads the arguments (without the program name). Throws ExportError with
// the Usage status for an unknown option, a missing or bad value, or a
// command line that asks for nothing.
ExportOptions parseArguments(const QStringList &arguments);

// The answers of --calc, split at ';' (an empty answer cancels).
QStringList calcAnswers(const QString &value);

QString helpText();
// "kestrava-export" and the program's version, then its copyright and licence.
QString versionText();
