// A handout: one A4 page of vector figures of a study at several settings,
// small multiples in a grid, each with its setting written under it.
//
// The figures are taken while the steps run (the window changes between
// them) and laid out only at the end, when their number is known: each is
// kept as the SVG of the window's printed page, which the page then draws as
// vectors. The grid is chosen so that the figures come out as large as the
// page allows; a page on which they would be too small to read is refused
// rather than printed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

struct HandoutFigure {
    QByteArray svg;   // the part of the printed page shown
    QSize size;       // its size in window pixels
    QString caption;  // written under it
};

// The SVG of `area` of the printed page `page` (in its pixels): only the
// controls in that area are drawn, so the figure carries nothing hidden.
QByteArray areaSvg(QWidget *page, const QRect &area);

struct HandoutLayout {
    int columns = 0;
    int rows = 0;
    double millimetresPerPixel = 0; // the figures' scale on paper
};

// The smallest scale at which the window's texts (8 to 10 points on a
// 96-dpi screen) stay legible on paper: about 5 points for the smallest.
constexpr double LegibleMillimetresPerPixel = 0.16;

// The printed window's text that says its setting ("x = 30°", "a = 0,5",
// "Réglage de la vitesse : 50%", ...), from the window's state (the JSON of
// --state); empty when the window shows none.
QString settingCaption(const QByteArray &stateJson);

// The oscillogram area of the window, from its state; the whole window when
// it has none.
QRect oscillogramArea(const QByteArray &stateJson);

// The grid for `count` figures of `figureSize` pixels under a title, in
// `columns` columns (0: the number that gives the largest figures).
HandoutLayout handoutLayout(int count, QSize figureSize, int columns);

// The page, as PDF; the figures are laid out at the size of the first.
// Throws ExportError (Usage) when the figures would be too small to read.
QByteArray handoutPdf(const QList<HandoutFigure> &figures, const QString &title, int columns);
