// The files the tool writes, each through a temporary file in the same
// directory that takes the file's name only once everything succeeded: an
// error leaves no partial file, and an old file stays as it was.
#pragma once

#include "exportoptions.h"

#include <QByteArray>
#include <QSaveFile>

#include <memory>
#include <vector>

class OutputFiles {
public:
    // Opens every output at once, so that a path that cannot be written is
    // known before any step is carried out. Throws ExportError (Runtime).
    explicit OutputFiles(const QList<Output> &outputs);

    // Writes the contents, one per output in the same order, then gives
    // every file its name. Throws ExportError (Runtime).
    void commit(const QList<QByteArray> &contents);

private:
    QList<Output> m_outputs;
    std::vector<std::unique_ptr<QSaveFile>> m_files;
};
