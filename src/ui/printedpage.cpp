/*
 * Captures the page a window prints. For a study window, it presses the Imprimer button with the
 * print hook replaced by the capture callback, then puts the window back as it was; any other
 * window is captured directly. ShownControls records each child's hidden state, the model's
 * control visibility and the focus before the press. PrinterReplaced removes the hook in its
 * destructor, which also runs while an exception unwinds.
 */
#include "ui/printedpage.h"

#include "ui/studyface.h"
#include "ui/studywindow.h"

#include <QPointer>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

namespace {

// What a print routine may change and a figure must give back: which
// controls are hidden, in the window and in its study's model, and the focus.
class ShownControls {
public:
    explicit ShownControls(QWidget *window)
        : m_focus(window->focusWidget())
    {
        for (QWidget *control : window->findChildren<QWidget *>())
            m_hidden.append({control, control->isHidden()});
        // Only a StudyFace has a model. For other windows m_model stays null and m_modelVisible
        // stays empty, so restore skips that loop.
        if (auto *face = qobject_cast<StudyFace *>(window)) {
            m_model = &face->study().window();
            for (const auto &[name, state] : m_model->controls())
                m_modelVisible.emplace_back(name, state.visible);
        }
    }

    void restore() const
    {
        // The model first: its face shows or hides the widgets it names.
        for (const auto &[name, visible] : m_modelVisible)
            if (m_model->visible(name) != visible)
                m_model->setVisible(name, visible);
        // A QPointer to a control deleted in the meantime reads as null and is skipped; only
        // controls whose state changed are set again.
        for (const auto &[control, hidden] : m_hidden)
            if (control && control->isHidden() != hidden)
                control->setVisible(!hidden);
        if (m_focus)
            m_focus->setFocus();
    }

private:
    QList<std::pair<QPointer<QWidget>, bool>> m_hidden;
    WindowModel *m_model = nullptr;
    std::vector<std::pair<std::string, bool>> m_modelVisible;
    QPointer<QWidget> m_focus;
};

// The real printer comes back whatever happens.
class PrinterReplaced {
public:
    explicit PrinterReplaced(std::function<void(QWidget *)> hook) { StudyWindow::setPrintHook(std::move(hook)); }
    ~PrinterReplaced() { StudyWindow::setPrintHook(nullptr); }
    PrinterReplaced(const PrinterReplaced &) = delete;
    PrinterReplaced &operator=(const PrinterReplaced &) = delete;
};

} // namespace

void capturePrintedPage(QWidget *window, const std::function<void(QWidget *)> &capture)
{
    auto *study = qobject_cast<StudyWindow *>(window);
    if (!study) {
        capture(window);
        return;
    }
    QPushButton *imprimer = study->imprimer();
    const QString name = window->objectName();
    // The button's visibility and enabled state are judged relative to the window, so these checks
    // do not depend on whether the window itself is on screen.
    if (!imprimer->isVisibleTo(window))
        throw CannotPrint{QString("window %1 cannot print at this step (Imprimer is hidden)").arg(name)};
    if (!imprimer->isEnabledTo(window) || !window->isEnabled())
        throw CannotPrint{QString("window %1 cannot print at this step (Imprimer is disabled)").arg(name)};

    const ShownControls before(window);
    bool printed = false;
    {
        // Only the first page handed over for this window is captured. Pages of other windows, and
        // any later page, are ignored.
        const PrinterReplaced printer([&](QWidget *page) {
            if (page != window || printed)
                return;
            printed = true;
            capture(page);
        });
        // The inner block closes before restore runs, so the real printer is back before the
        // controls are put back.
        imprimer->click();
    }
    before.restore();
    // The window has already been restored, so a print that produced nothing still leaves it as it
    // was.
    if (!printed)
        throw CannotPrint{QString("window %1 printed nothing when Imprimer was pressed").arg(name)};
}
