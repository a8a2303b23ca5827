#include "app/PixenStartup.h"
#include "platform/PixenApplication.h"

#include <gtest/gtest.h>

// The windows exist for the whole run, as in the program; each test runs in its own process.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PixenApplication app(argc, argv);
    createWindows();
    const int result = RUN_ALL_TESTS();
    destroyWindows();
    return result;
}
