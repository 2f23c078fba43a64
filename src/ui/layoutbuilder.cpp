#include "layoutbuilder.h"

#include "controls.h"
#include "drawingsurface.h"
#include "fonts.h"
#include "picture.h"
#include "toolwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace LayoutBuilder {

QSize clientSize(const WindowLayout &layout) { return QSize(layout.width, layout.height); }

QRect toQRect(Rect rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QFont fontOf(const FontSpec &spec)
{
    switch (spec.face) {
    case FontFace::SansSerif:
        return Fonts::sansSerif(spec.points, spec.bold);
    case FontFace::Serif:
        return Fonts::serif(spec.points, spec.bold);
    case FontFace::WindowDefault:
        break;
    }
    QFont font = Fonts::windowDefault();
    font.setBold(spec.bold);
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

bool hasFont(const FontSpec &spec) { return spec.face != FontFace::WindowDefault || spec.bold; }

// A dialog's buttons keep the toolkit's look, and Enter presses its default
// button alone; the other windows' buttons wear the program's grey.
QPushButton *makeDialogButton(QWidget *parent, const ControlSpec &spec)
{
    auto *button = new QPushButton(fromUtf8(spec.text), parent);
    button->setObjectName(fromUtf8(spec.name));
    button->setGeometry(toQRect(spec.geometry));
    if (spec.defaultButton)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    return button;
}

QWidget *makeControl(QWidget *parent, const ControlSpec &spec, WindowStyle style)
{
    const QString name = fromUtf8(spec.name);
    const QRect geometry = toQRect(spec.geometry);
    const QString text = fromUtf8(spec.text);
    switch (spec.kind) {
    case ControlKind::Button: {
        QPushButton *button =
            style == WindowStyle::Dialog ? makeDialogButton(parent, spec) : makeButton(parent, name, text, geometry);
        if (!spec.picture.empty()) {
            button->setIcon(spec.picture == "printer" ? printerIcon() : QIcon(picturePath(fromUtf8(spec.picture))));
            if (spec.iconSize)
                button->setIconSize(QSize(spec.iconSize, spec.iconSize));
        }
        return button;
    }
    case ControlKind::Frame: {
        QGroupBox *frame = makeFrame(parent, name, text, geometry);
        if (spec.background) {
            // A frame with a background of its own is opaque: it hides what
            // lies under it (a frame placed over a picture).
            QPalette p = frame->palette();
            p.setColor(QPalette::Window, toQColor(*spec.background));
            frame->setPalette(p);
            frame->setAutoFillBackground(true);
        }
        return frame;
    }
    case ControlKind::DisplayFrame:
        return makeDisplayFrame(parent, name, geometry);
    case ControlKind::DisplayBox: {
        DisplayBox *box = makeDisplayBox(parent, name, geometry, alignmentOf(spec.align), spec.multiLine);
        if (spec.margin >= 0)
            box->setMargin(spec.margin);
        box->setColours(toQColor(spec.foreground.value_or(Palette::Black)),
                        toQColor(spec.background.value_or(Palette::Grey)));
        box->setText(text);
        return box;
    }
    case ControlKind::Picture:
        return createPicture(parent, fromUtf8(spec.picture), name, spec.geometry.x, spec.geometry.y);
    case ControlKind::Label: {
        if (spec.boxed)
            return makeOscillogramFrame(parent, geometry);
        auto *label = new QLabel(text, parent);
        label->setObjectName(name);
        label->setGeometry(geometry);
        label->setAlignment(alignmentOf(spec.align) | Qt::AlignTop);
        label->setWordWrap(spec.multiLine);
        label->setTextFormat(Qt::PlainText);
        if (spec.buttonFace) {
            label->setAutoFillBackground(true);
            label->setBackgroundRole(QPalette::Button);
        }
        return label;
    }
    case ControlKind::TextEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setObjectName(name);
        edit->setGeometry(geometry);
        // Read-only, but the user can scroll, select and copy.
        edit->setReadOnly(true);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(spec.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        if (spec.tabStop)
            edit->setTabStopDistance(spec.tabStop);
        if (spec.foreground || spec.background) {
            QPalette p = edit->palette();
            if (spec.background)
                p.setColor(QPalette::Base, toQColor(*spec.background));
            if (spec.foreground)
                p.setColor(QPalette::Text, toQColor(*spec.foreground));
            edit->setPalette(p);
        }
        edit->setPlainText(screenText(text));
        return edit;
    }
    case ControlKind::Timer:
        break;
    case ControlKind::LineEdit: {
        auto *edit = new QLineEdit(text, parent);
        edit->setObjectName(name);
        edit->setGeometry(geometry);
        if (spec.maxLength)
            edit->setMaxLength(spec.maxLength);
        return edit;
    }
    }
    return nullptr;
}

} // namespace

void build(QWidget *window, const WindowLayout &layout)
{
    for (const ControlSpec &spec : layout.controls) {
        QWidget *parent = spec.parent.empty() ? window : window->findChild<QWidget *>(fromUtf8(spec.parent));
        if (!parent)
            parent = window;
        if (spec.kind == ControlKind::Timer) {
            auto *timer = new QTimer(parent);
            timer->setObjectName(fromUtf8(spec.name));
            timer->setInterval(spec.interval);
            continue;
        }
        QWidget *control = makeControl(parent, spec, layout.style);
        if (!control)
            continue;
        if (hasFont(spec.font))
            control->setFont(fontOf(spec.font));
        if (!spec.toolTip.empty())
            control->setToolTip(fromUtf8(spec.toolTip));
        if (spec.kind == ControlKind::Label && !spec.boxed) {
            QPalette p = control->palette();
            if (spec.foreground)
                p.setColor(QPalette::WindowText, toQColor(*spec.foreground));
            control->setPalette(p);
        }
        if (!spec.visible)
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
