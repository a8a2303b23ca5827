#include "FormControls.h"
#include "app/Helpunit.h"
#include "picture/Waitunit.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// The window's controls by their names.
FormControls ui() { return FormControls(HelpForm); }

QStringList helpLines() { return ui().memo("Memo1")->toPlainText().split('\n'); }

const QString kKeysHeading = QStringLiteral("【キーボードで】");

// The window's own text, before the paragraph on the keys.
QStringList ownLines()
{
    const QStringList lines = helpLines();
    return lines.mid(0, lines.indexOf(kKeysHeading));
}
}  // namespace

TEST(HelpWindow, OpensWithTheTitleLines)
{
    const QStringList lines = helpLines();
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0], "");
    EXPECT_TRUE(lines[1].startsWith("　　　　Ｐｉｘｅｎ ver.2.5  について")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("２０１４．５．２２"));
    EXPECT_EQ(lines[2], "");
}

TEST(HelpWindow, SevenSectionsOfNumberedPoints)
{
    const QStringList headings = {
        "０．画像を３原色に分解してみよう", "１．１６７７万色をつくってみよう（１）",
        "２．１６７７万色をつくってみよう（２）", "３．文字を拡大・デジタル化してみよう",
        "４．画像を拡大・調整してみよう", "５．アイコンをつくろう", "６．その他",
    };
    const QStringList lines = ownLines();
    const QRegularExpression point("^　[①-⑨] \\S");
    for (const QString& heading : headings) {
        const qsizetype at = lines.indexOf(heading);
        ASSERT_GE(at, 0) << heading.toStdString();
        EXPECT_EQ(lines.value(at - 1), "");
        EXPECT_EQ(lines.value(at + 1), "");
        EXPECT_TRUE(point.match(lines.value(at + 2)).hasMatch()) << lines.value(at + 2).toStdString();
    }
    for (const QString& line : lines.mid(3)) {
        const bool fits = line.isEmpty() || headings.contains(line) || point.match(line).hasMatch() ||
                          line.startsWith("　　");
        EXPECT_TRUE(fits) << line.toStdString();
    }
    EXPECT_TRUE(ui().memo("Memo1")->toPlainText().contains("解答と得点"));
    EXPECT_FALSE(ui().memo("Memo1")->isReadOnly());
}

// After its own text, what a teacher would not find otherwise: the numbers window, the picture
// of a window for worksheets, and undo in the icon editor.
TEST(HelpWindow, ClosesWithTheKeysOfTheNumbersThePictureAndUndo)
{
    const QStringList lines = helpLines();
    const qsizetype heading = lines.indexOf(kKeysHeading);
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines.value(heading - 1), "");
    EXPECT_EQ(lines.value(heading - 2), "　③ このヘルプの文章は書き換えられますが、保存はされません。");
    const QString paragraph = lines.mid(heading).join('\n');
    for (const char* key : {"F2", "「数値で見る」", "Ctrl＋ホイール", "Ctrl＋＋", "Ctrl＋－", "Ctrl＋0", "Ctrl＋C",
                            "Ctrl＋Z", "Ctrl＋Y", "「アイコンを作ろう」"})
        EXPECT_TRUE(paragraph.contains(QString::fromUtf8(key))) << key;
}

// An exercise the help text does not describe gets a line of that paragraph: its name and the
// start key that opens it, once however often the window is shown.
TEST(HelpWindow, NamesTheExercisesAddedSinceItsTextWithTheirStartKeys)
{
    for (int shown = 0; shown < 2; ++shown) {
        HelpForm->show();
        HelpForm->hide();
    }
    const QStringList lines = helpLines();
    EXPECT_EQ(lines.filter("「音をディジタル化してみよう」").size(), 1);
    EXPECT_EQ(lines.back(), "　・「音をディジタル化してみよう」は、そのボタンを押すか、スタートキーの十の位を６にすると始まります。");
    EXPECT_GT(lines.indexOf(kKeysHeading), 0);
}

TEST(WaitWindow, ShowsItsMessage)
{
    EXPECT_EQ(FormControls(WaitForm).label("Label1")->text(), "処理中です。しばらくお待ちください。");
    EXPECT_FALSE(WaitForm->isModal());
}
