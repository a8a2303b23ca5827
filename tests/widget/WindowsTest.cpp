#include "app/Helpunit.h"
#include "app/Pixen_main.h"
#include "app/Waitunit.h"
#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "picture/Gazouunit.h"
#include "plane/Grad.h"
#include "platform/PixenApplication.h"
#include "platform/PlatformError.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {
struct WindowCase {
    QWidget* window;
    const char* name;
    QString caption;
    QSize outerSize;
    std::optional<QPoint> designedPosition;  // centred on the desktop otherwise
};

std::vector<WindowCase> windowCases()
{
    return {
        {Form1, "Form1", "　ＰＩＸＥＮ   ( ver.2.5  2014.5.22 )", {445, 376}, {}},
        {ColorForm, "ColorForm", "　１６７７万色をつくってみよう　（２）", {762, 430}, {}},
        {MojiForm, "MojiForm", "　文字を拡大・デジタル化してみよう", {735, 399}, {}},
        {GazouForm, "GazouForm", "　画像を拡大・調整してみよう", {961, 475}, {}},
        {ColorSetteiForm, "ColorSetteiForm", "　問題カラーの設定", {612, 212}, {}},
        {WaitForm, "WaitForm", "　Ｐｉｘｅｎ", {381, 98}, {}},
        {IconForm, "IconForm", "  アイコンを作ろう", {482, 389}, {}},
        {GradForm, "GradForm", "　１６７７万色を作ってみよう　（１）", {624, 374}, QPoint(247, 209)},
        {ColorBunkaiForm, "ColorBunkaiForm", "　画像を３原色に分解してみよう", {641, 698}, QPoint(209, 40)},
        {HelpForm, "HelpForm", "HelpForm", {645, 479}, QPoint(236, 174)},
    };
}
}  // namespace

TEST(Windows, TenWindowsWithTheirCaptionsSizesAndPlaces)
{
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    for (const WindowCase& c : windowCases()) {
        ASSERT_NE(c.window, nullptr) << c.name;
        EXPECT_EQ(c.window->objectName(), c.name);
        EXPECT_EQ(c.window->windowTitle(), c.caption) << c.name;
        EXPECT_EQ(c.window->size(), c.outerSize - QSize(8, 27)) << c.name;
        EXPECT_FALSE(c.window->isVisible()) << c.name << " waits to be shown";

        if (c.window == Form1) continue;  // placed by the start-up, not when shown
        c.window->show();
        const QPoint expected = c.designedPosition.value_or(
            QPoint((desktop.width() - c.outerSize.width()) / 2, (desktop.height() - c.outerSize.height()) / 2));
        EXPECT_EQ(c.window->pos(), expected) << c.name;
        c.window->hide();
    }
}

TEST(Windows, ExerciseWindowsAreModalWhenShownFromTheLauncher)
{
    for (QDialog* window : {static_cast<QDialog*>(ColorBunkaiForm), static_cast<QDialog*>(IconForm)}) {
        QTimer::singleShot(0, window, [window] {
            EXPECT_EQ(QApplication::activeModalWidget(), window);
            window->close();
        });
        window->exec();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(Windows, ControlsUseTheDesignFaceSubstitutedByIpaPGothic)
{
    Form1->show();
    GradForm->show();
    const QFontInfo launcherFont(Form1->ui.Button3->font());
    EXPECT_EQ(launcherFont.family(), "IPAPGothic");
    EXPECT_EQ(launcherFont.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(Form1->ui.Edit1->font()).pixelSize(), 13);
    EXPECT_EQ(QFontInfo(GradForm->ui.RadioButton1->font()).pixelSize(), 15);
    EXPECT_EQ(GradForm->ui.RadioButton1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(Windows, QtDialogsSpeakJapanese)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "キャンセル");
}

TEST(Windows, ExceptionEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    QStringList shown;
    PixenApplication::setErrorBoxPresenter([&shown](const QString& message) { shown << message; });
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] { throw PlatformError("ファイル x.bmp は開けません"); });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(shown, (QStringList{"ファイル x.bmp は開けません", "ファイル x.bmp は開けません"}));
    PixenApplication::setErrorBoxPresenter({});
}

TEST(Windows, ReturnClicksTheFocusedButtonAndNoOtherButton)
{
    GradForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(GradForm));
    GradForm->ui.TrackBar1->setFocus();
    QTest::keyClick(GradForm->ui.TrackBar1, Qt::Key_Return);
    EXPECT_TRUE(GradForm->isVisible()) << "Return away from a button pressed \"閉じる\"";
    GradForm->ui.Button1->setFocus();
    QTest::keyClick(GradForm->ui.Button1, Qt::Key_Return);
    EXPECT_FALSE(GradForm->isVisible());

    std::vector<QDialog*> shown;
    Form1->showModal = [&shown](QDialog* window) { shown.push_back(window); };
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    Form1->ui.Button8->setFocus();
    QTest::keyClick(Form1->ui.Button8, Qt::Key_Return);
    EXPECT_EQ(shown, std::vector<QDialog*>{IconForm});
}
