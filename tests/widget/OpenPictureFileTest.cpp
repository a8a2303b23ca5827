#include "DialogScript.h"

#include "app/OpenPictureFile.h"
#include "platform/FileDialogs.h"
#include "platform/ImageArea.h"
#include "platform/PlatformError.h"
#include "platform/ScrollBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A source picture area in its scroll box, as the two picture windows have it.
class PictureWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(640, 640);
        box->setGeometry(8, 40, 617, 617);
        auto* content = new QWidget;
        area = new ImageArea(content);
        area->setGeometry(0, 0, 613, 613);
        box->setWidget(content);
        box->watchContent();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // A picture whose every pixel has its own colour, so a moved pixel shows.
    static QImage patterned(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        return image;
    }

    QString saved(const QString& name, const QImage& image, const char* format) const
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(image.save(file, format)) << name.toStdString();
        return file;
    }

    PictureOpenResult open(const QString& file)
    {
        script.thenChooseFile(file);
        return OpenPictureFile(dialog, *area);
    }

    QWidget window;
    ScrollBox* box = new ScrollBox(&window);
    ImageArea* area = nullptr;
    OpenPictureDialog dialog{&window};
    QTemporaryDir folder;
    DialogScript script;
};
}  // namespace

TEST_F(PictureWindow, DialogIsSetUpAndACancelChangesNothing)
{
    QString title;
    QString filter;
    script.then([&](ModalDialog& asked) {
        auto& fileDialog = dynamic_cast<FileDialog&>(asked);
        title = fileDialog.title();
        filter = fileDialog.filter();
        return false;
    });
    EXPECT_EQ(OpenPictureFile(dialog, *area), PictureOpenResult::Cancelled);
    EXPECT_EQ(title, "画像ファイルのオープン");
    EXPECT_EQ(filter, "画像ファイル (*.bmp,*.jpeg,*jpg)|*.BMP;*.JPEG;*.JPG");
    EXPECT_FALSE(area->hasPicture());
}

TEST_F(PictureWindow, BmpIsLoadedPixelForPixelAndTheAreaTakesItsSize)
{
    const QImage image = patterned(1000, 800);
    EXPECT_EQ(open(saved("big.bmp", image, "BMP")), PictureOpenResult::Loaded);
    const Bitmap& picture = area->canvas();
    ASSERT_EQ(area->size(), QSize(1000, 800));
    ASSERT_EQ(picture.width(), 1000);
    for (auto [x, y] : {std::pair{0, 0}, {999, 0}, {0, 799}, {999, 799}, {517, 333}})
        EXPECT_EQ(picture.pixel(x, y), rgbColor(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))));
    EXPECT_EQ(picture.pixel(1000, 0), 0xFFFFFFFFu);
    EXPECT_EQ(picture.pixel(0, 800), 0xFFFFFFFFu);
    QCoreApplication::processEvents();
    box->setHorizontalPosition(200);
    box->setVerticalPosition(100);
    EXPECT_EQ(box->horizontalPosition(), 200) << "the scroll box scrolls over a larger picture";
    EXPECT_EQ(box->verticalPosition(), 100);
    EXPECT_EQ(dialog.fileName(), path("big.bmp")) << "the dialog reopens at the last choice";
}

TEST_F(PictureWindow, JpegIsLoadedAsABitmapOfItsSizeWhateverTheCaseOfTheName)
{
    const QImage image = patterned(100, 80);
    for (const char* name : {"cat.jpeg", "CAT.JPEG", "cat.jpg", "cat.JPG"}) {
        EXPECT_EQ(open(saved(name, image, "JPG")), PictureOpenResult::Loaded) << name;
        EXPECT_EQ(area->size(), QSize(100, 80));
        // JPEG is lossy: the picture is close to the saved one, and a bitmap that can be drawn on.
        const ColorValue p = area->canvas().pixel(50, 40);
        EXPECT_NEAR(redOf(p), 50, 8);
        EXPECT_NEAR(greenOf(p), 40, 8);
        area->canvas().setPixel(50, 40, kBlack);
        EXPECT_EQ(area->canvas().pixel(50, 40), kBlack);
    }
}

TEST_F(PictureWindow, NamesWithoutAKnownTypeLoadNothing)
{
    const QImage image = patterned(10, 10);
    for (const char* name : {"photo.gif", "cat.Jpeg", "cat.Bmp", "noextension"}) {
        EXPECT_EQ(open(saved(name, image, "JPG")), PictureOpenResult::NotRecognised) << name;
        EXPECT_FALSE(area->hasPicture());
    }
    EXPECT_TRUE(script.errors.isEmpty());
}

// A picture that fails to decode leaves the one shown before, whatever the decoder.
TEST_F(PictureWindow, FailuresShowTheirMessageAndKeepThePreviousPicture)
{
    ASSERT_EQ(open(saved("first.bmp", patterned(30, 20), "BMP")), PictureOpenResult::Loaded);

    QFile garbage(path("garbage.jpg"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    garbage.close();

    struct Case {
        QString file;
        QString message;
    };
    const Case cases[] = {
        {saved("pictures.bmp/cat.jpg", patterned(10, 10), "JPG"), "ビットマップイメージが不正です"},
        {saved("jpeg-inside.bmp", patterned(10, 10), "JPG"), "ビットマップイメージが不正です"},
        {path("missing.bmp"), QStringLiteral("ファイル %1 は開けません").arg(path("missing.bmp"))},
        {path("missing.jpg"), QStringLiteral("ファイル %1 は開けません").arg(path("missing.jpg"))},
        {path("garbage.jpg"), "JPEG エラー #53"},
    };
    for (const Case& c : cases) {
        script.errors.clear();
        script.thenChooseFile(c.file);
        try {
            OpenPictureFile(dialog, *area);
            ADD_FAILURE() << "no failure for " << c.file.toStdString();
        } catch (const PlatformError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), c.message);
        }
        EXPECT_EQ(area->size(), QSize(30, 20)) << c.file.toStdString();
        EXPECT_EQ(area->canvas().pixel(29, 19), rgbColor(29, 19, 48));
    }
}

// A header claiming a huge picture is refused before its pixels are allocated.
TEST_F(PictureWindow, OversizedBmpHeaderIsRefusedBeforeAllocating)
{
    QByteArray header(54, '\0');
    auto put32 = [&header](int at, quint32 value) {
        for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 12000);  // 144 million pixels: beyond the program's bound, within what Qt's reader takes
    put32(22, 12000);
    header[26] = 1;
    header[28] = 24;
    QFile file(path("huge.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header);
    file.close();

    script.thenChooseFile(path("huge.bmp"));
    try {
        OpenPictureFile(dialog, *area);
        ADD_FAILURE() << "a 12000 × 12000 picture was accepted";
    } catch (const PlatformError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("画像が大きすぎます")) << error.what();
    }
    EXPECT_FALSE(area->hasPicture());
}
