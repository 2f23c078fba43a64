#include "studyface.h"

#include "controls.h"
#include "layoutbuilder.h"
#include "valeur.h"

#include "engine/numberformat.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

StudyFace::StudyFace(std::unique_ptr<Study> study, QWidget *parent)
    : StudyWindow(QString::fromStdString(study->name()), parent)
    , m_study(std::move(study))
{
    // Imprimer is made by the study window itself; the table lists it for
    // the model and its place.
    const WindowLayout &layout = m_study->window().layout();
    if (const ControlRow *imprimerRow = layout.control("Imprimer"))
        placeImprimer(LayoutBuilder::toQRect(imprimerRow->geometry));
    std::vector<ControlRow> others;
    for (const ControlRow &row : layout.controls)
        if (row.name != "Imprimer")
            others.push_back(row);
    LayoutBuilder::build(this, {layout.name, layout.caption, layout.width, layout.height, layout.style,
                                layout.centring, layout.background, others});
    stackImprimerAsListed(layout);
    if (!layout.caption.empty())
        setCaption(LayoutBuilder::fromUtf8(layout.caption));
    stackImprimerInPlace(layout);

    // The window's timer where its table has one (the chopper's Timer1),
    // else one of the face's own that no tool lists.
    for (const ControlRow &row : layout.controls)
        if (row.kind == ControlKind::Timer)
            m_timer = findChild<QTimer *>(LayoutBuilder::fromUtf8(row.name));
    if (!m_timer)
        m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_study->tick();
        emit studyChanged();
    });

    for (const std::string &name : m_study->buttons()) {
        auto *button = findChild<QPushButton *>(QString::fromStdString(name));
        if (!button)
            continue;
        // The engine's own checks (shown, enabled) apply to every face.
        connect(button, &QPushButton::clicked, this, [this, name] {
            if (m_study->press(name))
                emit studyChanged();
        });
    }
    m_study->setFace(this);
    setDecimalSeparatorSource([] { return QLocale().decimalPoint().toStdString(); });
}

void StudyFace::stackImprimerInPlace(const WindowLayout &layout)
{
    // Imprimer was made first; it goes under the next control of the window
    // that the table lists after it, or above them all when it is the last.
    bool listed = false;
    for (const ControlRow &row : layout.controls) {
        if (row.name == "Imprimer") {
            listed = true;
            continue;
        }
        if (!listed || !row.parent.empty() || row.kind == ControlKind::Timer)
            continue;
        if (auto *next = findChild<QWidget *>(LayoutBuilder::fromUtf8(row.name), Qt::FindDirectChildrenOnly))
            imprimer()->stackUnder(next);
        return;
    }
    if (listed)
        imprimer()->raise();
}

void StudyFace::openWith(const std::function<void(Study &)> &setUp)
{
    setUp(*m_study);
    emit studyChanged();
}

StudyFace::~StudyFace()
{
    m_study->setFace(nullptr);
}

void StudyFace::stackImprimerAsListed(const WindowLayout &layout)
{
    // The table lists the window's controls bottom first. Imprimer, made
    // before the others, goes under the first control of the window listed
    // after it, or on top of them all when none is.
    bool listed = false;
    for (const ControlRow &row : layout.controls) {
        if (row.name == "Imprimer") {
            listed = true;
            continue;
        }
        if (!listed || !row.parent.empty() || row.kind == ControlKind::Timer)
            continue;
        if (auto *next = findChild<QWidget *>(LayoutBuilder::fromUtf8(row.name), Qt::FindDirectChildrenOnly)) {
            imprimer()->stackUnder(next);
            return;
        }
    }
    if (listed)
        imprimer()->raise();
}

QWidget *StudyFace::widget(const std::string &control) const
{
    if (control == "Imprimer")
        return imprimer();
    return findChild<QWidget *>(QString::fromStdString(control));
}

void StudyFace::captionChanged(const std::string &caption) { setCaption(QString::fromStdString(caption)); }

void StudyFace::textChanged(const std::string &control, const std::string &text)
{
    QWidget *target = widget(control);
    const QString value = QString::fromStdString(text);
    if (auto *box = qobject_cast<DisplayBox *>(target))
        box->setText(value);
    else if (auto *frame = qobject_cast<QGroupBox *>(target))
        frame->setTitle(value);
    else if (auto *button = qobject_cast<QPushButton *>(target))
        button->setText(value);
    else if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(screenText(value));
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(target))
        edit->setPlainText(screenText(value));
    else if (auto *line = qobject_cast<QLineEdit *>(target))
        line->setText(value);
}

void StudyFace::visibleChanged(const std::string &control, bool visible)
{
    if (QWidget *target = widget(control))
        target->setVisible(visible);
}

void StudyFace::enabledChanged(const std::string &control, bool enabled)
{
    if (QWidget *target = widget(control))
        target->setEnabled(enabled);
}

void StudyFace::boldChanged(const std::string &control, bool bold)
{
    if (QWidget *target = widget(control)) {
        QFont font = target->font();
        font.setBold(bold);
        target->setFont(font);
    }
}

void StudyFace::toolTipChanged(const std::string &control, const std::string &toolTip)
{
    if (QWidget *target = widget(control))
        target->setToolTip(QString::fromStdString(toolTip));
}

void StudyFace::focusRequested(const std::string &control) { setFocusIfVisible(widget(control)); }

void StudyFace::showRequested() { showStudy(false); }

void StudyFace::printRequested() { printWindow(); }

void StudyFace::timerChanged(int intervalMs)
{
    if (intervalMs > 0)
        m_timer->start(intervalMs);
    else
        m_timer->stop();
}

void StudyFace::calculatorChanged()
{
    // One question at a time through the value dialog (modal: timers keep
    // running meanwhile). The loop keeps answers from nesting.
    if (m_answering)
        return;
    m_answering = true;
    Calculator &calculator = m_study->calculator();
    while (calculator.step() != Calculator::Step::Idle) {
        const QString caption = QString::fromStdString(calculator.caption());
        if (calculator.step() == Calculator::Step::Asking) {
            const CalculatorQuestion &question = calculator.question();
            const QString answer = valueAsker().ask(caption, QString::fromStdString(question.prompt),
                                                    QString::fromStdString(question.defaultText));
            calculator.answer(answer.toStdString());
        } else {
            valueAsker().showResult(caption, QString::fromStdString(calculator.resultText()));
            calculator.closeResult();
        }
    }
    m_answering = false;
}
