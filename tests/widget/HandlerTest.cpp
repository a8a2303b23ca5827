/*
 * Checks that a thrown failure in a slot wired by connectHandler, or in an event, becomes an error
 * box while the program carries on. Each test builds a DialogScript before acting, and the test
 * reads the box texts from its errors list in the order they were shown.
 */
#include "DialogScript.h"

#include "platform/Handler.h"
#include "platform/PlatformError.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <new>

TEST(Handler, FailureIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    DialogScript script;
    QPushButton button;
    int clicks = 0;
    connectHandler(&button, &QPushButton::clicked, &button, [&clicks] {
        ++clicks;
        throw PlatformError("ファイル x.bmp は開けません");
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click still counting shows that the first failure left the connection in place.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(script.errors, (QStringList{"ファイル x.bmp は開けません", "ファイル x.bmp は開けません"}));
}

TEST(Handler, FailuresThatSayNothingStillGetAMessage)
{
    DialogScript script;
    QSlider slider;
    slider.setRange(0, 10);
    connectHandler(&slider, &QSlider::valueChanged, &slider, [](int value) {
        // Values 1, 2 and 3 cover a thrown int, memory running out and an empty message; only
        // bad_alloc gets its own text.
        if (value == 1) throw 42;
        if (value == 2) throw std::bad_alloc();
        if (value == 3) throw PlatformError("");
    });
    for (int value = 1; value <= 3; ++value) slider.setValue(value);
    EXPECT_EQ(script.errors, (QStringList{"予期しないエラーが発生しました。", "メモリが不足しているため、処理を続けられませんでした。",
                                          "予期しないエラーが発生しました。"}));
}

namespace {
class ThrowingObject : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) throw PlatformError("最後の砦");
        return QObject::event(event);
    }
};
}  // namespace

TEST(Handler, ApplicationShowsWhatEscapesAnEventAsTheLastResort)
{
    DialogScript script;
    ThrowingObject object;
    QEvent event(QEvent::User);
    // No handler is connected here, so the box can only come from the application's own handling.
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(script.errors, QStringList{"最後の砦"});
}
