#pragma once

#include <QList>
#include <QStringList>

// One of the four short courses shown by the "Informations" entries.
class InformationTopic {
public:
    enum Kind { Rectifiers, AcControllers, Choppers, Inverters };
    explicit InformationTopic(Kind kind);

    // The pieces of the text, grouped by the assignments that write them.
    const QList<QStringList> &assignments() const;
    // The whole text.
    QString text() const;

private:
    Kind m_kind;
};
