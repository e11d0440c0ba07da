// Options changed while playing, through the windows and the mouse, are there after quitting and starting again.
#include "base/Text.h"
#include "core/TextUtil.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::SizeIs;
using testing::StartsWith;

// In the order in which the client writes them, after the scripts' own lines.
constexpr std::string_view kSavedKeys[] = {
    "Trilinear",
    "Bgm_Volume",
    "Effect_Volume",
    "AutoOpen1to1Window",
    "AutoOpen1to1Window_Friend",
    "PlaySound_Open1to1Window",
    "Outdoor_ViewLatitude",
    "Outdoor_ViewDistance",
    "Indoor_ViewLatitude",
    "Indoor_ViewDistance",
    "SkinName",
    "ChannelCopID",
    "Window_XPos",
    "Window_YPos",
    "Simplicity_SkillList",
    "Show_SkillDescript",
    "ChangeChatMode",
    "LockMouse",
    "ShowBattleFieldIcon",
    "MouseExclusive",
    "ISFULLSCREENMODE",
    "WIDTH",
    "HEIGHT",
    "BITPERPIXEL",
    "DEVICECNT",
    "MODECNT",
    "SPRITEMODE",
    "TEXTUREMODE",
    "bLockItemDropFromItemWnd",
    "bWarningPriceCheck",
};

// The three windows listed are the ones the test works through by mouse; the combo box is where
// the choice made with the detail window's button is picked.
class OptionsInPlay : public InGame {
protected:
    OptionsInPlay() { m_realWindows = {WindowId::SoundOption, WindowId::DetailLevel, WindowId::ComboBox}; }

    // The first of its two bars.
    static UIScrollBar* MusicBar()
    {
        // The sound window must already be open, as the result of GetWindow is used unchecked. The
        // first scroll bar in child order is taken, so the order of the children matters here.
        for (UIWindow* child : WindowMgr().GetWindow(WindowId::SoundOption)->Children()) {
            if (auto* bar = dynamic_cast<UIScrollBar*>(child))
                return bar;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(OptionsInPlay, MusicCameraAndSkinAreKeptInTheOptionsFile)
{
    WindowMgr().MakeWindow(WindowId::SoundOption);
    Frames();
    UIScrollBar* music = MusicBar();
    ASSERT_TRUE(music);
    // The clicks land 3 pixels from the bar's left edge at half its height, which turns the volume
    // down. It must end below 100, or the comparison after the restart would prove little.
    for (int press = 0; press < 3; ++press)
        Click(music->GetGlobalCoor({3, music->Height() / 2}));
    const int volume = SoundMgr().GetBgmVolume();
    ASSERT_LT(volume, 100);
    WindowMgr().DeleteWindow(WindowId::SoundOption);

    const float distance = Session().m_camera.current.distance;
    // The camera too must really have moved, so the old distance is taken first and compared.
    Wheel(OnScreen(kStart + Point{3, 3}), 1);
    Frames();
    const float zoomed = Session().m_camera.current.distance;
    ASSERT_NE(zoomed, distance);

    WindowMgr().MakeWindow(WindowId::DetailLevel);
    Frames();
    ClickButton(*this, WindowId::DetailLevel, ButtonId{231});
    ClickText(*this, WindowId::ComboBox, "Dusk");
    ASSERT_EQ(Session().m_options.skinName, "Dusk");

    // The file is read only once the client has stopped, and is split at the first
    // "OptionInfoList": script lines before, the client's own after.
    Stop();
    const std::string file = m_folder.Read("savedata/OptionInfo.lua");
    const size_t ours = file.find("OptionInfoList");
    ASSERT_NE(ours, file.npos);
    EXPECT_THAT(file.substr(0, ours), StartsWith("CmdOnOffList[")) << "the scripts' lines come first";
    const auto lines = SplitLines(std::string_view(file).substr(ours));
    // This has to be an ASSERT, since the loop below uses the line number as an index into
    // kSavedKeys.
    ASSERT_THAT(lines, SizeIs(std::size(kSavedKeys)));
    for (size_t at = 0; at < lines.size(); ++at)
        EXPECT_THAT(lines[at], StartsWith(fmt::format("OptionInfoList[\"{}\"] = ", kSavedKeys[at])));
    EXPECT_EQ(std::ranges::count(file, '\n'), std::ranges::count(file, '\r')) << "each line ends in CR LF";
    EXPECT_TRUE(file.ends_with("\r\n"));

    ASSERT_TRUE(Start());
    // The wheel changed the current camera, but the distance is looked for in the outdoor one:
    // that is the view the zoom is kept for.
    EXPECT_EQ(SoundMgr().GetBgmVolume(), volume);
    EXPECT_EQ(SoundMgr().GetStreamVolume(), volume);
    EXPECT_EQ(Session().m_camera.outdoor.distance, zoomed);
    EXPECT_EQ(Session().m_options.skinName, "Dusk");
}
