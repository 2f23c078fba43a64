#include "ui/takeaway.h"

#include "ui/printedpage.h"
#include "ui/windowpictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace TakeAway {

namespace {

const char *const FolderKey = "takeaway/folder";

struct FileType {
    Format format;
    const char *extension;
    const char *filter;
};

const FileType FileTypes[] = {
    {Format::Png, "png", "Image PNG (*.png)"},
    {Format::Svg, "svg", "Image vectorielle SVG (*.svg)"},
    {Format::Pdf, "pdf", "Document PDF (*.pdf)"},
};

FileChooser &chooser()
{
    static FileChooser replaced;
    return replaced;
}

QString desktopChooser(QWidget *parent, const QString &caption, const QString &start, const QStringList &filters,
                       QString *chosenFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, start, filters.join(";;"), chosenFilter);
}

QByteArray render(QWidget *page, Format format)
{
    switch (format) {
    case Format::Png:
        return pngPicture(page, PngScale, true);
    case Format::Svg:
        return svgPicture(page);
    case Format::Pdf:
        return pdfPicture(page);
    }
    return {};
}

// A file name from the window's caption: what the study is, without the
// characters a file name cannot hold.
QString proposedName(QWidget *window, const char *extension)
{
    QString name = window->windowTitle().simplified();
    name.replace('/', '-');
    if (name.isEmpty())
        name = window->objectName();
    return name + '.' + QLatin1String(extension);
}

void copyImage(QWidget *window)
{
    QMimeData *data = clipboardData(window);
    if (data->formats().isEmpty()) {
        delete data;
        return;
    }
    QApplication::clipboard()->setMimeData(data);
}

void saveImage(QWidget *window)
{
    QStringList filters;
    for (const FileType &type : FileTypes)
        filters.append(QString::fromUtf8(type.filter));
    QString filter = filters.first();
    const QString start = QDir(lastFolder()).filePath(proposedName(window, "png"));
    const FileChooser ask = chooser() ? chooser() : FileChooser(desktopChooser);
    QString path = ask(window, QStringLiteral("Enregistrer l'image"), start, filters, &filter);
    if (path.isEmpty())
        return;
    // A name without an extension takes the chosen type's.
    if (QFileInfo(path).suffix().isEmpty())
        for (const FileType &type : FileTypes)
            if (filter == QString::fromUtf8(type.filter))
                path += '.' + QLatin1String(type.extension);
    QSettings().setValue(FolderKey, QFileInfo(path).absolutePath());
    QString reason;
    if (!saveFigure(window, path, &reason))
        QMessageBox::warning(window, QStringLiteral("Enregistrer l'image"),
                             QStringLiteral("L'image n'a pas pu être enregistrée dans « %1 » :\n%2")
                                 .arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

QByteArray figure(QWidget *window, Format format)
{
    QByteArray bytes;
    try {
        capturePrintedPage(window, [&](QWidget *page) { bytes = render(page, format); });
    } catch (const CannotPrint &) {
        bytes = format == Format::Png ? pngPicture(window, PngScale, false) : render(window, format);
    }
    return bytes;
}

QMimeData *clipboardData(QWidget *window)
{
    auto *data = new QMimeData;
    const QByteArray png = figure(window, Format::Png);
    const QByteArray svg = figure(window, Format::Svg);
    if (!png.isEmpty()) {
        data->setData(QStringLiteral("image/png"), png);
        data->setImageData(QImage::fromData(png, "PNG"));
    }
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    return data;
}

Format formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FileType &type : FileTypes)
        if (suffix == QLatin1String(type.extension))
            return type.format;
    return Format::Png;
}

bool saveFigure(QWidget *window, const QString &path, QString *reason)
{
    const QByteArray bytes = figure(window, formatOf(path));
    if (bytes.isEmpty()) {
        *reason = QStringLiteral("l'image n'a pas pu être dessinée.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

void setFileChooser(FileChooser replacement) { chooser() = std::move(replacement); }

QString lastFolder()
{
    const QString folder = QSettings().value(FolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QList<QAction *> addActions(QWidget *window)
{
    auto *copy = new QAction(QStringLiteral("Copier l'image"), window);
    copy->setObjectName(QStringLiteral("CopierImage"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, window, [window] { copyImage(window); });

    auto *save = new QAction(QStringLiteral("Enregistrer l'image…"), window);
    save->setObjectName(QStringLiteral("EnregistrerImage"));
    QObject::connect(save, &QAction::triggered, window, [window] { saveImage(window); });

    // In the window, so that the shortcut works without a menu open.
    window->addAction(copy);
    window->addAction(save);
    return {copy, save};
}

} // namespace TakeAway
