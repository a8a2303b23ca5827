#include "bench/PaintCycle.h"
#include "bench/RatioRow.h"
#include "icon/IconCanvas.h"
#include "icon/IconFileWriter.h"
#include "icon/Iconunit.h"
#include "tests/widget/FormControls.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// The file dialogs of the icon window choose path without showing, while one is alive.
class ChooseFile {
public:
    explicit ChooseFile(const QString& path)
        : previous_(ModalDialog::setScriptedAnswer([path](ModalDialog& dialog) -> std::optional<bool> {
              auto* fileDialog = dynamic_cast<FileDialog*>(&dialog);
              if (fileDialog == nullptr) qFatal("a dialog other than a file dialog was shown");
              fileDialog->setFileName(path);
              return true;
          }))
    {
    }
    ~ChooseFile() { ModalDialog::setScriptedAnswer(std::move(previous_)); }
    ChooseFile(const ChooseFile&) = delete;
    ChooseFile& operator=(const ChooseFile&) = delete;

private:
    ModalDialog::ScriptedAnswer previous_;
};

// A folder for the files of the run, with a painted icon saved in it for the opening rows.
struct IconFiles {
    IconFiles()
    {
        if (!folder.isValid()) qFatal("no temporary folder for the icon files");
        Bitmap model(kIconSide, kIconSide, kWhite);
        for (int y = 0; y < kIconSide; ++y)
            for (int x = 0; x < kIconSide; ++x) model.setPixel(x, y, x < y ? 0x0000FF : 0x808000);
        saved = encodeIconFile(model);
        QFile file(opened);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(saved.data()), static_cast<qint64>(saved.size())) !=
                static_cast<qint64>(saved.size()))
            qFatal("the icon to open could not be written");
    }

    QTemporaryDir folder;
    QString opened = folder.filePath(QStringLiteral("opened.ico"));
    QString savedByWindow = folder.filePath(QStringLiteral("saved.ico"));
    QString savedPlainly = folder.filePath(QStringLiteral("plain.ico"));
    std::vector<std::uint8_t> saved;
};

IconFiles& files()
{
    static IconFiles made;
    return made;
}

// "保存" with its dialog answered: the file made from the drawing and written through a
// temporary file that then takes the name.
void saveIcon()
{
    const ChooseFile choice(files().savedByWindow);
    IconForm->HozonBClick();
}

void writeWithPlainFile()
{
    QFile file(files().savedPlainly);
    const auto size = static_cast<qint64>(files().saved.size());
    const char* bytes = reinterpret_cast<const char*>(files().saved.data());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes, size) != size) qFatal("the plain write failed");
}

// "開く" with its dialog answered: the file read and decoded, the preview replaced and every
// cell of the view repainted.
void openIcon()
{
    const ChooseFile choice(files().opened);
    IconForm->OpenBClick();
    benchmark::DoNotOptimize(FormControls(IconForm).image("Image1")->canvas().data());
}

void readWithPlainFileAndCopyPixels()
{
    static std::vector<ColorValue> from(kIconSide * kIconSide, 0x123456);
    static std::vector<ColorValue> to(from.size());
    QFile file(files().opened);
    if (!file.open(QIODevice::ReadOnly)) qFatal("the plain read failed");
    const QByteArray bytes = file.readAll();
    benchmark::DoNotOptimize(bytes.data());
    ++from[0];
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
}

// A widget of the grid's size that repaints the 9 × 9 square under each move, the least a
// painting grid can do.
class BareGrid : public BareWidget {
public:
    BareGrid() : BareWidget(kIconViewSide, kIconViewSide) {}

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        const int interior = kIconCellPitch - 1;
        update(p.x() / kIconCellPitch * kIconCellPitch + 1, p.y() / kIconCellPitch * kIconCellPitch + 1, interior,
               interior);
    }
};

// The icon window and the bare grid shown once for the whole run, with the left button held
// down on the window's grid from the start.
struct DragScene {
    DragScene()
    {
        showExposed(*IconForm);
        showExposed(bare);
        sendMouse(FormControls(IconForm).image("Image1"), QEvent::MouseButtonPress, {5, 5});
    }

    static void sendMouse(QWidget* target, QEvent::Type type, QPoint at)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target->mapTo(target->window(), QPointF(at)), target->mapToGlobal(QPointF(at)),
                          button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // The middle of the next cell, row after row across the whole grid.
    QPoint nextCell()
    {
        cell = (cell + 1) % (kIconSide * kIconSide);
        return {kIconCellPitch * (cell % kIconSide) + 5, kIconCellPitch * (cell / kIconSide) + 5};
    }

    PaintCounter gridPaints{FormControls(IconForm).image("Image1")};
    BareGrid bare;
    PaintCounter barePaints{&bare};
    int cell = 0;
};

DragScene& dragScene() { return sharedScene<DragScene>(); }

// One move of a stroke into the next cell, until that cell has been painted on screen.
void dragIntoNextCell(QWidget* grid, const PaintCounter& paints)
{
    DragScene& s = dragScene();
    const int paintsBefore = paints.paints();
    DragScene::sendMouse(grid, QEvent::MouseMove, s.nextCell());
    waitForPaint(paints, paintsBefore);
}

const bool registered[] = {
    addRatioRow({"IconSave", "writing the same 766 bytes with a plain QFile", 4}, saveIcon, writeWithPlainFile),
    addRatioRow({"IconOpen", "reading the same file with a plain QFile and copying 32 × 32 pixels", 8}, openIcon,
                readWithPlainFileAndCopyPixels),
    addRatioRow({"IconDrag", "the same event-to-paint cycle on a bare widget repainting 9 × 9 pixels", 3.5},
                [] { dragIntoNextCell(FormControls(IconForm).image("Image1"), dragScene().gridPaints); },
                [] { dragIntoNextCell(&dragScene().bare, dragScene().barePaints); }),
};
}  // namespace
