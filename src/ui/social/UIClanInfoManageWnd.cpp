// The clan information window.
#include "ui/social/UIClanInfoManageWnd.h"

#include "base/CodePage.h"
#include "script/CClanInfoMgr.h"
#include "script/Messages.h"
#include "session/MapTables.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIGuildWnd.h"

namespace {

// Draws the clan window straight from the shared clan record, so changed values show at the next
// repaint. The emblem's file name is the exception: LoadEmblem works it out at creation and on a
// Refresh message, and the window keeps it. The illustration's name is looked up again on every
// draw. A Refresh reaches the derived window first, which reloads the emblem, and then its base,
// which marks everything for repainting.
constexpr int kMsgTab = 2355, kMsgLevel = 2356, kMsgName = 2357, kMsgEmblem = 2358, kMsgAllies = 2359;
constexpr int kMsgEnemies = 2360, kMsgMaster = 2362, kMsgOnline = 2363, kMsgBase = 2364;
const std::string& FallbackIllustration()
{
    return "illust\\펫_포포링.bmp"_ko;
}

// Ids are padded to two digits: kind "emblem" with id 7 gives clan_system\clan_emblem07.bmp, while
// an id of 100 or more keeps all its digits.
std::string ClanPicture(std::string_view kind, uint32_t id)
{
    return fmt::format("clan_system\\clan_{}{:02d}.bmp", kind, id);
}

// The base is named as a ground file; its name is that of the world.
std::string BaseDisplayName(std::string mapName)
{
    // A name needs more than the four characters of the extension itself, so "abc.gat" becomes
    // "abc.rsw"; a name without ".gat" is looked up unchanged.
    if (mapName.size() > 4) {
        if (const size_t extension = mapName.find(".gat"); extension != std::string::npos)
            mapName.replace(extension, 4, ".rsw");
    }
    return GetMapDisplayName(mapName);
}

std::vector<std::string> RelatedOfKind(RelatedClan::Kind kind)
{
    std::vector<std::string> names;
    for (const RelatedClan& related : ClanInfoMgr().m_clan.related) {
        if (related.kind == kind)
            names.push_back(related.name);
    }
    return names;
}

} // namespace

void UIClanWnd::OnDraw()
{
    DrawTabbedFrame(*this, 1, GetPageIndex());
}

MsgArg UIClanWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Refresh ends here and is not handed on to UIFrameWnd.
    if (msg == WindowMsg::Refresh) {
        InvalidateAll();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIClanInfoManageWnd::OnCreate(int, int)
{
    // The flag keeps a repeated OnCreate on the same window from adding a second caption and close
    // button.
    if (!m_hasCaption) {
        AddChild<UIStaticText>({3, 22, 62, 15}, GetMsgString(kMsgTab));
        MakeCloseBtn("Ctrl+G");
        m_hasCaption = true;
    }
    m_selectedAlly = m_selectedEnemy = -1;
    if (ClanInfoMgr().m_clan.isMember)
        ClanInfoMgr().m_clan.level = 1;
    LoadEmblem();
}

void UIClanInfoManageWnd::LoadEmblem()
{
    const ClanInfo& clan = ClanInfoMgr().m_clan;
    // Cleared before the membership test, so that a player who has left a clan does not keep the
    // old emblem.
    m_emblem.clear();
    if (!clan.isMember)
        return;
    m_emblem = ClanPicture("emblem", clan.id);
    // A clan whose own emblem is not found gets that of id 1, and this second name is not looked
    // up in turn.
    if (!FindPicture(m_emblem))
        m_emblem = ClanPicture("emblem", 1);
}

std::string UIClanInfoManageWnd::IllustrationPicture() const
{
    const uint32_t id = ClanInfoMgr().m_clan.id;
    if (id == 0)
        return FallbackIllustration();
    const std::string own = ClanPicture("illust", id);
    return FindPicture(own) ? own : FallbackIllustration();
}

void UIClanInfoManageWnd::OnDraw()
{
    UIClanWnd::OnDraw();
    const ClanInfo& clan = ClanInfoMgr().m_clan;
    TextOut({8, 49}, fmt::format("{} : {}", GetMsgString(kMsgName), clan.name));
    TextOut({8, 65}, fmt::format("{} : {}", GetMsgString(kMsgLevel), clan.level));
    TextOut({8, 81}, fmt::format("{} : {}", GetMsgString(kMsgMaster), clan.masterName));
    TextOut({8, 97}, fmt::format("{} : ", GetMsgString(kMsgOnline)));
    DrawPicture({128, 95}, "basic_interface\\grp_online.bmp", Blit::Keyed);
    TextOut({138, 97}, fmt::format("   {}", clan.membersOnline));
    TextOut({8, 113}, fmt::format("{} : {}", GetMsgString(kMsgBase), BaseDisplayName(clan.mapName)));
    // The place follows the clan id, not the picture found: a clan without an illustration of its
    // own still has the fallback drawn at x 8, and only id 0 moves it to x 50.
    DrawPicture(clan.id != 0 ? Point{8, 145} : Point{50, 145}, IllustrationPicture(), Blit::Keyed);

    TextOut({200, 65}, GetMsgString(kMsgEmblem));
    FillRect({279, 64, 26, 26}, GetColorChip(6, 2));
    if (clan.id != 0 && !m_emblem.empty())
        DrawPicture({280, 65}, m_emblem, Blit::Keyed);
    TextOut({200, 139}, GetMsgString(kMsgAllies));
    TextOut({200, 213}, GetMsgString(kMsgEnemies));
    DrawRelationBox(*this, 155, RelatedOfKind(RelatedClan::Kind::Ally), m_selectedAlly);
    DrawRelationBox(*this, 229, RelatedOfKind(RelatedClan::Kind::Enemy), m_selectedEnemy);
}

void UIClanInfoManageWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::ClanInfo);
}

MsgArg UIClanInfoManageWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Refresh)
        LoadEmblem();
    return UIClanWnd::OnMsg(sender, msg, args);
}
