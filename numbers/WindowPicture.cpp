/*
 * Grabs a widget as an image, either for the clipboard or for a PNG file.
 */
#include "numbers/WindowPicture.h"

#include "platform/FileReplacement.h"
#include "platform/PlatformError.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace {
[[noreturn]] void cannotSave(const QString& path, const QString& reason)
{
    throw PlatformError(
        QStringLiteral("画像をファイル %1 に保存できません（%2）").arg(QDir::toNativeSeparators(path), reason).toStdString());
}
}  // namespace

QImage windowPicture(QWidget* window) { return window->grab().toImage(); }

void copyWindowPicture(QWidget* window) { QGuiApplication::clipboard()->setImage(windowPicture(window)); }

void saveWindowPicture(QWidget* window, const QString& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory first, so a failed encoding throws before the file at path is
    // touched.
    if (!windowPicture(window).save(&buffer, "PNG")) cannotSave(path, QStringLiteral("PNG にできませんでした"));
    try {
        replaceFileContent(path, png);
    } catch (const FileReplacementFailure& failure) {
        cannotSave(path, failure.reason);
    }
}
