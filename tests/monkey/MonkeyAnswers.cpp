/*
 * Answers each modal dialog it is handed, choosing with the shared MonkeyRandom and logging every
 * step to MonkeyLog twice: record keeps the step in order, count tallies it by kind. The dialog is
 * tested against PixenForm, ErrorBox, FileDialog and ColorDialog in that order, and the first
 * match decides. A form gets no answer, an error box is always confirmed, and file and colour
 * dialogs are sometimes cancelled and otherwise filled from MonkeyFiles or a random colour. Any
 * other type is noted in unanswerable and refused.
 */
#include "MonkeyAnswers.h"

#include "platform/ColorDialog.h"
#include "platform/ErrorBox.h"
#include "platform/FileDialogs.h"
#include "platform/PixenForm.h"

#include <QRegularExpression>

#include <array>
#include <typeinfo>

namespace {
// The colours a pupil is likely to pick besides any other: the corners of the colour cube.
constexpr std::array<ColorValue, 8> kCubeCorners{0x000000, 0x0000FF, 0x00FF00, 0xFF0000,
                                                 0x00FFFF, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
}  // namespace

// Keeps references, not copies, so the random source, log and files must outlive this object.
MonkeyAnswers::MonkeyAnswers(MonkeyRandom& random, MonkeyLog& log, MonkeyFiles& files)
    : random_(random), log_(log), files_(files)
{
}

std::optional<bool> MonkeyAnswers::answer(ModalDialog& dialog)
{
    if (auto* window = dynamic_cast<PixenForm*>(&dialog)) {
        log_.record(QStringLiteral("open %1").arg(window->objectName()));
        log_.count(QStringLiteral("window opened: ") + window->objectName());
        return std::nullopt;
    }
    if (const auto* box = dynamic_cast<ErrorBox*>(&dialog)) {
        const QString message = log_.relative(box->message());
        log_.record(QStringLiteral("error box: ") + message);
        // Counted by what it says, without the file it names.
        log_.count(QStringLiteral("error box: ") + QString(message).replace(QRegularExpression(QStringLiteral("<run>\\S*")), QStringLiteral("…")));
        return true;
    }
    if (auto* fileDialog = dynamic_cast<FileDialog*>(&dialog)) {
        const bool saving = fileDialog->savesFile();
        const QString kind = saving ? QStringLiteral("save") : QStringLiteral("open");
        // A file dialog is cancelled whenever chance(20) holds, before its filter is even read.
        if (random_.chance(20)) {
            log_.record(QStringLiteral("%1 dialog cancelled").arg(kind));
            log_.count(QStringLiteral("file dialog cancelled"));
            return false;
        }
        const QString& filter = fileDialog->filter();
        // The filter is tested for *.ico before *.wav, so one naming both asks for icons; any
        // other filter asks for pictures.
        const MonkeyFiles::Kind wanted = filter.contains(QStringLiteral("*.ico"))   ? MonkeyFiles::Kind::Icons
                                         : filter.contains(QStringLiteral("*.wav")) ? MonkeyFiles::Kind::Sounds
                                                                                    : MonkeyFiles::Kind::Pictures;
        const QString path = saving ? files_.toSave(random_) : files_.toOpen(random_, wanted);
        fileDialog->setFileName(path);
        log_.record(QStringLiteral("%1 dialog chose %2").arg(kind, log_.relative(path)));
        log_.count(QStringLiteral("file dialog confirmed: ") + kind);
        return true;
    }
    if (auto* colorDialog = dynamic_cast<ColorDialog*>(&dialog)) {
        if (random_.chance(25)) {
            log_.record(QStringLiteral("colour dialog cancelled"));
            log_.count(QStringLiteral("colour dialog cancelled"));
            return false;
        }
        const ColorValue color = random_.chance(30) ? random_.pick(kCubeCorners)
                                                    : static_cast<ColorValue>(random_.between(0, 0xFFFFFF));
        colorDialog->setColor(color);
        // Six hex digits, zero-padded: 0x0000FF logs as 0000ff.
        log_.record(QStringLiteral("colour dialog chose %1").arg(color, 6, 16, QLatin1Char('0')));
        log_.count(QStringLiteral("colour dialog confirmed"));
        return true;
    }
    unanswerable << QString::fromLatin1(typeid(dialog).name());
    return false;
}
