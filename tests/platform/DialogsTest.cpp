// What may reach the user's desktop.
#include "platform/Dialogs.h"

#include <gmock/gmock.h>

namespace {

TEST(Dialogs, OnlyWebAddressesAreOpened)
{
    std::vector<std::string> opened;
    SetDialogHooks({.openAddress = [&](std::string_view address) { opened.emplace_back(address); }});
    for (const char* text :
         {"", "http", "http://", "/bin/sh", "file:///etc/passwd", "-x http://a", "http://a b", "http://a\nb"})
        EXPECT_FALSE(OpenWebAddress(text)) << text;
    EXPECT_TRUE(OpenWebAddress(" HTTPS://example.org/?a=1&b\r\n"));
    // The blank in front and the line end behind are gone, while the capitals of the scheme stay.
    // A single element also proves that none of the refused texts reached the hook.
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/?a=1&b"));
}

TEST(Dialogs, WithoutADisplayABoxGoesToStandardErrorAndReturns)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The hook of the test above refers to a vector that is gone by now.
    SetDialogHooks(NativeDialogs());
    testing::internal::CaptureStderr();
    ErrorMsg("Window Creation Failed");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Window Creation Failed\n");
}

} // namespace
