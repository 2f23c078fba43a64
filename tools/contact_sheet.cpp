// Draws every stored picture at twice its size on one sheet, each labelled
// with the controls that show it, and saves the sheet as a PNG file.
//
// Usage: contact_sheet OUTPUT.png

#include "ui/picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// The sheet's layout is computed in full first, because the image height depends on how many rows
// the pictures fill; the drawing pass then uses the same frames.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QApplication takes argc by reference and removes the Qt options it recognises, so the count
    // is checked after construction and counts only the output path.
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact_sheet OUTPUT.png\n");
        return 2;
    }

    const int scale = 2;
    const int margin = 12;
    const int labelHeight = 30;
    const int sheetWidth = 1600;

    // Lay the pictures out in rows, left to right.
    struct Placed {
        PictureInfo info;
        QRect frame;
    };
    std::vector<Placed> placed;
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    for (const PictureInfo &info : pictureCatalogue()) {
        // Each cell is at least 150 pixels wide so its label has room: a picture 40 pixels wide
        // gives 80, which is raised to 150.
        const int w = std::max(info.width * scale, 150);
        const int h = info.height * scale + labelHeight;
        // A cell that would pass the right edge starts a new row, which moves down by the tallest
        // cell of the finished row.
        if (x + w + margin > sheetWidth) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placed.push_back({info, QRect(x, y, w, h)});
        x += w + margin;
        rowHeight = std::max(rowHeight, h);
    }

    // The height is the last row's top, plus its tallest cell, plus a bottom margin.
    QImage sheet(sheetWidth, y + rowHeight + margin, QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    for (const Placed &p : placed) {
        QSvgRenderer renderer(picturePath(QLatin1String(p.info.key)));
        // The picture is anchored at the cell's top-left at its own doubled size, so a cell
        // widened to 150 leaves blank room on the right.
        const QRect target(p.frame.left(), p.frame.top(), p.info.width * scale, p.info.height * scale);
        renderer.render(&painter, QRectF(target));
        painter.setPen(QColor(200, 0, 0));
        painter.drawRect(target.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::black);
        const QRect label(p.frame.left(), target.bottom() + 2, p.frame.width(), labelHeight - 2);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QLatin1String(p.info.controls));
    }
    painter.end();
    // Exits with 0 when the file is saved and 1 otherwise; QImage::save picks the format from the
    // file name's suffix.
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
