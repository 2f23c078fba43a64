// One of the four short courses shown by the "Informations" entries, kept as
// the pieces the program writes, grouped by the assignments of the text box
// that write them: the first assignment replaces the content, each later one
// appends to it, so a face writes them the same way.
#pragma once

#include <string>
#include <vector>

class InformationTopic {
public:
    enum Kind { Rectifiers, AcControllers, Choppers, Inverters };
    explicit InformationTopic(Kind kind);

    // The pieces of the text ("\r\n" line breaks), grouped by assignment.
    const std::vector<std::vector<std::string>> &assignments() const;
    // The whole text.
    std::string text() const;

private:
    Kind m_kind;
};
