// Fuzzing the ask/validate protocol of the calculators: a scripted user gives
// the answers found in the input. Whatever is typed, askValue must ask the
// same question again while the answer is out of range, with its default text
// restored, accept the first answer in range, and give up at the first empty
// answer.
//
// Input: one byte choosing the question (the four calculators' ranges), then
// the answers separated by NUL bytes, each cut to the 50 characters the entry
// box takes, decoded as UTF-8 like typed text.
#include "scriptedasker.h"

#include "core/numbers.h"
#include "core/sharedstate.h"
#include "ui/valeur.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const Question questions[] = {
    {"V = ", "400", 50, 1000},
    {"x = ", "90", 0, 180},
    {"E = ", "400", 6, 1000},
    {"a = ", "0.5", 0.1, 0.9},
};

const QString caption = QStringLiteral("Calcul de la valeur moyenne de la tension Uc");

[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "askvalue_fuzz: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const Question &question = questions[data[0] % std::size(questions)];

    QStringList answers;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    for (const QByteArray &piece : rest.split('\0'))
        answers << QString::fromUtf8(piece).left(50);

    // Where the protocol must stop: the first empty answer (cancel), or the
    // first answer read in range.
    qsizetype expectedAsks = answers.size() + 1; // running out of answers cancels
    bool expectAccepted = false;
    double expectedValue = 0;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (answers[i].isEmpty()) {
            expectedAsks = i + 1;
            break;
        }
        const double read = readNumber(answers[i].toStdString());
        if (read >= question.low && read <= question.high) {
            expectedAsks = i + 1;
            expectAccepted = true;
            expectedValue = read;
            break;
        }
    }

    EP.Saisie = "left over";
    ScriptedAsker asker(answers);
    const std::optional<double> value = askValue(caption, question);

    if (asker.questions.size() != expectedAsks)
        fault("asked a different number of times");
    for (const ScriptedAsker::Asked &asked : std::as_const(asker.questions))
        if (asked.caption != caption || asked.prompt != question.prompt || asked.defaultText != question.defaultText)
            fault("a question was not asked again as it was first asked");
    if (!asker.results.isEmpty())
        fault("askValue showed a result");
    if (value.has_value() != expectAccepted)
        fault("accepted or refused the wrong answer");
    if (value) {
        if (!(*value >= question.low && *value <= question.high))
            fault("accepted a value out of range");
        if (*value != expectedValue)
            fault("accepted a value other than the one read");
        if (EP.Saisie != answers[expectedAsks - 1].toStdString())
            fault("Saisie is not the accepted answer");
    } else if (!EP.Saisie.empty()) {
        fault("Saisie is not empty after a cancel");
    }
    return 0;
}
