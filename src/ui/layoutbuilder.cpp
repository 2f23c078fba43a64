/*
 * Turns each row of a window's layout table into a Qt widget chosen by its kind, then applies what
 * all kinds share: font, tooltip, label text colour and first visibility. Rows are taken in table
 * order, and a row's parent is looked up by object name among the widgets made so far, so a parent
 * row must come before its children; an empty or unknown parent puts the control in the window
 * itself. Timer rows yield a QTimer that is named and given its interval but not started here.
 */
#include "layoutbuilder.h"

#include "controls.h"
#include "drawingsurface.h"
#include "fonts.h"
#include "picture.h"
#include "toolwindow.h"
#include "zoomed.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace LayoutBuilder {

QSize clientSize(const WindowLayout &layout) { return QSize(layout.width, layout.height); }

QRect toQRect(Rect rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QFont fontOf(const FontStyle &row)
{
    // WindowDefault, or any face the switch does not name, ends below with the window's default
    // font; only boldness is kept, and the row's points are ignored.
    switch (row.face) {
    case FontFace::SansSerif:
        return Fonts::sansSerif(row.points, row.bold);
    case FontFace::Serif:
        return Fonts::serif(row.points, row.bold);
    case FontFace::WindowDefault:
        break;
    }
    QFont font = Fonts::windowDefault();
    font.setBold(row.bold);
    return font;
}

namespace {

Qt::Alignment alignmentOf(Align align)
{
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// A row needs a font of its own only when it differs from the window default; other rows keep the
// font they inherit from their parent.
bool hasFont(const FontStyle &row) { return row.face != FontFace::WindowDefault || row.bold; }

// A dialog's buttons keep the toolkit's look, and Enter presses its default
// button alone; the other windows' buttons wear the program's grey.
QPushButton *makeDialogButton(QWidget *parent, const ControlRow &row)
{
    auto *button = new QPushButton(fromUtf8(row.text), parent);
    button->setObjectName(fromUtf8(row.name));
    Zoomed::setGeometry(button, toQRect(row.geometry));
    // Qt makes an auto-default button the default while it has focus; turning that off on every
    // other button keeps Enter on the one marked default.
    if (row.defaultButton)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    return button;
}

QWidget *makeControl(QWidget *parent, const ControlRow &row, WindowStyle style)
{
    const QString name = fromUtf8(row.name);
    const QRect geometry = toQRect(row.geometry);
    const QString text = fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Button: {
        QPushButton *button =
            style == WindowStyle::Dialog ? makeDialogButton(parent, row) : makeButton(parent, name, text, geometry);
        if (!row.picture.empty()) {
            // The name "printer" gets a built-in icon and any other name is looked up as a picture
            // file; an iconSize of 0 leaves Qt's own icon size.
            button->setIcon(row.picture == "printer" ? printerIcon() : QIcon(picturePath(fromUtf8(row.picture))));
            if (row.iconSize)
                Zoomed::setIconSize(button, QSize(row.iconSize, row.iconSize));
        }
        return button;
    }
    case ControlKind::Frame: {
        QGroupBox *frame = makeFrame(parent, name, text, geometry);
        if (row.background) {
            // A frame with a background of its own is opaque: it hides what
            // lies under it (a frame placed over a picture).
            QPalette p = frame->palette();
            p.setColor(QPalette::Window, toQColor(*row.background));
            frame->setPalette(p);
            frame->setAutoFillBackground(true);
        }
        return frame;
    }
    case ControlKind::DisplayFrame:
        return makeDisplayFrame(parent, name, geometry);
    case ControlKind::DisplayBox: {
        DisplayBox *box = makeDisplayBox(parent, name, geometry, alignmentOf(row.align), row.multiLine);
        // A negative margin means the row sets none, so 0 is a real margin.
        if (row.margin >= 0)
            Zoomed::setMargin(box, row.margin);
        // Missing colours fall back to black text on grey.
        box->setColours(toQColor(row.foreground.value_or(Palette::Black)),
                        toQColor(row.background.value_or(Palette::Grey)));
        box->setText(text);
        return box;
    }
    case ControlKind::Picture:
        return createPicture(parent, fromUtf8(row.picture), name, row.geometry.x, row.geometry.y);
    case ControlKind::Label: {
        // A boxed label becomes an oscillogram frame: its text, alignment and colours are ignored,
        // and build skips its palette for the same reason.
        if (row.boxed)
            return makeOscillogramFrame(parent, geometry);
        auto *label = new QLabel(text, parent);
        label->setObjectName(name);
        Zoomed::setGeometry(label, geometry);
        // AlignTop keeps a short or wrapped text at the label's top edge instead of centring it
        // vertically.
        label->setAlignment(alignmentOf(row.align) | Qt::AlignTop);
        label->setWordWrap(row.multiLine);
        // PlainText keeps a text that looks like HTML from being rendered as markup.
        label->setTextFormat(Qt::PlainText);
        if (row.buttonFace) {
            label->setAutoFillBackground(true);
            label->setBackgroundRole(QPalette::Button);
        }
        return label;
    }
    case ControlKind::TextEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBar(new ZoomedScrollBar(Qt::Vertical, edit));
        edit->setObjectName(name);
        Zoomed::setGeometry(edit, geometry);
        // Read-only, but the user can scroll, select and copy.
        edit->setReadOnly(true);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // With the vertical bar always shown, the wrapping width stays the same whether or not the
        // text overflows.
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(row.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        if (row.tabStop)
            Zoomed::setTabStopDistance(edit, row.tabStop);
        if (row.foreground || row.background) {
            QPalette p = edit->palette();
            if (row.background)
                p.setColor(QPalette::Base, toQColor(*row.background));
            if (row.foreground)
                p.setColor(QPalette::Text, toQColor(*row.foreground));
            edit->setPalette(p);
        }
        edit->setPlainText(screenText(text));
        return edit;
    }
    // Timer rows are handled in build before this is called; reaching here, or an unlisted kind,
    // yields null, which build skips.
    case ControlKind::Timer:
        break;
    case ControlKind::LineEdit: {
        auto *edit = new QLineEdit(text, parent);
        edit->setObjectName(name);
        Zoomed::setGeometry(edit, geometry);
        if (row.maxLength)
            edit->setMaxLength(row.maxLength);
        return edit;
    }
    }
    return nullptr;
}

} // namespace

void build(QWidget *window, const WindowLayout &layout)
{
    for (const ControlRow &row : layout.controls) {
        QWidget *parent = row.parent.empty() ? window : window->findChild<QWidget *>(fromUtf8(row.parent));
        if (!parent)
            parent = window;
        if (row.kind == ControlKind::Timer) {
            auto *timer = new QTimer(parent);
            timer->setObjectName(fromUtf8(row.name));
            timer->setInterval(row.interval);
            continue;
        }
        QWidget *control = makeControl(parent, row, layout.style);
        if (!control)
            continue;
        if (hasFont(row.font))
            Zoomed::setFont(control, fontOf(row.font));
        if (!row.toolTip.empty())
            control->setToolTip(fromUtf8(row.toolTip));
        // Labels get the row's text colour here; without a foreground, the palette is set back
        // unchanged.
        if (row.kind == ControlKind::Label && !row.boxed) {
            QPalette p = control->palette();
            if (row.foreground)
                p.setColor(QPalette::WindowText, toQColor(*row.foreground));
            control->setPalette(p);
        }
        // Controls are hidden only when the row says so; the others show along with their parent.
        if (!row.visible)
            control->setVisible(false);
    }
}

void buildWindow(ToolWindow *window, const WindowLayout &layout)
{
    window->setBackground(toQColor(layout.background));
    build(window, layout);
    window->setCaption(fromUtf8(layout.caption));
}

} // namespace LayoutBuilder
