/*
 * Gives screen readers names and descriptions for the study windows' controls through Qt
 * accessibility. describeControls walks a window's children and stores on each button and frame a
 * name and description taken from the tables below, filled with the enclosing frame's caption and
 * the tooltips, and has each display box refresh its own. Pictures and the oscillogram area
 * instead get interfaces from a factory that install registers once; these compute their text at
 * each query, from the picture key or from what the window has drawn. drawingChanged queues a name
 * change so a reader rereads the oscillograms after a redraw.
 */
#include "accessibility.h"

#include "controls.h"
#include "picture.h"
#include "toolwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// What the buttons of the study windows do, by their names. In the texts, %1
// is the caption of the button's frame and %2 the button's tooltip.
struct ButtonText {
    const char *name;
    // Both texts are UTF-8 patterns for fill; a name that still ends in ": " after filling is
    // passed over by buttonName.
    const char *accessibleName;
    const char *description;
};

// Looked up by exact object name; BPPlus and BPPlusCouple share a name pattern but differ in
// description, and only Calcul's description uses the tooltip.
const ButtonText buttonTexts[] = {
    {"BPPlus", "Augmenter : %1", "Augmente le réglage « %1 », puis redessine les oscillogrammes"},
    {"BPMoins", "Diminuer : %1", "Diminue le réglage « %1 », puis redessine les oscillogrammes"},
    {"BPPlusBond", "Augmenter les bonds",
     "Augmente la valeur des bonds : le pas dont les boutons plus et moins changent le réglage"},
    {"BPMoinsBond", "Diminuer les bonds",
     "Diminue la valeur des bonds : le pas dont les boutons plus et moins changent le réglage"},
    {"BPPlusCouple", "Augmenter : %1", "Augmente le couple résistant du moteur, puis redessine les oscillogrammes"},
    {"BPMoinsCouple", "Diminuer : %1", "Diminue le couple résistant du moteur, puis redessine les oscillogrammes"},
    {"Sens", "Sens de rotation", "Inverse le sens de rotation du moteur, puis redessine les oscillogrammes"},
    {"Freinage", "Freinage", "Met le hacheur en service : le moteur freine jusqu'à l'arrêt"},
    {"Recommencer", "Recommencer", "Recommence le cycle de freinage : le moteur tourne de nouveau"},
    {"Calcul", "Calcul", "%2 : demande les valeurs, puis donne le résultat"},
    {"Imprimer", "Imprimer", "Imprime la fenêtre sur l'imprimante par défaut"},
};

// What the stored pictures show, by their keys.
const struct {
    // Compared with Picture::key(); the three three-phase formula keys share one description.
    const char *key;
    const char *description;
} pictureTexts[] = {
    {"schematic-pd2-diode", "Pont monophasé à quatre diodes alimentant la charge"},
    {"schematic-pd2-symmetric", "Pont monophasé mixte symétrique : deux thyristors et deux diodes"},
    {"schematic-pd2-asymmetric", "Pont monophasé mixte asymétrique : deux thyristors et deux diodes"},
    {"schematic-pd2-thyristor", "Pont monophasé à quatre thyristors, la charge en récepteur"},
    {"schematic-pd2-thyristor-generator", "Pont monophasé à quatre thyristors, la charge en générateur"},
    {"schematic-p3-diode", "Redresseur triphasé simple alternance à trois diodes"},
    {"schematic-p3-thyristor", "Redresseur triphasé simple alternance à trois thyristors, la charge en récepteur"},
    {"schematic-p3-thyristor-generator",
     "Redresseur triphasé simple alternance à trois thyristors, la charge en générateur"},
    {"schematic-pd3-diode", "Pont triphasé à six diodes"},
    {"schematic-pd3-mixed", "Pont triphasé mixte : trois thyristors et trois diodes"},
    {"schematic-pd3-thyristor", "Pont triphasé à six thyristors, la charge en récepteur"},
    {"schematic-pd3-thyristor-generator", "Pont triphasé à six thyristors, la charge en générateur"},
    {"schematic-ac-controller-single-phase", "Gradateur monophasé : deux thyristors tête-bêche et la charge"},
    {"schematic-ac-controller-three-phase", "Gradateur triphasé : trois paires de thyristors tête-bêche"},
    {"schematic-cycloconverter", "Cycloconvertisseur monophasé"},
    {"schematic-chopper-series", "Hacheur série (dévolteur) alimentant un moteur à courant continu"},
    {"schematic-chopper-parallel", "Hacheur parallèle (survolteur) : le moteur freine en renvoyant son énergie"},
    {"schematic-chopper-reversible", "Hacheur réversible alimentant un moteur à courant continu"},
    {"schematic-inverter-pwm", "Onduleur à modulation de largeur d'impulsion alimentant un moteur triphasé"},
    {"schematic-inverter-voltage", "Onduleur de tension alimentant un moteur triphasé"},
    {"schematic-inverter-current", "Onduleur de courant alimentant un moteur triphasé"},
    {"formula-ac-single-phase", "Formule de la valeur efficace de la tension du gradateur monophasé"},
    {"formula-ac-three-phase-0", "Formule de la valeur efficace de la tension du gradateur triphasé"},
    {"formula-ac-three-phase-1", "Formule de la valeur efficace de la tension du gradateur triphasé"},
    {"formula-ac-three-phase-2", "Formule de la valeur efficace de la tension du gradateur triphasé"},
    {"splash-drive-cabinets", "Photographie d'armoires de variateurs de vitesse"},
    {"logo", "Logo de Kestrava"},
    {"main-power-semiconductors", "Photographie de composants de l'électronique de puissance"},
};

// Linear scan, first match; nullptr when the name has no row, and the callers then fall back to
// the caption and tooltips.
const ButtonText *findButtonText(const QString &name)
{
    for (const ButtonText &text : buttonTexts)
        if (name == QLatin1String(text.name))
            return &text;
    return nullptr;
}

// The frame a control sits in, below its window.
const QGroupBox *enclosingFrame(const QWidget *control)
{
    // Climbs the parents up to, but not into, the window, so the nearest group box inside the same
    // window wins; nullptr when there is none.
    for (const QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            return frame;
    return nullptr;
}

// "Bonds de : " reads "Bonds de".
QString spokenCaption(const QString &caption)
{
    // simplified also squeezes inner runs of blanks; the loop drops any number of trailing colons,
    // e.g. "Retard : :" becomes "Retard".
    QString text = caption.simplified();
    while (text.endsWith(':'))
        text = text.chopped(1).trimmed();
    return text;
}

QString frameCaption(const QWidget *control)
{
    const QGroupBox *frame = enclosingFrame(control);
    return frame ? spokenCaption(frame->title()) : QString();
}

// A text as one line: "\r\n" line breaks read as blanks.
QString spokenText(const QString &text) { return QString(text).replace("\r\n", " ").simplified(); }

// E.g. Calcul with the tooltip "Valeur moyenne\r\nde Uc" gives "Valeur moyenne de Uc : demande les
// valeurs, puis donne le résultat".
QString fill(const char *pattern, const QWidget *control)
{
    // Not arg(): a text may use either, both or neither of %1 and %2.
    return QString::fromUtf8(pattern)
        .replace("%1", frameCaption(control))
        .replace("%2", spokenText(control->toolTip()));
}

QString pictureDescription(const QString &key)
{
    for (const auto &text : pictureTexts)
        if (key == QLatin1String(text.key))
            return QString::fromUtf8(text.description);
    // Empty when the key has no row, so the caller falls back to other text.
    return {};
}

bool isOscillogramArea(const QWidget *widget)
{
    // Only a widget named Label1 whose direct parent is a ToolWindow counts, so a Label1 elsewhere
    // keeps Qt's own interface.
    return widget->objectName() == QLatin1String("Label1") && widget->parentWidget()
        && qobject_cast<const ToolWindow *>(widget->parentWidget());
}

// A picture: an image whose name is its tooltip (or its frame's caption) and
// whose description tells what its artwork shows.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(Picture *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    // The name goes, in order, to an explicitly set accessible name, the tooltip on one line, the
    // frame caption, then the table's description; the description is the table's only when none
    // was set. Every other role is left to the base class.
    QString text(QAccessible::Text t) const override
    {
        const auto *picture = static_cast<const Picture *>(widget());
        const QString description = pictureDescription(picture->key());
        if (t == QAccessible::Name) {
            if (!picture->accessibleName().isEmpty())
                return picture->accessibleName();
            if (!picture->toolTip().isEmpty())
                return spokenText(picture->toolTip());
            const QString caption = frameCaption(picture);
            return caption.isEmpty() ? description : caption;
        }
        if (t == QAccessible::Description && picture->accessibleDescription().isEmpty())
            return description;
        return QAccessibleWidget::text(t);
    }
};

// The framed oscillogram area of a study window: it reads what is drawn in
// it now, and the study's title as its description.
class AccessibleOscillograms : public QAccessibleWidget {
public:
    explicit AccessibleOscillograms(QWidget *area)
        : QAccessibleWidget(area, QAccessible::Graphic)
    {
    }

    // Recomputed at each query, so the name follows the latest drawing; the description is the
    // window title on one line.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Accessibility::oscillogramsName(widget()->window());
        if (t == QAccessible::Description)
            return widget()->window()->windowTitle().simplified();
        return QAccessibleWidget::text(t);
    }
};

// Handed queried objects with a class name; any other object gets nullptr, which leaves Qt to its
// own interfaces. Qt takes ownership of what is returned.
QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("Picture"))
        return new AccessiblePicture(static_cast<Picture *>(widget));
    if (className == QLatin1String("QLabel") && isOscillogramArea(widget))
        return new AccessibleOscillograms(widget);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    // A local static initialised by a lambda: the factory is installed on the first call only,
    // however many windows call install.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// The table's pattern wins unless it leaves a trailing ": ", which happens when no frame caption
// filled %1. A bare "+" or "-" caption then gets the same wording; otherwise the caption without
// '&' mnemonics, and last the tooltip. E.g. BPPlus in a frame titled "Retard :" reads "Augmenter :
// Retard".
QString buttonName(const QWidget *button)
{
    const auto *b = qobject_cast<const QAbstractButton *>(button);
    const QString caption = b ? spokenText(QString(b->text()).remove('&')) : QString();
    if (const ButtonText *text = findButtonText(button->objectName())) {
        const QString name = fill(text->accessibleName, button);
        if (!name.endsWith(": "))
            return name;
    }
    if (caption == "+")
        return QStringLiteral("Augmenter : %1").arg(frameCaption(button));
    if (caption == "-")
        return QStringLiteral("Diminuer : %1").arg(frameCaption(button));
    if (!caption.isEmpty())
        return caption;
    return spokenText(button->toolTip());
}

QString buttonDescription(const QWidget *button)
{
    if (const ButtonText *text = findButtonText(button->objectName())) {
        // A pattern that needs the tooltip, on a button without one, gives way to the frame's
        // tooltip rather than a sentence with a gap.
        if (QString::fromUtf8(text->description).contains("%2") && button->toolTip().isEmpty())
            return spokenText(enclosingFrame(button) ? enclosingFrame(button)->toolTip() : QString());
        return fill(text->description, button);
    }
    // No row: the button's own tooltip, then its frame's, else empty.
    if (!button->toolTip().isEmpty())
        return spokenText(button->toolTip());
    const QGroupBox *frame = enclosingFrame(button);
    return frame ? spokenText(frame->toolTip()) : QString();
}

// The label comes from the frame caption, else the tooltip, else "Commentaire" for the comment
// box; it is joined with the value, e.g. "Retard : 60", or either stands alone when the other is
// empty.
QString displayBoxName(const DisplayBox *box)
{
    QString label = frameCaption(box);
    if (label.isEmpty())
        label = spokenText(box->toolTip());
    if (label.isEmpty() && box->objectName() == QLatin1String("TextCommentaire"))
        label = QStringLiteral("Commentaire");
    const QString value = spokenText(box->text());
    if (label.isEmpty())
        return value;
    return value.isEmpty() ? label : label + " : " + value;
}

QString displayBoxDescription(const DisplayBox *box)
{
    // A frame tooltip that is not empty takes precedence over the box's own.
    if (const QGroupBox *frame = enclosingFrame(box); frame && !frame->toolTip().isEmpty())
        return spokenText(frame->toolTip());
    return spokenText(box->toolTip());
}

QString oscillogramsName(const QWidget *window)
{
    // Text drawn on the ToolWindow's surface comes first, in drawing order, each label once; a
    // window of another class gives none.
    QStringList parts;
    if (const auto *tool = qobject_cast<const ToolWindow *>(window)) {
        for (const DrawOp &op : tool->surface().operations()) {
            if (op.kind != DrawOp::Kind::Text)
                continue;
            const QString label = spokenText(QString::fromStdString(op.text));
            if (!label.isEmpty() && !parts.contains(label))
                parts << label;
        }
    }
    // The setting on screen: the one-line boxes of the setting frames, but
    // the step of the +/- buttons.
    for (const DisplayBox *box : window->findChildren<DisplayBox *>()) {
        const QGroupBox *frame = enclosingFrame(box);
        const QString value = spokenText(box->text());
        // Skipped: boxes in no frame or in FrameBond, word-wrapping boxes, empty values and boxes
        // hidden within the window.
        if (!frame || frame->objectName() == QLatin1String("FrameBond") || box->wordWrap() || value.isEmpty()
            || !box->isVisibleTo(window))
            continue;
        // A value holding '=' already names itself; another gets its frame's caption, e.g. "Retard
        // : 60". These are not deduplicated.
        parts << (value.contains('=') ? value : spokenCaption(frame->title()) + " : " + value);
    }
    const QWidget *area = window->findChild<QWidget *>("Label1", Qt::FindDirectChildrenOnly);
    QString label = area ? spokenText(area->toolTip()) : QString();
    if (label.isEmpty())
        label = QStringLiteral("Oscillogrammes");
    // E.g. with no tooltip on Label1: "Oscillogrammes : Uc, Retard : 60"; with no parts, the label
    // alone.
    return parts.isEmpty() ? label : label + " : " + parts.join(", ");
}

void describeControls(QWidget *window)
{
    // Installs the factory first, so pictures and oscillograms have their interfaces before a
    // reader asks.
    install();
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Display boxes recompute on each call since their text changes; buttons and frames keep
        // any name or description already set, so a later call does not overwrite them.
        if (auto *box = qobject_cast<DisplayBox *>(control)) {
            box->refreshAccessibleText();
        } else if (qobject_cast<QAbstractButton *>(control)) {
            if (control->accessibleName().isEmpty())
                control->setAccessibleName(buttonName(control));
            if (control->accessibleDescription().isEmpty())
                control->setAccessibleDescription(buttonDescription(control));
        } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
            if (frame->accessibleName().isEmpty() && !spokenCaption(frame->title()).isEmpty())
                frame->setAccessibleName(spokenCaption(frame->title()));
        } else if (qobject_cast<QPlainTextEdit *>(control) && control->accessibleName().isEmpty()) {
            // A plain text edit without a name is named after its window's title.
            control->setAccessibleName(spokenText(window->windowTitle()));
        }
    }
}

void drawingChanged(QWidget *window)
{
    // Nothing to do while no assistive technology is active.
    if (!window || !QAccessible::isActive())
        return;
    // Only windows with a Label1 oscillogram area send the event.
    QWidget *area = window->findChild<QWidget *>("Label1", Qt::FindDirectChildrenOnly);
    if (!area || !isOscillogramArea(area))
        return;
    // After the drawing routine has finished: the name is read when the event goes out.
    QMetaObject::invokeMethod(
        area,
        [area] {
            // Queued with area as the context object, so it does not run if the area is gone by
            // then; readers then query the name afresh.
            QAccessibleEvent event(area, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace Accessibility
