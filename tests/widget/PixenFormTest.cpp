#include "DialogScript.h"
#include "ShowWindow.h"

#include "platform/ColorDialog.h"
#include "platform/PixenForm.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// A window that counts its hooks and has one dialog of its own.
class CountingForm : public PixenForm {
public:
    CountingForm()
    {
        resize(200, 100);
        button->setGeometry(10, 10, 80, 24);
    }
    void FormShow() override { ++shows; }
    void FormActivate() override { ++openings; }

    int shows = 0;
    int openings = 0;
    QPushButton* button = new QPushButton(this);
    ColorDialog colorDialog{this};
};
}  // namespace

TEST(PixenForm, FormShowRunsOnlyWhenTheWindowGoesFromHiddenToShown)
{
    CountingForm form;
    showExposed(&form);
    EXPECT_EQ(form.shows, 1);

    form.show();
    form.showMinimized();
    form.showNormal();
    QShowEvent restored;  // what the desktop sends when the window comes back from the task bar
    QApplication::sendEvent(&form, &restored);
    form.activateWindow();
    EXPECT_EQ(form.shows, 1);

    form.hide();
    form.show();
    EXPECT_EQ(form.shows, 2);
    EXPECT_EQ(form.openings, 0) << "only the launcher's opening runs the opening hook";
}

TEST(PixenForm, OpeningHookRunsOnceForEachOpeningAndNotAfterItsOwnDialog)
{
    CountingForm form;
    DialogScript script;
    script.thenRunForReal();
    QTimer::singleShot(0, &form, [&form, &script] {
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.openings, 1);
        EXPECT_EQ(form.shows, 1);
        // The window's own colour dialog opens and closes; the window becomes active again.
        script.thenChooseColor(0x123456);
        EXPECT_TRUE(form.colorDialog.execute());
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(form.openings, 1);
        form.close();
    });
    form.execute();
    EXPECT_EQ(form.openings, 1);

    script.thenRunForReal();
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    form.execute();
    EXPECT_EQ(form.openings, 2);
    EXPECT_EQ(form.shows, 2);
}
