/*
 * Builds the common study window and its print path. The constructor makes Imprimer at a default
 * place that placeImprimer can later move. printHiding hides the listed controls, then sets the
 * zoom to 1 through NaturalSize for the time of the print. It hands the window to the print hook
 * if one is set, or else to the default printer, and then shows the controls to bring back.
 * state() returns the window's own slots, with Pi copied from EP on every call.
 */
#include "studywindow.h"

#include "controls.h"
#include "picture.h"
#include "printing.h"
#include "zoomed.h"

#include <QPushButton>

StudyWindow::StudyWindow(const QString &name, QWidget *parent)
    : ToolWindow(name, QSize(629, 381), WindowStyle::Tool, Centring::Upper, parent)
{
    setCaption("Kestrava");
    m_imprimer = makeButton(this, "Imprimer", QString(), QRect(232, 280, 41, 33));
    m_imprimer->setIcon(printerIcon());
    Zoomed::setIconSize(m_imprimer, QSize(32, 32));
    m_imprimer->setToolTip("Imprimer");
}

// A null window, or one already at zoom 1, is left alone: m_window stays null, so neither the
// constructor nor the destructor changes the zoom.
StudyWindow::NaturalSize::NaturalSize(ToolWindow *window)
    : m_window(window && window->zoomFactor() != 1.0 ? window : nullptr)
    , m_factor(window ? window->zoomFactor() : 1.0)
{
    if (m_window)
        m_window->applyZoom(1.0);
}

StudyWindow::NaturalSize::~NaturalSize()
{
    if (m_window)
        m_window->applyZoom(m_factor);
}

SharedState &StudyWindow::state()
{
    m_state.Pi = EP.Pi;
    return m_state;
}

const SharedState &StudyWindow::state() const
{
    // The const overload refreshes Pi too, which is why m_state is mutable: no reader sees a stale
    // Pi.
    m_state.Pi = EP.Pi;
    return m_state;
}

void StudyWindow::RazImage() { surface().clear(); }

void StudyWindow::Commentaire() {}

void StudyWindow::placeImprimer(QRect geometry) { Zoomed::setGeometry(m_imprimer, geometry); }

void StudyWindow::showStudy(bool focusOnImprimer)
{
    bringToFront(this);
    if (focusOnImprimer)
        setFocusIfVisible(m_imprimer);
}

namespace {
std::function<void(QWidget *)> &printHook()
{
    // One hook for all study windows, program-wide; an empty function means the real printer.
    static std::function<void(QWidget *)> hook;
    return hook;
}
} // namespace

void StudyWindow::setPrintHook(std::function<void(QWidget *)> hook) { printHook() = std::move(hook); }

void StudyWindow::printHiding(QWidget *window, const QList<QWidget *> &hide,
                              const QList<QWidget *> &showAfter)
{
    for (QWidget *control : hide)
        control->setVisible(false);
    {
        // The page is the window at its natural size whatever the zoom.
        const NaturalSize natural(qobject_cast<ToolWindow *>(window));
        // The zoom comes back as this block ends, before the controls in showAfter reappear. A
        // window that is not a ToolWindow prints at its current size.
        if (printHook())
            printHook()(window);
        else
            printWindowImage(window); // a missing or failing printer is ignored
    }
    // Controls in showAfter are shown even when they were not in hide, and whatever the printer
    // returned.
    for (QWidget *control : showAfter)
        control->setVisible(true);
}

QList<QWidget *> StudyWindow::shownOf(const QList<QWidget *> &controls)
{
    QList<QWidget *> shown;
    for (QWidget *control : controls)
        if (!control->isHidden())
            shown.append(control);
    return shown;
}

void StudyWindow::printWindow() { printHiding(this, {}, {}); }

// Example: with hide = {a, b} and only a on screen, both are hidden for the page and only a is
// shown again afterwards.
void StudyWindow::printHidingAsBefore(const QList<QWidget *> &hide) { printHiding(this, hide, shownOf(hide)); }
