/*
 * Builds the one-page A4 PDF handout from figures held as SVG bytes, and supplies the pieces that
 * feed it. areaSvg renders one region of a widget to SVG. settingCaption and oscillogramArea read
 * a window's state JSON, whose "controls" entries carry name, kind, visible, text, toolTip and a
 * four-number geometry. handoutLayout picks the column count and the millimetres-per-pixel scale.
 * handoutPdf then draws the title, the grid of figures with their captions, and a footer. Every
 * figure is laid out at the size of the first one.
 */
#include "handout.h"

#include "exporterror.h"

#include "core/version.h"
#include "ui/fonts.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QWidget>

#include <cmath>

namespace {

// A4 portrait, in millimetres.
constexpr double PageWidth = 210;
constexpr double PageHeight = 297;
constexpr double Margin = 15;
constexpr double TitleHeight = 20;
constexpr double FooterHeight = 6;
constexpr double Gap = 5;
// Room for two lines of a 10-point caption.
constexpr double CaptionHeight = 10;
// A single figure is not blown up beyond about one and a half times its size
// on a screen.
constexpr double LargestMillimetresPerPixel = 0.4;

// 72 points to an inch divided by 25.4 millimetres to an inch gives about 2.835 points a
// millimetre.
constexpr double PointsPerMillimetre = 72 / 25.4;

// The controls that show a window's setting, in the order they are read.
const char *const SettingDisplays[] = {"TextAngle", "TextVitesse", "TextCouple"};

// The geometry is x, y, width and height; an array of any other length gives a null rectangle.
QRect geometryOf(const QJsonObject &control)
{
    const QJsonArray g = control.value("geometry").toArray();
    if (g.size() != 4)
        return {};
    return {g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt()};
}

QJsonArray controlsOf(const QByteArray &stateJson)
{
    // Malformed JSON or a missing "controls" key yields an empty array, so callers find nothing
    // instead of failing.
    return QJsonDocument::fromJson(stateJson).object().value("controls").toArray();
}

// A control without "visible" reads as false and is treated as hidden.
bool shown(const QJsonObject &control) { return control.value("visible").toBool(); }

// The caption of the smallest captioned frame around `box`: what the setting
// is ("Réglage de la vitesse"), without the trailing colon some carry.
QString frameCaptionAround(const QJsonArray &controls, const QRect &box)
{
    QString caption;
    // A value of -1 means no enclosing frame has been found yet.
    qint64 smallest = -1;
    for (const QJsonValue &value : controls) {
        const QJsonObject control = value.toObject();
        const QString text = control.value("text").toString().trimmed();
        if (control.value("kind").toString() != "frame" || !shown(control) || text.isEmpty())
            continue;
        const QRect frame = geometryOf(control);
        // A frame counts as enclosing when it contains the centre of the display.
        if (!frame.contains(box.center()))
            continue;
        const qint64 area = qint64(frame.width()) * frame.height();
        // The smallest area wins, so an inner frame beats the frame around it; on a tie the first
        // one is kept.
        if (smallest < 0 || area < smallest) {
            smallest = area;
            caption = text;
        }
    }
    // "Réglage de la vitesse :" becomes "Réglage de la vitesse".
    while (caption.endsWith(':') || caption.endsWith(' '))
        caption.chop(1);
    return caption;
}

// Millimetres on paper of a grid of `columns` for `count` figures.
double scaleFor(int count, int columns, QSizeF figure)
{
    // Rows are rounded up: 7 figures in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const double width = PageWidth - 2 * Margin;
    const double height = PageHeight - 2 * Margin - TitleHeight - FooterHeight;
    const double cellWidth = (width - (columns - 1) * Gap) / columns;
    const double cellHeight = (height - (rows - 1) * Gap) / rows;
    // For six 400×300 figures in 2 columns: there are 3 rows, the width is 180 and the height 241;
    // cells are 87.5 by 77 mm; the limits are 87.5/400 = 0.219 and 67/300 = 0.223, so the scale is
    // 0.219 mm a pixel.
    return std::min({cellWidth / figure.width(), (cellHeight - CaptionHeight) / figure.height(),
                     LargestMillimetresPerPixel});
}

QRectF millimetres(double x, double y, double width, double height)
{
    return {x * PointsPerMillimetre, y * PointsPerMillimetre, width * PointsPerMillimetre,
            height * PointsPerMillimetre};
}

} // namespace

// Renders only `area` of the page into an SVG of the area's size, with its top-left moved to the
// origin. Returns an empty array if the painter cannot start or finish.
QByteArray areaSvg(QWidget *page, const QRect &area)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area.size());
    generator.setViewBox(QRect(QPoint(0, 0), area.size()));
    generator.setResolution(96);
    QPainter painter(&generator);
    if (!painter.isActive())
        return {};
    // Filling first gives the figure the widget's background wherever the widget does not paint.
    painter.fillRect(QRect(QPoint(0, 0), area.size()), page->palette().color(page->backgroundRole()));
    page->render(&painter, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end() ? bytes : QByteArray();
}

QString settingCaption(const QByteArray &stateJson)
{
    const QJsonArray controls = controlsOf(stateJson);
    QStringList parts;
    // The outer loop runs in table order, so the parts keep this order whatever order the JSON
    // lists the controls in.
    for (const char *name : SettingDisplays) {
        for (const QJsonValue &value : controls) {
            const QJsonObject control = value.toObject();
            if (control.value("name").toString() != QLatin1String(name) || !shown(control))
                continue;
            // simplified collapses line breaks and runs of spaces into single spaces.
            const QString text = control.value("text").toString().simplified();
            if (text.isEmpty())
                continue;
            const QString what = frameCaptionAround(controls, geometryOf(control));
            // "x = 30°" names its setting; "50%" needs the frame's caption.
            parts.append(text.contains('=') || what.isEmpty() ? text : what + " : " + text);
        }
    }
    // The result is empty when none of the displays is shown with text.
    return parts.join(", ");
}

QRect oscillogramArea(const QByteArray &stateJson)
{
    for (const QJsonValue &value : controlsOf(stateJson)) {
        const QJsonObject control = value.toObject();
        // The first shown control with that tooltip wins; when there is none, the result is an
        // empty rectangle.
        if (control.value("toolTip").toString() == "Oscillogrammes" && shown(control))
            return geometryOf(control);
    }
    return {};
}

HandoutLayout handoutLayout(int count, QSize figureSize, int columns)
{
    HandoutLayout layout;
    // With no figures, or figures of no size, the layout is returned as it was constructed.
    if (count <= 0 || figureSize.isEmpty())
        return layout;
    if (columns > 0) {
        // A requested column count is capped at the number of figures: --columns 6 with 4 figures
        // uses 4.
        layout.columns = std::min(columns, count);
        layout.millimetresPerPixel = scaleFor(count, layout.columns, figureSize);
    } else {
        // Every count from 1 to the number of figures is tried. The strict comparison keeps the
        // fewest columns on a tie, for example when several counts reach the 0.4 cap.
        for (int c = 1; c <= count; ++c) {
            const double scale = scaleFor(count, c, figureSize);
            if (scale > layout.millimetresPerPixel) {
                layout.millimetresPerPixel = scale;
                layout.columns = c;
            }
        }
    }
    layout.rows = (count + layout.columns - 1) / layout.columns;
    return layout;
}

QByteArray handoutPdf(const QList<HandoutFigure> &figures, const QString &title, int columns)
{
    if (figures.isEmpty())
        throw ExportError{ExportError::Usage, "the handout has no figure: give --figure or --sweep"};
    // Every figure is laid out at the first figure's size.
    const QSize size = figures.first().size;
    const HandoutLayout layout = handoutLayout(int(figures.size()), size, columns);
    // An illegible page is refused with the Usage status, so the exit is 2, as for a bad command
    // line.
    if (layout.millimetresPerPixel < LegibleMillimetresPerPixel)
        throw ExportError{ExportError::Usage,
                          QString("%1 figures in %2 columns would be too small to read on one A4 page "
                                  "(%3 mm a pixel, at least %4): take fewer figures or let the tool choose "
                                  "the columns")
                              .arg(figures.size())
                              .arg(layout.columns)
                              .arg(layout.millimetresPerPixel, 0, 'f', 3)
                              .arg(LegibleMillimetresPerPixel)};

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PDF is built in memory and returned as bytes; no file is written here.
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("kestrava-export %1").arg(QLatin1String(KestravaVersion)));
    // One unit a point: the painter's coordinates are the page's.
    writer.setResolution(72);
    // With zero margins the page's coordinates start at the paper's edge, and the margins come
    // only from the constants above.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!painter.isActive())
        throw ExportError{ExportError::Runtime, "could not start the handout's PDF page"};

    painter.setPen(Qt::black);
    painter.setFont(Fonts::sansSerif(13, true));
    painter.drawText(millimetres(Margin, Margin, PageWidth - 2 * Margin, TitleHeight),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);

    const double scale = layout.millimetresPerPixel;
    const double figureWidth = size.width() * scale;
    const double figureHeight = size.height() * scale;
    const double cellWidth = (PageWidth - 2 * Margin - (layout.columns - 1) * Gap) / layout.columns;
    // The grid is centred across the page and starts under the title.
    const double gridWidth = layout.columns * cellWidth + (layout.columns - 1) * Gap;
    const double left = (PageWidth - gridWidth) / 2;
    const double top = Margin + TitleHeight;
    // Rows are spaced by the figure's height, not the cell's, so the grid is packed from the top
    // and any spare room is left at the bottom.
    const double rowHeight = figureHeight + CaptionHeight + Gap;
    painter.setFont(Fonts::sansSerif(10));
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const HandoutFigure &figure = figures.at(i);
        const int row = int(i) / layout.columns;
        const int column = int(i) % layout.columns;
        // Each figure is centred across its cell; when the width is what limits the scale, the
        // offset is zero.
        const double x = left + column * (cellWidth + Gap) + (cellWidth - figureWidth) / 2;
        const double y = top + row * rowHeight;
        const QRectF target = millimetres(x, y, figureWidth, figureHeight);
        QSvgRenderer renderer(figure.svg);
        if (!renderer.isValid())
            throw ExportError{ExportError::Runtime, QString("could not render figure %1 of the handout").arg(i + 1)};
        painter.save();
        // The clip keeps drawing that overruns the SVG's bounds off the neighbouring cells.
        painter.setClipRect(target);
        renderer.render(&painter, target);
        // Restoring removes the clip before the caption is drawn under the figure.
        painter.restore();
        painter.setPen(Qt::black);
        painter.setFont(Fonts::sansSerif(10));
        // An empty caption becomes "Figure 1", "Figure 2" and so on, counted from 1 in the order
        // kept.
        const QString caption = figure.caption.isEmpty() ? QString("Figure %1").arg(i + 1) : figure.caption;
        // The caption box reaches half a gap into each side so that longer captions have room to
        // wrap.
        painter.drawText(millimetres(x - Gap / 2, y + figureHeight + 1, figureWidth + Gap, CaptionHeight - 1),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    }
    painter.setFont(Fonts::sansSerif(7));
    painter.setPen(Qt::darkGray);
    // The footer sits at the bottom right, inside the band left free under the grid.
    painter.drawText(millimetres(Margin, PageHeight - Margin - FooterHeight + 2, PageWidth - 2 * Margin,
                                 FooterHeight - 2),
                     Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Kestrava %1").arg(KestravaVersion));
    // A page the painter cannot finish is a Runtime error (exit 1), not a usage error.
    if (!painter.end())
        throw ExportError{ExportError::Runtime, "could not finish the handout's PDF page"};
    buffer.close();
    return bytes;
}
