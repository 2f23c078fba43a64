/*
 * Builds the grey, centred, zero-margin note saying load R is purely resistive, inside the display
 * frame given.
 */
#include "loadnote.h"

#include "ui/controls.h"

DisplayBox *makeLoadNote(QWidget *displayFrame)
{
    DisplayBox *note = makeDisplayBox(displayFrame, "TextConduction", QRect(16, 8, 129, 27), Qt::AlignHCenter, true);
    note->setMargin(0);
    note->setColours(Qt::black, QColor(192, 192, 192));
    note->setText(QStringLiteral("La charge  R \r\nest puremenent résistive\r\n"));
    return note;
}
