// The harmonic bars of one trace on screen: the engine's chart routine draws
// on a drawing surface of the widget's size, which paints it as a study
// window paints its oscillograms. The widget decides nothing about the chart.
#pragma once

#include "drawingsurface.h"

#include "measures/studymeasures.h"

#include <QWidget>

#include <optional>

class HarmonicBarsView : public QWidget {
    Q_OBJECT
public:
    explicit HarmonicBarsView(QWidget *parent = nullptr);

    // The trace to chart; none clears the chart.
    void setTrace(const std::optional<TraceMeasures> &trace);

    const DrawingSurface &surface() const { return m_surface; }
    QSize sizeHint() const override { return {760, 360}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    DrawingSurface m_surface;
    std::optional<TraceMeasures> m_trace;
};
