// The one kind of failure the tool reports: a one-line message and the exit
// status that goes with it.
#pragma once

#include <QString>

struct ExportError {
    enum Status {
        Usage = 2,   // the command line asks for something that does not exist
        Runtime = 1, // what was asked could not be done at that moment
    };
    Status status;
    QString message;
};
