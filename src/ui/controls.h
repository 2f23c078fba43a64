// Small factories for the controls of the windows: every control carries its
// name as objectName and takes its place in client coordinates.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// A text box the program writes and the user can neither edit nor focus: a
// text box inside a disabled, borderless frame. Texts keep their "\r\n" line
// breaks; text() gives them back as written.
class DisplayBox : public QLabel {
    Q_OBJECT
public:
    explicit DisplayBox(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }

    void setColours(QColor text, QColor background);

    // Brings the accessible name ("caption : value") and description up to
    // date; setText does it at every change.
    void refreshAccessibleText();

private:
    QString m_text;
};

// A scroll bar as thick as the toolkit makes it, times the zoom: its area
// makes room for it from its size hint.
class ZoomedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
    QSize sizeHint() const override;
};

// A borderless frame holding a display box: it clips the box and keeps input away.
QFrame *makeDisplayFrame(QWidget *parent, const QString &name, QRect geometry);
DisplayBox *makeDisplayBox(QWidget *frame, const QString &name, QRect geometry,
                           Qt::Alignment alignment, bool multiLine);

// The "+" and "-" buttons among them repeat while held (steprepeat.h).
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry);
// The "-" and "+" buttons of the setting frames, in bold 18-point type.
QPushButton *makeStepButton(QWidget *parent, const QString &name, const QString &caption, QPoint at);
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, QRect geometry);

// A setting frame of the study windows: a frame with "-" and "+" buttons at
// (8, 24) and (80, 24) and, between them, a white display box in its own
// display frame at (32, 24), 49 x 25.
struct SettingFrame {
    QGroupBox *frame = nullptr;
    QPushButton *minus = nullptr;
    QPushButton *plus = nullptr;
    DisplayBox *box = nullptr;
};

struct SettingFrameNames {
    const char *frame;
    const char *minus;
    const char *plus;
    const char *displayFrame;
    const char *box;
};

SettingFrame makeSettingFrame(QWidget *parent, const SettingFrameNames &names, const QString &caption,
                              QRect geometry, const QString &toolTip);
// The two setting frames the rectifier, chopper and controller windows share:
// the step frame "FrameBond" ("Bonds de : ") at (176, 8), and "FrameRetard"
// at (176, 72) below it, both 113 x 57 and visible.
SettingFrame makeBondFrame(QWidget *parent, const QString &toolTip);
SettingFrame makeRetardFrame(QWidget *parent, const QString &caption, const QString &toolTip);

// The commentary: "TextCommentaire", purple on grey, centred, holding " \r\n",
// in its display frame "Frame5".
DisplayBox *makeCommentaryBox(QWidget *parent, QRect frameGeometry, QRect boxGeometry);

// "Frame1", the frame of the schematics, captioned and described "Schéma du
// montage".
QGroupBox *makeSchematicFrame(QWidget *parent, QRect geometry);

// The formula of the mean output voltage: "TextValeur", black on grey, in its
// display frame "Frame2" inside the frame "Frame7" ("Valeur moyenne de la
// tension").
DisplayBox *makeMeanVoltageBox(QWidget *parent, QRect frameGeometry, QRect boxGeometry);

// "Label1": the box framing the oscillograms, see-through and stacked below
// every other control.
QLabel *makeOscillogramFrame(QWidget *parent, QRect geometry);

// "\r\n" line breaks as the screen wants them.
QString screenText(const QString &text);
