// Every window that has a class, opened by its id in a session on the sample world, on contact sheets in /tmp: each
// draws without a missing picture or message, and each of its buttons does something.
#include "core/FrameTimer.h"
#include "support/ContactSheet.h"
#include "support/Online.h"
#include "ui/framework/UIWindowMgr.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

struct Sheet {
    WindowId id;
    std::string_view name;
    LookOptions options = {};
};

#define WINDOW(name, ...)                                                                                              \
    Sheet                                                                                                              \
    {                                                                                                                  \
        WindowId::name, #name __VA_OPT__(, ) __VA_ARGS__                                                               \
    }

struct WindowSheets : Online {
    void Look(std::string_view sheetName, std::initializer_list<Sheet> windows)
    {
        WindowSheet sheet(*this, [this](int frames) { Play(frames * kTickMs); });
        for (const Sheet& each : windows)
            EXPECT_THAT(sheet.Look(each.id, each.name, each.options).Faults(), IsEmpty());
        EXPECT_TRUE(sheet.Save("/tmp/sheet-" + std::string(sheetName) + ".png"));
    }
};

TEST_F(WindowSheets, TheBasicWindows)
{
    EnterWorld();
    Look("basic",
         {WINDOW(BasicInfo), WINDOW(Chat), WINDOW(Inventory), WINDOW(Equip), WINDOW(Status), WINDOW(SkillTree)});
}

} // namespace
