#include "FormControls.h"
#include "DialogScript.h"
#include "ShowWindow.h"

#include "sound/Otounit.h"
#include "sound/SoundClip.h"
#include "sound/SoundDigitisation.h"
#include "sound/SoundNumbers.h"
#include "sound/SoundViewPicture.h"
#include "sound/SoundWavFile.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {
// The window's controls by their names.
FormControls ui() { return FormControls(OtoForm); }

class SoundWindow : public ::testing::Test {
protected:
    void SetUp() override { showExposed(OtoForm); }

    static void typeRate(const QString& text)
    {
        QLineEdit* box = ui().combo("RateCB")->lineEdit();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static void setText(const char* box, const QString& text)
    {
        ui().edit(box)->selectAll();
        QTest::keyClicks(ui().edit(box), text);
    }

    // How many rows of the view hold a pixel of colour.
    static int rowsWith(ColorValue colour)
    {
        const Bitmap& view = ui().image("ViewImage")->canvas();
        int rows = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                if (view.pixel(x, y) == colour) {
                    ++rows;
                    break;
                }
        return rows;
    }

    static std::vector<char> fileBytes(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = file.readAll();
        return {bytes.begin(), bytes.end()};
    }

    DialogScript script;
    QTemporaryDir folder;
};
}  // namespace

TEST_F(SoundWindow, StartsWithTheSineAtItsSettingsEveryControlNamedByItsLabel)
{
    EXPECT_EQ(ui().edit("FrequencyEdit")->text(), "440");
    EXPECT_EQ(ui().combo("RateCB")->currentText(), "8000");
    EXPECT_EQ(ui().combo("RateCB")->count(), 9);
    EXPECT_EQ(ui().combo("RateCB")->itemText(4), "11025");
    EXPECT_EQ(ui().edit("BitsEdit")->text(), "8");
    EXPECT_EQ(ui().combo("ViewWidthCB")->currentText(), "10 ms");
    EXPECT_EQ(ui().combo("ViewWidthCB")->count(), 7);
    EXPECT_EQ(ui().upDown("FrequencyUpDown")->maximum(), 20000);
    EXPECT_EQ(ui().upDown("BitsUpDown")->maximum(), 16);
    EXPECT_EQ(ui().label("SourceLabel")->text().toStdString(),
              clipDescription(sineClip(440), ClipOrigin{SoundSource::Sine, 440, {}, false}));
    EXPECT_TRUE(ui().label("NoteLabel")->text().isEmpty());
    const std::vector<std::pair<const char*, const char*>> named = {
        {"FrequencyEdit", "周波数（Hz）"}, {"OpenB", "開く"}, {"RecordB", "録音"}, {"StopB", "停止"},
        {"RateCB", "標本化周波数（Hz）"}, {"BitsEdit", "量子化ビット数"}, {"ViewWidthCB", "表示の幅"},
        {"PlayOriginalB", "元の音を再生"}, {"PlayDigitisedB", "ディジタル化した音を再生"}, {"HozonB", "保存"}};
    for (const auto& [name, label] : named)
        EXPECT_EQ(ui().widget(name)->accessibleName(), QString::fromUtf8(label)) << name;
}

// A rate typed and confirmed with Return: one above the clip's becomes the clip's, with a note,
// one below the lowest the lowest; a rate picked from the list is taken as it is. Return presses
// no button.
TEST_F(SoundWindow, SamplingRateTypedOrPickedKeepsBetweenTheLowestAndTheClipsRate)
{
    struct Step {
        QString typed;
        QString shown;
        bool note;
    };
    const Step steps[] = {{"96000", "48000", true}, {"50", "100", false}, {"7350", "7350", false}, {"abc", "7350", false}};
    for (const Step& step : steps) {
        typeRate(step.typed);
        EXPECT_EQ(ui().combo("RateCB")->currentText(), step.shown) << step.typed.toStdString();
        EXPECT_EQ(ui().label("NoteLabel")->text().isEmpty(), !step.note) << step.typed.toStdString();
    }
    EXPECT_EQ(ui().label("NoteLabel")->text().isEmpty(), true);
    emit ui().combo("RateCB")->textActivated("11025");
    EXPECT_EQ(ui().combo("RateCB")->currentText(), "11025");
    EXPECT_NE(OtoForm->numbersReport().find("11,025"), std::string::npos);
    EXPECT_EQ(script.unexpected, 0);
    EXPECT_TRUE(script.errors.isEmpty());
}

// The level lines are drawn while there are at most 32 levels, and the picture follows every
// change of the bits and the frequency at once.
TEST_F(SoundWindow, DrawsTheLevelLinesUpToThirtyTwoLevels)
{
    setText("BitsEdit", "5");
    EXPECT_EQ(rowsWith(kSoundLevelLineColour), 32 - 1) << "every level's line but the one under the zero line";
    setText("BitsEdit", "6");
    EXPECT_EQ(rowsWith(kSoundLevelLineColour), 0);
    EXPECT_GT(rowsWith(kSoundStaircaseColour), 0);
    const Bitmap before = ui().image("ViewImage")->canvas();
    setText("FrequencyEdit", "1000");
    const Bitmap& after = ui().image("ViewImage")->canvas();
    EXPECT_FALSE(std::equal(before.data(), before.data() + before.width() * before.height(), after.data()));
    EXPECT_NE(OtoForm->numbersReport().find("1,000 Hz"), std::string::npos);
}

// The saved file holds exactly the digitised sound: its header and N samples of 8 bits, ".wav"
// added to a name without it.
TEST_F(SoundWindow, SavesTheDigitisedSoundAsAWavFile)
{
    setText("BitsEdit", "4");
    typeRate("4000");
    script.thenChooseFile(folder.filePath("voice"));
    QTest::mouseClick(ui().button("HozonB"), Qt::LeftButton);
    ASSERT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
    const std::vector<std::uint8_t> expected = wavFileBytes(digitiseSound(sineClip(440), 4000, 4));
    const std::vector<char> saved = fileBytes(folder.filePath("voice.wav"));
    ASSERT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), expected.begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    EXPECT_EQ(expected.size(), 44u + 8000u);
}

// A file read becomes the clip, the view at its start; a file that is no sound gives a box that
// says why and names the formats read, and the clip stays.
TEST_F(SoundWindow, OpensASoundFileOrSaysWhyItCannot)
{
    const QString wav = folder.filePath("tone.wav");
    {
        QFile file(wav);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::vector<std::uint8_t> bytes = wavFileBytes(digitiseSound(sineClip(1000), 16000, 16));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    ui().find<QScrollBar>("ViewScrollBar")->setValue(5000);
    script.thenChooseFile(wav);
    QTest::mouseClick(ui().button("OpenB"), Qt::LeftButton);
    ASSERT_TRUE(script.errors.isEmpty()) << script.errors.join('\n').toStdString();
    EXPECT_TRUE(ui().label("SourceLabel")->text().contains("tone.wav")) << ui().label("SourceLabel")->text().toStdString();
    EXPECT_EQ(ui().find<QScrollBar>("ViewScrollBar")->value(), 0);
    EXPECT_EQ(ui().combo("RateCB")->currentText(), "8000");

    const QString text = folder.filePath("notes.wav");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no sound at all, only a few words of text");
    }
    const QString before = ui().label("SourceLabel")->text();
    script.thenChooseFile(text);
    QTest::mouseClick(ui().button("OpenB"), Qt::LeftButton);
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].contains("WAV") && script.errors[0].contains("MP3")) << script.errors[0].toStdString();
    EXPECT_EQ(ui().label("SourceLabel")->text(), before);
}

// The view's width and its place: the scroll bar spans the clip less one view, and a click on
// the overview puts the view's middle there.
TEST_F(SoundWindow, ViewMovesAlongTheClipByItsScrollBarAndTheOverview)
{
    auto* scroll = ui().find<QScrollBar>("ViewScrollBar");
    ui().combo("ViewWidthCB")->setCurrentIndex(0);  // 1 ms: 48 samples of the 48 kHz sine
    EXPECT_EQ(scroll->maximum(), kSineClipSamples - 48);
    EXPECT_EQ(scroll->pageStep(), 48);
    ImageArea* overview = ui().image("OverviewImage");
    QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(overview->width() / 2, 10));
    EXPECT_NEAR(scroll->value(), kSineClipSamples / 2 - 24, kSineClipSamples / overview->width() + 1);
    ui().combo("ViewWidthCB")->setCurrentIndex(6);  // 100 ms
    EXPECT_EQ(scroll->maximum(), kSineClipSamples - 4800);
    scroll->setValue(scroll->maximum());
    EXPECT_NE(OtoForm->numbersReport().find("符号化"), std::string::npos);
}

// With no sound server the buttons that play and record give a box at once; everything else works.
TEST_F(SoundWindow, PlayingWithNoSoundServerSaysSo)
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", QByteArray("unix:") + QDir(folder.path()).filePath("no-server").toUtf8());
    for (const char* button : {"PlayOriginalB", "PlayDigitisedB", "RecordB"}) {
        script.errors.clear();
        QTest::mouseClick(ui().button(button), Qt::LeftButton);
        ASSERT_EQ(script.errors.size(), 1) << button;
        EXPECT_FALSE(script.errors[0].isEmpty());
    }
    setText("BitsEdit", "3");
    EXPECT_NE(OtoForm->numbersReport().find("3 ビット"), std::string::npos);
    if (server.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
}
