#include "app/Helpunit.h"
#include "app/Pixen_main.h"
#include "characters/Mojiunit.h"
#include "decompose/Colorbunkai.h"
#include "icon/Iconunit.h"
#include "picture/Gazouunit.h"
#include "plane/Grad.h"
#include "quiz/Colorsetteiunit.h"
#include "quiz/Colorunit.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {
class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form1->showModal = [this](QDialog* window) { shown.push_back(window); };
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }

    void typeStartKey(const QString& text)
    {
        Form1->ui.Edit1->clear();
        // Typed key by key where the test keyboard has the keys; full-width digits are entered
        // as an input method would.
        bool ascii = true;
        for (QChar c : text) ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(Form1->ui.Edit1, text);
        else
            Form1->ui.Edit1->insert(text);
    }

    std::vector<QDialog*> shown;
};
}  // namespace

TEST_F(Launcher, StartKeyAndReturnOpensTheWindowOfItsTensDigit)
{
    struct Case {
        QString text;
        QDialog* window;
    };
    const std::vector<Case> cases = {
        {"20", ColorForm}, {"25", ColorForm}, {"120", ColorForm}, {"+20", ColorForm}, {" 20", ColorForm},
        {"10", GradForm}, {"35", MojiForm}, {"40", GazouForm}, {"59", IconForm},
        {"90", ColorSetteiForm}, {"95", ColorSetteiForm}, {"99", ColorSetteiForm}, {"190", ColorSetteiForm},
        {"7", ColorBunkaiForm}, {"0", ColorBunkaiForm}, {"100", ColorBunkaiForm}, {"105", ColorBunkaiForm},
        {"", ColorBunkaiForm}, {"abc", ColorBunkaiForm}, {"２０", ColorBunkaiForm}, {"20 ", ColorBunkaiForm},
        {"-5", ColorBunkaiForm}, {"-105", ColorBunkaiForm}, {"12345678901", ColorBunkaiForm},
        {"60", nullptr}, {"75", nullptr}, {"89", nullptr}, {"-20", nullptr}, {"-99", nullptr},
    };
    for (const Case& c : cases) {
        typeStartKey(c.text);
        shown.clear();
        QTest::keyClick(Form1->ui.Edit1, Qt::Key_Return);
        const std::vector<QDialog*> expected = c.window ? std::vector<QDialog*>{c.window} : std::vector<QDialog*>{};
        EXPECT_EQ(shown, expected) << '"' << c.text.toStdString() << '"';
        EXPECT_EQ(Form1->ui.Edit1->text(), c.text) << "the launcher keeps the start key";
    }
}

TEST_F(Launcher, StartButtonRunsTheSameRoutineAsReturn)
{
    typeStartKey("20");
    QTest::mouseClick(Form1->ui.Button1, Qt::LeftButton);
    EXPECT_EQ(shown, std::vector<QDialog*>{ColorForm});
    QTest::keyClick(Form1->ui.Edit1, Qt::Key_Enter);
    EXPECT_EQ(shown, (std::vector<QDialog*>{ColorForm, ColorForm}));
}

TEST_F(Launcher, KeysOtherThanReturnOpenNothing)
{
    typeStartKey("20");
    for (Qt::Key key : {Qt::Key_2, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Down})
        QTest::keyClick(Form1->ui.Edit1, key);
    EXPECT_TRUE(shown.empty());
}

TEST_F(Launcher, ButtonsOpenTheirWindows)
{
    const std::vector<std::pair<QPushButton*, QDialog*>> buttons = {
        {Form1->ui.Button2, HelpForm},        {Form1->ui.Button3, ColorBunkaiForm}, {Form1->ui.Button4, GradForm},
        {Form1->ui.Button5, ColorForm},       {Form1->ui.Button6, MojiForm},        {Form1->ui.Button7, GazouForm},
        {Form1->ui.Button8, IconForm},
    };
    for (auto [button, window] : buttons) {
        shown.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(shown, std::vector<QDialog*>{window}) << button->objectName().toStdString();
    }
}

TEST_F(Launcher, StartKeyBoxHasTheFocusAtFirst)
{
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(QApplication::focusWidget(), Form1->ui.Edit1);
}

TEST_F(Launcher, RealModalShowingReturnsWhenTheWindowCloses)
{
    Form1->showModal = [this](QDialog* window) {
        shown.push_back(window);
        QTimer::singleShot(0, window, [window] {
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(window->isModal());
            window->close();
        });
        window->exec();
    };
    typeStartKey("10");
    QTest::keyClick(Form1->ui.Edit1, Qt::Key_Return);
    EXPECT_EQ(shown, std::vector<QDialog*>{GradForm});
    EXPECT_FALSE(GradForm->isVisible());
    EXPECT_EQ(Form1->ui.Edit1->text(), "10");
}

TEST_F(Launcher, VeryLongStartKeyIsHandled)
{
    Form1->ui.Edit1->setMaxLength(1 << 20);
    Form1->ui.Edit1->setText(QString(200000, '7') + QChar(0x1b));
    QTest::keyClick(Form1->ui.Edit1, Qt::Key_Return);
    EXPECT_EQ(shown, std::vector<QDialog*>{ColorBunkaiForm});
}
