/*
 * Builds the JSON state of a window. A window run by the engine is handed whole to the engine's
 * writer; any other window is described here from its Qt children. Named child widgets that are
 * not windows of their own become controls with kind, visibility, enabled state, text, geometry
 * and extras by type, and named timers give their activity and interval. Settings always hold Pi
 * and Saisie, plus a study window's shared state.
 */
#include "windowdescription.h"

#include "engine/drawingops.h"
#include "engine/jsonwriter.h"
#include "engine/windowstate.h"

#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "ui/studyface.h"
#include "ui/studywindow.h"
#include "ui/controls.h"
#include "ui/picture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// A Qt text as the engine's writer takes it.
std::string utf8(const QString &text) { return text.toStdString(); }

// The simulation slots of a study window, which are its own; Pi and Saisie
// are the program's. A window that is not a study has those two alone.
std::string settingsOf(QWidget *window)
{
    // Pi and Saisie are added before the study test, so a window that is not a StudyWindow gets
    // exactly these two keys.
    Json::Object settings;
    settings.add("Pi", Json::number(EP.Pi)).add("Saisie", Json::string(EP.Saisie));
    const auto *study = qobject_cast<StudyWindow *>(window);
    if (!study)
        return settings.text();
    const SharedState &s = study->state();
    settings.add("AnglePixel", Json::number(s.AnglePixel))
        .add("Reglage", Json::number(s.Reglage))
        .add("Bond", Json::number(s.Bond))
        .add("DecalageTrain", Json::number(s.DecalageTrain))
        .add("OrigineX", Json::number(s.OrigineX))
        .add("MotifTrain", Json::string(s.MotifTrain))
        .add("Ordonnee1", Json::number(s.Ordonnee1))
        .add("Ordonnee2", Json::number(s.Ordonnee2))
        .add("Couleur1", jsonColour(s.Couleur1))
        .add("Couleur2", jsonColour(s.Couleur2))
        .add("Couleur3", jsonColour(s.Couleur3))
        .add("SensRotation", Json::boolean(s.SensRotation))
        .add("AmplitudeTension", Json::number(s.AmplitudeTension))
        .add("AmplitudeCourant", Json::number(s.AmplitudeCourant));
    return settings.text();
}

bool isNamed(const QObject *object)
{
    const QString name = object->objectName();
    // Skips unnamed objects and Qt's internal children, whose names start with "qt_", so only
    // objects the program named are described.
    return !name.isEmpty() && !name.startsWith("qt_");
}

// The kind of a control, in the words of the program's forms, and its text.
struct Described {
    const char *kind;
    QString text;
    // When false, the "text" key is left out of the control's object rather than written empty.
    bool hasText = true;
};

// Tests run from specific to general: QLabel, QPlainTextEdit and QTextEdit are QFrames, so they
// must be tested before the QFrame fallback, which would otherwise report them as frames without
// text.
Described describe(QWidget *control)
{
    if (auto *box = qobject_cast<DisplayBox *>(control))
        return {"displayBox", box->text()};
    if (qobject_cast<Picture *>(control))
        return {"picture", {}, false};
    if (auto *button = qobject_cast<QPushButton *>(control))
        return {"button", button->text()};
    if (auto *check = qobject_cast<QCheckBox *>(control))
        return {"checkBox", check->text()};
    if (auto *option = qobject_cast<QRadioButton *>(control))
        return {"optionButton", option->text()};
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return {"frame", frame->title()};
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return {"textBox", edit->text()};
    if (auto *edit = qobject_cast<QPlainTextEdit *>(control))
        return {"textBox", edit->toPlainText()};
    if (auto *edit = qobject_cast<QTextEdit *>(control))
        return {"textBox", edit->toPlainText()};
    if (auto *label = qobject_cast<QLabel *>(control))
        return {"label", label->text()};
    if (qobject_cast<QAbstractSlider *>(control))
        return {"scrollBar", {}, false};
    if (qobject_cast<QFrame *>(control))
        return {"frame", {}, false};
    return {"widget", {}, false};
}

std::string control(QWidget *window, QWidget *widget)
{
    const Described described = describe(widget);
    // mapTo gives the top-left corner in the window's coordinates, so a control inside a frame is
    // placed relative to the window, not to its parent.
    const QRect geometry(widget->mapTo(window, QPoint(0, 0)), widget->size());
    Json::Object object;
    object.add("name", Json::string(utf8(widget->objectName())))
        .add("kind", Json::string(described.kind))
        .add("visible", Json::boolean(widget->isVisibleTo(window)))
        .add("enabled", Json::boolean(widget->isEnabledTo(window)));
    if (described.hasText)
        object.add("text", Json::string(utf8(described.text)));
    if (auto *picture = qobject_cast<Picture *>(widget))
        object.add("picture", Json::string(utf8(picture->key())));
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        object.add("value", Json::number(slider->value()));
    if (!widget->toolTip().isEmpty())
        object.add("toolTip", Json::string(utf8(widget->toolTip())));
    // Written as the array [x, y, width, height].
    object.add("geometry", Json::Array()
                               .add(Json::number(geometry.x()))
                               .add(Json::number(geometry.y()))
                               .add(Json::number(geometry.width()))
                               .add(Json::number(geometry.height()))
                               .text());
    return object.text();
}

std::string timer(QTimer *timer)
{
    // "active" tells whether the timer is running at the moment of export; "interval" is in
    // milliseconds.
    return Json::Object()
        .add("name", Json::string(utf8(timer->objectName())))
        .add("kind", Json::string("timer"))
        .add("active", Json::boolean(timer->isActive()))
        .add("interval", Json::number(timer->interval()))
        .text();
}

} // namespace

QByteArray windowState(QWidget *window)
{
    // A window whose behaviour is the engine's is written by the engine's
    // writer, the one the browser page uses too.
    if (const auto *face = qobject_cast<const StudyFace *>(window))
        return QByteArray::fromStdString(windowStateJson(face->study()));

    QList<std::string> controls;
    // findChildren searches recursively, so controls nested in frames are listed flat beside the
    // others; widgets that are windows of their own are skipped.
    for (QObject *child : window->findChildren<QObject *>()) {
        if (!isNamed(child))
            continue;
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
            controls.append(control(window, widget));
        else if (auto *t = qobject_cast<QTimer *>(child))
            controls.append(timer(t));
    }

    // The outer object is assembled by hand to fix its layout: one key a line, and one control a
    // line indented four spaces.
    std::string out = "{\n";
    out += "  \"window\": " + Json::string(utf8(window->objectName())) + ",\n";
    out += "  \"caption\": " + Json::string(utf8(window->windowTitle())) + ",\n";
    out += "  \"settings\": " + settingsOf(window) + ",\n";
    out += "  \"controls\": [";
    for (qsizetype i = 0; i < controls.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + controls.at(i);
    // An empty list closes as "[]" on the same line.
    out += controls.isEmpty() ? "]\n" : "\n  ]\n";
    out += "}\n";
    return QByteArray::fromStdString(out);
}
