#include "app/QtPlatformChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(QtPlatformChoice, X11FirstUnlessTheUserChoseOrNoXDisplayIsNamed)
{
    struct Case {
        const char* userPlatform;
        const char* display;
        std::optional<std::string> requested;
    };
    const Case cases[] = {
        {nullptr, ":0", "xcb;wayland"},
        {"", ":1", "xcb;wayland"},
        {nullptr, nullptr, "wayland;xcb"},
        {"", "", "wayland;xcb"},
        // The user's own choice stands, whatever it is and whether an X display is named or not.
        {"wayland", ":0", std::nullopt},
        {"xcb", nullptr, std::nullopt},
        {"offscreen", "", std::nullopt},
        {" ", ":0", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestedQtPlatform(c.userPlatform, c.display), c.requested)
            << (c.userPlatform ? c.userPlatform : "(unset)") << ", " << (c.display ? c.display : "(unset)");
}
