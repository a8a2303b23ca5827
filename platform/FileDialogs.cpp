/*
 * Turns the windows' "description|patterns" filters into Qt file dialogs. qtNameFilters rewrites
 * each pair for Qt with patterns of any case. run builds Qt's own dialog from the stored title,
 * filter and file name, may add a picture preview, and stores the chosen name so the next run
 * starts there. The picture dialogs build their filter from the formats QImageReader lists.
 */
#include "platform/FileDialogs.h"

#include "platform/PicturePreview.h"

#include <QGridLayout>
#include <QImageReader>
#include <QSplitter>

#include <utility>

namespace {
// Every picture type Qt reads here, as the save dialog's list: all of them first, then each.
QString allPictureTypesFilter()
{
    QStringList patterns;
    QString entries;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(format);
        patterns << pattern;
        // Each format adds its own pair; format png gives "|PNG (*.png)|*.png", so each entry
        // begins with a bar and follows the all-types pair directly.
        entries += QStringLiteral("|%1 (%2)|%2").arg(QString::fromLatin1(format).toUpper(), pattern);
    }
    const QString all = patterns.join(QLatin1Char(';'));
    return QStringLiteral("すべての画像 (%1)|%1").arg(all) + entries;
}

// Puts a preview of the current file to the right of the dialog's file list, from its top row
// down to the list's bottom, and keeps it following the current file.
void attachPreview(QFileDialog& dialog, const QString& shownFirst)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* files = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    const int filesAt = grid && files ? grid->indexOf(files) : -1;
    // Without a grid layout or a splitter named "splitter", the dialog is shown with no preview.
    if (filesAt < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(filesAt, &row, &column, &rows, &columns);
    auto* preview = new PicturePreview(&dialog);
    // The preview spans rows 0 to the last row of the file list (row + rows), in a new column
    // after the existing ones.
    grid->addWidget(preview, 0, grid->columnCount(), row + rows, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::showFile);
    preview->showFile(shownFirst);
}
}  // namespace

QString anyCasePattern(const QString& pattern)
{
    QString result;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // A character with no case, such as '*' or '.', passes unchanged; a letter becomes a
        // bracket of its lower and upper forms.
        if (lower == upper)
            result += c;
        else
            result += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return result;
}

FileDialog::FileDialog(QWidget* owner, QFileDialog::AcceptMode mode, QString filter, Preview preview)
    : owner_(owner), mode_(mode), preview_(preview), filter_(std::move(filter))
{
}

QStringList FileDialog::qtNameFilters() const
{
    QStringList filters;
    const QStringList parts = filter_.split(QLatin1Char('|'));
    // Parts come in description and patterns pairs; a trailing description with no patterns is
    // dropped, and "A|*.x;*.Y" gives "A (*.[xX] *.[yY])".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << anyCasePattern(pattern.trimmed());
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

bool FileDialog::run()
{
    QFileDialog dialog(owner_, title_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list shows each description as the window wrote it, not the patterns behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode_);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtNameFilters());
    if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
    if (preview_ == Preview::Picture) attachPreview(dialog, fileName_);
    // A cancelled dialog, or one accepted with no file, leaves fileName_ as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

OpenPictureDialog::OpenPictureDialog(QWidget* owner)
    : FileDialog(owner, QFileDialog::AcceptOpen, allPictureTypesFilter())
{
}

SavePictureDialog::SavePictureDialog(QWidget* owner)
    : FileDialog(owner, QFileDialog::AcceptSave, allPictureTypesFilter())
{
}

OpenSoundDialog::OpenSoundDialog(QWidget* owner)
    : FileDialog(owner, QFileDialog::AcceptOpen,
                 QStringLiteral("音のファイル（WAV、FLAC、Ogg、MP3、AIFF）|"
                                "*.wav;*.flac;*.ogg;*.oga;*.opus;*.mp3;*.aif;*.aiff;*.aifc|すべてのファイル|*"),
                 Preview::None)
{
}

SaveSoundDialog::SaveSoundDialog(QWidget* owner)
    : FileDialog(owner, QFileDialog::AcceptSave, QStringLiteral("WAV ファイル|*.wav"), Preview::None)
{
}
