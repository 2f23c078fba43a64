// What a study window gives away for a course document: its figure on the
// clipboard or in a PNG, SVG or PDF file, and its curves as CSV.
//
// The figure is the window as printing puts it on paper, made by the same
// code as kestrava-export's (capturePrintedPage and windowpictures): a copied
// or saved figure equals the exporter's for the same window. While the window
// cannot print (Imprimer hidden during the chopper's braking) the figure is
// the window as it is on screen, as the exporter's --whole-window.
//
// The entries are in each study window's oscillogram menu (so that each
// window copies itself), beside its measurements; Ctrl+C copies. The file
// dialog is the desktop's own; a test replaces it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;
class StudyFace;

namespace TakeAway {

enum class Format { Png, Svg, Pdf };

// The scale of a copied or saved PNG: twice the window, with smooth lines,
// sharp in a document.
constexpr double PngScale = 2.0;

// The figure's bytes; empty when it could not be drawn.
QByteArray figure(QWidget *window, Format format);

// The figure as the clipboard takes it: PNG at twice the window's size (also
// as an image for programs that read only that), and SVG.
QMimeData *clipboardData(QWidget *window);

// The format a file name asks for by its extension; Png for none.
Format formatOf(const QString &path);

// Writes the figure to `path` in the format its extension names. False, with
// the reason, when it could not be written; an old file stays as it was.
bool saveFigure(QWidget *window, const QString &path, QString *reason);

// Asks where to save a file: caption, starting path, filters ("Image PNG
// (*.png)"), and the chosen filter (in: proposed, out: chosen). Empty when
// cancelled.
using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &start,
                                          const QStringList &filters, QString *chosenFilter)>;
// Replaces the desktop's dialog (nullptr gives it back).
void setFileChooser(FileChooser chooser);

// The folder the last file was saved in (remembered across starts), and the
// home folder before any.
QString lastFolder();

// The study's model sampled over one period (kestrava-export's --samples);
// empty for a study without a model.
QByteArray curves(const StudyFace &study);

// Adds the take-away entries to the study window's oscillogram menu, named
// CopierImage (with Ctrl+C), EnregistrerImage and EnregistrerCourbes.
void offerFrom(StudyFace &study);

} // namespace TakeAway
