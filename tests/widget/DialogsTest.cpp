/*
 * Checks the platform's file and colour dialog wrappers against the real Qt dialogs they open.
 * runForReal executes a wrapper while a DialogScript lets it run, and a zero-delay timer hands the
 * live Qt dialog to the test's code to inspect, then accept or reject. listedNames waits until the
 * dialog's model has read the folder before it reads the names shown. The wrappers must keep the
 * last accepted file name or colour across runs, and a cancel must leave it unchanged.
 */
#include "DialogScript.h"

#include "platform/ColorDialog.h"
#include "platform/FileDialogs.h"
#include "platform/PicturePreview.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QListView>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Runs the real dialog and, once it is on screen, hands it to the user's part.
template <typename QtDialog>
bool runForReal(ModalDialog& dialog, std::function<void(QtDialog*)> user)
{
    // This script replaces any answer the caller installed until the function returns, so the
    // dialog below runs for real.
    DialogScript script;
    script.thenRunForReal();
    // Queued before execute, the callback fires from inside the dialog's own event loop, when the
    // dialog is the active modal widget.
    QTimer::singleShot(0, [user] {
        auto* shown = qobject_cast<QtDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(shown, nullptr);
        if (shown) user(shown);
    });
    return dialog.execute();
}

QStringList listedNames(QFileDialog* dialog)
{
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (!view || !model) return {};
    // The folder is read in the background. Its listing reaches the model in order, the signal that
    // it is complete last; the user's part runs before any of it (its call was queued before the
    // dialog existed), so the signal is still to come.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    const QString folder = model->filePath(view->rootIndex());
    QDeadlineTimer deadline(10000);
    // The loop body is empty: each wait returns at the next signal, or returns false when the
    // remaining time runs out, which ends the loop.
    while (!loaded.contains(QVariantList{folder}) && loaded.wait(static_cast<int>(deadline.remainingTime()))) {
    }
    EXPECT_TRUE(loaded.contains(QVariantList{folder})) << "the folder was not read within 10 s";
    QStringList names;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    // Sorted so that the comparison does not depend on the model's row order.
    names.sort();
    return names;
}
}  // namespace

TEST(FileDialogs, FilterTextBecomesQtsFormWithTheDescriptionUnchanged)
{
    OpenPictureDialog dialog(nullptr);
    // Descriptions and pattern lists alternate around '|'. Each pattern's letters become [xX]
    // classes and ';' becomes a space, so *.BMP matches names in any case.
    dialog.setFilter("画像ファイル (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG|PNG画像 (*.png)|*.PNG");
    EXPECT_EQ(dialog.qtNameFilters(),
              (QStringList{"画像ファイル (*.bmp,*.jpeg,*jpg) (*.[bB][mM][pP] *.[jJ][pP][eE][gG] *.[jJ][pP][gG])",
                           "PNG画像 (*.png) (*.[pP][nN][gG])"}));
    // The trailing ';' adds no empty pattern.
    dialog.setFilter("アイコンファイル (*.ico)|*.ico;");
    EXPECT_EQ(dialog.qtNameFilters(), QStringList{"アイコンファイル (*.ico) (*.[iI][cC][oO])"});
    EXPECT_FALSE(SavePictureDialog(nullptr).qtNameFilters().isEmpty()) << "the save dialog lists picture types";
}

TEST(FileDialogs, OpenDialogListsPicturesWhateverTheCaseAndReopensAtTheLastChoice)
{
    QTemporaryDir folder;
    // The files are empty, since only their names matter; the listing keeps .JPG, .jpg, .Bmp and
    // .jpeg and drops .gif and .txt.
    for (const char* name : {"a.JPG", "b.jpg", "c.Bmp", "d.gif", "e.jpeg", "f.txt"}) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    OpenPictureDialog dialog(nullptr);
    dialog.setTitle("画像ファイルのオープン");
    dialog.setFilter("画像ファイル (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG");
    dialog.setFileName(QDir(folder.path()).filePath("b.jpg"));

    QStringList listed;
    QString title;
    QString filterShown;
    const bool chosen = runForReal<QFileDialog>(dialog, [&](QFileDialog* shown) {
        title = shown->windowTitle();
        if (auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) filterShown = types->currentText();
        listed = listedNames(shown);
        QMetaObject::invokeMethod(shown, "accept");
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(title, "画像ファイルのオープン");
    EXPECT_EQ(filterShown, "画像ファイル (*.bmp,*.jpeg,*jpg)");
    EXPECT_EQ(listed, (QStringList{"a.JPG", "b.jpg", "c.Bmp", "e.jpeg"}));
    EXPECT_EQ(dialog.fileName(), QDir(folder.path()).filePath("b.jpg"));

    // The second run reuses the same dialog, so it opens at b.jpg; the reject makes execute return
    // false.
    const bool cancelled = !runForReal<QFileDialog>(dialog, [](QFileDialog* shown) { shown->reject(); });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(dialog.fileName(), QDir(folder.path()).filePath("b.jpg")) << "a cancel keeps the last choice";
}

TEST(FileDialogs, PicturePreviewShowsTheRememberedFileAndFollowsTheCurrentOne)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(dir.filePath("first.bmp"), "BMP"));
    ASSERT_TRUE(picture.copy(0, 0, 16, 16).save(dir.filePath("second.ico"), "ICO"));
    ASSERT_TRUE(dir.mkdir("sub"));
    OpenPictureDialog dialog(nullptr);
    dialog.setFileName(dir.filePath("first.bmp"));

    QStringList captions;
    const bool chosen = runForReal<QFileDialog>(dialog, [&](QFileDialog* shown) {
        auto* preview = shown->findChild<PicturePreview*>();
        auto* view = shown->findChild<QListView*>(QStringLiteral("listView"));
        auto* model = shown->findChild<QFileSystemModel*>();
        auto* files = shown->findChild<QSplitter*>(QStringLiteral("splitter"));
        if (!preview || !view || !model || !files) return shown->reject();
        EXPECT_TRUE(preview->isVisible());
        // The preview's left edge must be at or to the right of the splitter's right edge.
        EXPECT_GE(preview->mapTo(shown, QPoint()).x(), files->mapTo(shown, QPoint(files->width(), 0)).x())
            << "beside the file list, to its right";
        listedNames(shown);
        captions << preview->caption();
        // A directory gives an empty caption. Returning to the icon shows its size again, and that
        // last selection is the file the dialog accepts.
        for (const char* name : {"second.ico", "sub", "second.ico"}) {
            view->setCurrentIndex(model->index(dir.filePath(name)));
            captions << preview->caption();
        }
        QMetaObject::invokeMethod(shown, "accept");
    });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(captions, (QStringList{"300 × 200", "16 × 16", "", "16 × 16"}));
    EXPECT_EQ(dialog.fileName(), dir.filePath("second.ico"));
}

TEST(ColorDialog, OpensOnItsLastConfirmedColourBlackAtFirst)
{
    ColorDialog dialog(nullptr);
    QColor opened;
    EXPECT_TRUE(runForReal<QColorDialog>(dialog, [&opened](QColorDialog* shown) {
        opened = shown->currentColor();
        shown->setCurrentColor(QColor(10, 20, 30));
        shown->accept();
    }));
    // The first run opens on black; the second opens on the colour the first accepted.
    EXPECT_EQ(opened, QColor(Qt::black));
    EXPECT_EQ(dialog.color(), rgbColor(10, 20, 30));

    EXPECT_FALSE(runForReal<QColorDialog>(dialog, [&opened](QColorDialog* shown) {
        opened = shown->currentColor();
        shown->setCurrentColor(QColor(200, 200, 200));
        shown->reject();
    }));
    EXPECT_EQ(opened, QColor(10, 20, 30));
    EXPECT_EQ(dialog.color(), rgbColor(10, 20, 30)) << "a cancel keeps the last confirmed colour";
}
