/*
 * Keeps one QSaveFile per output, all opened by the constructor, and writes and names them in
 * commit.
 */
#include "outputfiles.h"

#include "exporterror.h"

namespace {
[[noreturn]] void cannotWrite(const QString &path, const QString &reason)
{
    throw ExportError{ExportError::Runtime, QString("cannot write '%1': %2").arg(path, reason)};
}
} // namespace

OutputFiles::OutputFiles(const QList<Output> &outputs)
    : m_outputs(outputs)
{
    for (const Output &output : outputs) {
        auto file = std::make_unique<QSaveFile>(output.path);
        if (!file->open(QIODevice::WriteOnly))
            cannotWrite(output.path, file->errorString());
        m_files.push_back(std::move(file));
    }
}

void OutputFiles::commit(const QList<QByteArray> &contents)
{
    // contents must hold one entry per output, in order. All writes finish before any commit, so a
    // failed write leaves every file unnamed. A commit failing partway leaves the earlier files
    // already named.
    for (size_t i = 0; i < m_files.size(); ++i) {
        QSaveFile &file = *m_files[i];
        if (file.write(contents.at(static_cast<qsizetype>(i))) != contents.at(static_cast<qsizetype>(i)).size())
            cannotWrite(m_outputs.at(static_cast<qsizetype>(i)).path, file.errorString());
    }
    for (size_t i = 0; i < m_files.size(); ++i)
        if (!m_files[i]->commit())
            cannotWrite(m_outputs.at(static_cast<qsizetype>(i)).path, m_files[i]->errorString());
}
