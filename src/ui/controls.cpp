/*
 * Builds each control of the windows with its objectName, its zoomed geometry and, for the display
 * pieces, no focus or mouse input. The setting frame, commentary, mean-voltage and oscillogram
 * factories are composed from makeFrame, makeStepButton, makeDisplayFrame and makeDisplayBox. A
 * DisplayBox stores the text as written, shows the screenText form of it, and renews its
 * accessible name and description through Accessibility at each setText. makeBondFrame and
 * makeRetardFrame are fixed instances of makeSettingFrame.
 */
#include "controls.h"

#include "accessibility.h"
#include "fonts.h"
#include "steprepeat.h"
#include "zoomed.h"

DisplayBox::DisplayBox(QWidget *parent)
    : QLabel(parent)
{
    // No focus, no text selection and no mouse events: clicks pass through to whatever lies below
    // the box.
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    // Without auto-fill the Window colour set by setColours would not be painted behind the text.
    setAutoFillBackground(true);
    Zoomed::setMargin(this, 2);
}

void DisplayBox::setText(const QString &text)
{
    // m_text keeps the "\r\n" breaks so text() returns exactly what was written; only the label
    // shows the converted form.
    m_text = text;
    QLabel::setText(screenText(text));
    // Done after the text is stored, because the accessible name reads the box's current value.
    refreshAccessibleText();
}

void DisplayBox::refreshAccessibleText()
{
    // Setting an unchanged name would still tell the screen reader it changed.
    const QString name = Accessibility::displayBoxName(this);
    if (name != accessibleName())
        setAccessibleName(name);
    const QString description = Accessibility::displayBoxDescription(this);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void DisplayBox::setColours(QColor text, QColor background)
{
    // A copy of the current palette, so only the two roles below change.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

QSize ZoomedScrollBar::sizeHint() const
{
    const QSize natural = QScrollBar::sizeHint();
    // Only the thickness is zoomed (width when vertical, height when horizontal); the length stays
    // as the toolkit's hint.
    const double factor = Zoomed::factorOf(this);
    if (orientation() == Qt::Vertical)
        return QSize(Zoomed::scaled(natural.width(), factor), natural.height());
    return QSize(natural.width(), Zoomed::scaled(natural.height(), factor));
}

QString screenText(const QString &text)
{
    QString out = text;
    // Turns each "\r\n" into "\n": " \r\n" becomes " \n". A lone "\r" is left as it is.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

QFrame *makeDisplayFrame(QWidget *parent, const QString &name, QRect geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    Zoomed::setGeometry(frame, geometry);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

DisplayBox *makeDisplayBox(QWidget *frame, const QString &name, QRect geometry,
                           Qt::Alignment alignment, bool multiLine)
{
    auto *box = new DisplayBox(frame);
    box->setObjectName(name);
    Zoomed::setGeometry(box, geometry);
    // AlignTop is always added, so the text starts at the top of the box whatever alignment is
    // passed.
    box->setAlignment(alignment | Qt::AlignTop);
    box->setWordWrap(multiLine);
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    Zoomed::setGeometry(button, geometry);
    QPalette p = button->palette();
    // Buttons get a light grey (192, 192, 192) face.
    p.setColor(QPalette::Button, QColor(192, 192, 192));
    button->setPalette(p);
    // The button never becomes the default one when it takes focus.
    button->setAutoDefault(false);
    // Whether a button repeats while held is decided from its name alone.
    if (StepRepeat::isStepButton(name))
        StepRepeat::makeRepeating(button);
    return button;
}

QPushButton *makeStepButton(QWidget *parent, const QString &name, const QString &caption, QPoint at)
{
    // Step buttons are 25 x 25 squares placed at the given point.
    QPushButton *button = makeButton(parent, name, caption, QRect(at, QSize(25, 25)));
    Zoomed::setFont(button, Fonts::sansSerif(18, true));
    return button;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    Zoomed::setGeometry(frame, geometry);
    return frame;
}

SettingFrame makeSettingFrame(QWidget *parent, const SettingFrameNames &names, const QString &caption,
                              QRect geometry, const QString &toolTip)
{
    SettingFrame setting;
    setting.frame = makeFrame(parent, names.frame, caption, geometry);
    setting.frame->setToolTip(toolTip);
    setting.minus = makeStepButton(setting.frame, names.minus, "-", QPoint(8, 24));
    setting.plus = makeStepButton(setting.frame, names.plus, "+", QPoint(80, 24));
    // The display frame spans x 32 to 81, so the "+" button at 80 overlaps it by one pixel; the
    // box inside it is 33 high in a frame 25 high, which clips it.
    QFrame *display = makeDisplayFrame(setting.frame, names.displayFrame, QRect(32, 24, 49, 25));
    setting.box = makeDisplayBox(display, names.box, QRect(0, 0, 49, 33), Qt::AlignHCenter, false);
    // Black text on a white background.
    setting.box->setColours(Qt::black, Qt::white);
    Zoomed::setFont(setting.box, Fonts::sansSerif(8.25));
    return setting;
}

SettingFrame makeBondFrame(QWidget *parent, const QString &toolTip)
{
    // The names follow SettingFrameNames field by field: frame, minus, plus, display frame, box.
    return makeSettingFrame(parent, {"FrameBond", "BPMoinsBond", "BPPlusBond", "Frame6", "TextBond"}, "Bonds de : ",
                            QRect(176, 8, 113, 57), toolTip);
}

SettingFrame makeRetardFrame(QWidget *parent, const QString &caption, const QString &toolTip)
{
    return makeSettingFrame(parent, {"FrameRetard", "BPMoins", "BPPlus", "Frame3", "TextAngle"}, caption,
                            QRect(176, 72, 113, 57), toolTip);
}

DisplayBox *makeCommentaryBox(QWidget *parent, QRect frameGeometry, QRect boxGeometry)
{
    QFrame *frame = makeDisplayFrame(parent, "Frame5", frameGeometry);
    DisplayBox *box = makeDisplayBox(frame, "TextCommentaire", boxGeometry, Qt::AlignHCenter, true);
    box->setColours(QColor(128, 0, 128), QColor(192, 192, 192));
    // Goes through setText, so the box shows " \n" and its accessible text is set from the start.
    box->setText(" \r\n");
    return box;
}

QLabel *makeOscillogramFrame(QWidget *parent, QRect geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName("Label1");
    Zoomed::setGeometry(label, geometry);
    label->setFrameShape(QFrame::Box);
    Zoomed::setLineWidth(label, 1);
    label->setToolTip("Oscillogrammes");
    // See-through, so what is painted under the label stays visible inside its frame.
    label->setAttribute(Qt::WA_TranslucentBackground);
    // lower() puts it at the bottom of its parent's stack at the time of the call.
    label->lower();
    return label;
}

QGroupBox *makeSchematicFrame(QWidget *parent, QRect geometry)
{
    const QString caption = QStringLiteral("Schéma du montage");
    QGroupBox *frame = makeFrame(parent, "Frame1", caption, geometry);
    // The caption doubles as the tooltip.
    frame->setToolTip(caption);
    return frame;
}

DisplayBox *makeMeanVoltageBox(QWidget *parent, QRect frameGeometry, QRect boxGeometry)
{
    QGroupBox *frame7 = makeFrame(parent, "Frame7", "Valeur moyenne de la tension", frameGeometry);
    // The inner display frame sits at (8, 16), 193 x 41, inside Frame7; the box's own geometry is
    // relative to it.
    QFrame *frame2 = makeDisplayFrame(frame7, "Frame2", QRect(8, 16, 193, 41));
    DisplayBox *box = makeDisplayBox(frame2, "TextValeur", boxGeometry, Qt::AlignHCenter, true);
    box->setColours(Qt::black, QColor(192, 192, 192));
    box->setToolTip("Valeur moyenne de la tension de sortie du redresseur");
    return box;
}
