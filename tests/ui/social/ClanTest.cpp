// The clan information window.
#include "base/CodePage.h"
#include "script/CClanInfoMgr.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIClanInfoManageWnd.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Opens the clan window with its key and compares its texts and pictures with the clan data, which
// arrives as a server packet or is missing altogether. The packet has to arrive before the window
// is opened; a later change reaches the window through a refresh message.
class Clan : public InGame {
protected:
    Clan() { m_realWindows = {WindowId::ClanInfo}; }

    UIClanInfoManageWnd& Open()
    {
        Press(Key::G, {Key::Control});
        Frames();
        return *WindowMgr().GetWindow<UIClanInfoManageWnd>(WindowId::ClanInfo);
    }
};

TEST_F(Clan, ShowsTheClanWithItsPicturesAndThreeRelationsOfAKind)
{
    Packet info(0x098a);
    // The last two bytes count the names that follow: four of the first kind, then one of the
    // second. The fourth name is dropped from its box, yet "Drowned" still has to land in the
    // other.
    info.U32(1).Text("Tidewardens", 24).Text("Isolde", 24).Text("yard.gat", 16).U8(4).U8(1);
    for (std::string_view name : {"Reedfolk", "Saltmarch", "Gullwing", "Fourth", "Drowned"})
        info.Text(name, 24);
    Arrive({info});
    UIClanInfoManageWnd& window = Open();
    EXPECT_THAT(TextsOf(window), IsSupersetOf({"Clan : Tidewardens", "Level : 1", "Master : Isolde", "Reedfolk",
                                               "Gullwing", "Drowned"}));
    EXPECT_THAT(TextsOf(window), Not(Contains("Fourth"))) << "three names to a box";
    EXPECT_THAT(PicturesOf(window), IsSupersetOf({"clan_emblem01.bmp", "clan_illust01.bmp"}));
    Screenshot("/tmp/clan.png");

    ClanInfoMgr().m_clan.id = 7; // no pictures of its own
    // The id was changed behind the window's back, so it is told to read the clan again.
    window.SendMsg(nullptr, WindowMsg::Refresh);
    EXPECT_EQ(window.EmblemPicture(), "clan_system\\clan_emblem01.bmp");
    EXPECT_THAT(PicturesOf(window), Not(Contains("clan_illust07.bmp")));
    ClickButton(*this, window, ButtonId::Close);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ClanInfo));
}

TEST_F(Clan, WithoutAClanTheWindowShowsTheStandInPicture)
{
    UIClanInfoManageWnd& window = Open();
    EXPECT_THAT(TextsOf(window), Contains("Level : 0"));
    // Without a clan the emblem stays empty, while the illustration falls back to a picture.
    EXPECT_THAT(window.EmblemPicture(), testing::IsEmpty());
    EXPECT_EQ(window.IllustrationPicture(), "illust\\펫_포포링.bmp"_ko);
}

} // namespace
