#include "steprepeat.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>

namespace StepRepeat {

namespace {

// Remembers, on a repeating button, where the focus goes once it is let go.
class PendingFocus : public QObject {
public:
    explicit PendingFocus(QAbstractButton *button)
        : QObject(button)
    {
        // Between two repeats the button is released and pressed again while
        // still down; it is let go only when released and no longer down.
        connect(button, &QAbstractButton::released, this, [this, button] {
            if (button->isDown() || !m_target)
                return;
            QWidget *target = m_target;
            m_target = nullptr;
            if (target->isVisible() && target->isEnabled())
                target->setFocus(Qt::OtherFocusReason);
        });
    }

    static PendingFocus *of(QAbstractButton *button)
    {
        return button->findChild<PendingFocus *>(QString(), Qt::FindDirectChildrenOnly);
    }

    void set(QWidget *target) { m_target = target; }

private:
    QPointer<QWidget> m_target;
};

} // namespace

bool isStepButton(const QString &name)
{
    static const QStringList names = {"BPPlus",     "BPMoins",      "BPPlusBond",
                                      "BPMoinsBond", "BPPlusCouple", "BPMoinsCouple"};
    return names.contains(name);
}

void makeRepeating(QAbstractButton *button)
{
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(DelayMs);
    button->setAutoRepeatInterval(IntervalMs);
    if (!PendingFocus::of(button))
        new PendingFocus(button);
}

bool deferFocusWhileHeld(QWidget *target)
{
    auto *held = qobject_cast<QAbstractButton *>(target->window()->focusWidget());
    if (!held || held == target || !held->autoRepeat() || !held->isDown())
        return false;
    PendingFocus *pending = PendingFocus::of(held);
    if (!pending)
        return false;
    pending->set(target);
    return true;
}

} // namespace StepRepeat
