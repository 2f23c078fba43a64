// The program's command line: --help and --version only answer on the
// terminal (for the manual page and for administrators) and open no window;
// --zoom PERCENT starts the program at that zoom. Arguments it does not know
// are left to Qt (-platform, -display...).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What `kestrava --help` prints.
QString kestravaHelpText();
// What `kestrava --version` prints: the version, then the copyright and licence.
QString kestravaVersionText();

// For --help or --version (first argument, without the program's name):
// prints the answer on standard output and gives the exit status; for a
// --zoom without a valid value, the usage error on standard error and the
// status 2. Any other command line gives nothing: the program starts.
std::optional<int> answerCommandLine(const QStringList &arguments);

// The usage error of a command line, if it has one.
std::optional<QString> commandLineError(const QStringList &arguments);

// What a command line without error asks of the windows.
struct StartOptions {
    std::optional<int> zoomPercent; // --zoom PERCENT (the last one given)
};
StartOptions startOptions(const QStringList &arguments);
