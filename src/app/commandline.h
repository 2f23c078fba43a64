// The program takes no arguments; --help and --version only answer on the
// terminal (for the manual page and for administrators) and open no window.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What `kestrava --help` prints.
QString kestravaHelpText();
// What `kestrava --version` prints: the version, then the copyright and licence.
QString kestravaVersionText();

// For --help or --version (first argument, without the program's name):
// prints the answer on standard output and gives the exit status. Any other
// command line gives nothing: the program starts as usual.
std::optional<int> answerCommandLine(const QStringList &arguments);
