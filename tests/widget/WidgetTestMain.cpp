#include "app/PixenStartup.h"
#include "platform/PixenApplication.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {
// The program builds its windows once; each test gets them new, so that what one test leaves in
// a window or in a unit's state never reaches the next.
class FreshWindowsForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { createWindows(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        destroyWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PixenApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWindowsForEachTest);
    return RUN_ALL_TESTS();
}
