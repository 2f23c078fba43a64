// The desktop face of a study: a study window whose controls are built from
// the study's layout table and whose behaviour is the engine's Study. It shows
// what the study's window model says, forwards every click of a button the
// study handles, ticks the study's timer and answers its calculator through
// the value dialog; it decides nothing itself.
#pragma once

#include "studywindow.h"

#include "engine/face.h"
#include "engine/study.h"

#include <functional>
#include <memory>

class QTimer;

class StudyFace : public StudyWindow, public Face {
    Q_OBJECT
public:
    explicit StudyFace(std::unique_ptr<Study> study, QWidget *parent = nullptr);
    ~StudyFace() override;

    Study &study() { return *m_study; }
    const Study &study() const { return *m_study; }

    SharedState &state() override { return m_study->state(); }
    const SharedState &state() const override { return m_study->state(); }
    void RazImage() override { m_study->RazImage(); }
    void Commentaire() override { m_study->Commentaire(); }

    // The control of that name in this window.
    template <typename Widget = QWidget>
    Widget *control(const char *name) const { return findChild<Widget *>(QString::fromUtf8(name)); }

    // The study's timer: the Timer row of its table ("Timer1"), or an unnamed one.
    QTimer *timer() const { return m_timer; }

    // Sets the study up through a menu entry's set-up, then says so.
    void openWith(const std::function<void(Study &)> &setUp);

    // Face
    void captionChanged(const std::string &caption) override;
    void textChanged(const std::string &control, const std::string &text) override;
    void visibleChanged(const std::string &control, bool visible) override;
    void enabledChanged(const std::string &control, bool enabled) override;
    void boldChanged(const std::string &control, bool bold) override;
    void toolTipChanged(const std::string &control, const std::string &toolTip) override;
    void focusRequested(const std::string &control) override;
    void showRequested() override;
    void printRequested() override;
    void timerChanged(int intervalMs) override;
    void calculatorChanged() override;
    Canvas &canvas() override { return surface(); }

signals:
    // After every set-up, button press and timer tick the study has handled:
    // whatever shows the study's setting (the measurements) follows it.
    void studyChanged();

private:
    // Puts Imprimer at its place in the stacking order of the table.
    void stackImprimerAsListed(const WindowLayout &layout);
    QWidget *widget(const std::string &control) const;
    // Puts Imprimer among the window's controls where the table lists it.
    void stackImprimerInPlace(const WindowLayout &layout);

    std::unique_ptr<Study> m_study;
    QTimer *m_timer = nullptr;
    bool m_answering = false;
};
