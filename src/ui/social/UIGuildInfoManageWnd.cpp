// The guild information page.
#include "ui/social/UIGuildInfoManageWnd.h"

#include "core/ClientInfo.h"
#include "core/Compression.h"
#include "core/File.h"
#include "core/Paths.h"
#include "core/ResMgr.h"
#include "gamemode/GameMsg.h"
#include "resource/BitmapRes.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"

#include <utility>

namespace {

// Draws the guild's figures, emblem, tendency chart and relation boxes from the shared
// g_guildInfo, whose data the page requests on creation and takes up again on Refresh. For a new
// emblem, a file picked from a drop-down list comes back as ComboSelected, is checked, compressed
// and sent. A right click on a relation opens a menu, whose answer comes back as MenuSelected.
// Between opening and answer the page holds the file names and a copy of the relation, so the
// answer refers to what the player saw.
constexpr int kMsgName = 328, kMsgLevel = 329, kMsgMaster = 330, kMsgMembers = 331, kMsgAverageLevel = 332;
constexpr int kMsgInfo = 333, kMsgTendency = 334, kMsgExp = 335, kMsgTax = 336, kMsgPoint = 337;
constexpr int kMsgAllies = 338, kMsgEnemies = 339, kMsgEndRelation = 351, kMsgDisbandWarning = 2564;

constexpr std::string_view kEmblemFolder = "emblem";
constexpr Size kEmblemSize{24, 24};
constexpr std::string_view kOnlineIcon = "basic_interface\\grp_online.bmp";

constexpr int kAllyTop = 155, kEnemyTop = 229;
constexpr int kBoxLeft = 200, kBoxRight = 288;

constexpr int kDropDownWidth = 160;
constexpr int kDropDownMostHeight = 160;

// The chart's scale, as single precision, multiplied in double.
constexpr float kChartScale = 0.42f;

std::string WithLabel(int message, std::string_view value)
{
    return fmt::format("{} : {}", GetMsgString(message), value);
}

std::string WithLabel(int message, int value)
{
    return fmt::format("{} : {}", GetMsgString(message), value);
}

int ChartOffset(int value, float scale)
{
    // The float 0.42 lies slightly below 0.42 and the cast cuts toward zero, so a value of 100
    // gives 41. A product in single precision, or a double constant, would give 42 and shift the
    // point by a pixel.
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(scale));
}

// The n-th relation of a kind, among the first three that the box shows.
const GUILD_RELATION_INFO* RelationAt(int kind, int row)
{
    // Counts matches of the kind, not places in the list: with ally, enemy, ally, row 1 of the
    // allies is the third entry. The result is null when there is no such row. The pointer leads
    // into g_guildInfo's list, so it must not be kept across a change of that list.
    int seen = 0;
    for (const GUILD_RELATION_INFO& relation : g_guildInfo.m_relationList) {
        if (relation.m_relationKind != kind)
            continue;
        if (seen == row)
            return &relation;
        if (++seen == kMostRelationRows)
            break;
    }
    return nullptr;
}

} // namespace

void UIGuildInfoManageWnd::OnCreate(int, int)
{
    MakeTabs();
    RequestGuildInfoIfUnknown();
    g_guildInfo.m_infoRequested = true;
    SendToGame(GameMsg::RequestGuildPage, 0);
    g_guildInfo.m_memberRequested = true;
    SendToGame(GameMsg::RequestGuildPage, 1);

    // Has to come before the emblem check, which needs the file name built here, and before the
    // request, which needs the guild id.
    ReadIdentity();
    if (!ResMgr().IsExist(m_emblemName))
        SendToGame(GameMsg::RequestEmblem, m_guildId);

    m_editEmblem = AddButton({.picture = "btn_edit", .id = kEditEmblem});
    m_disband = AddButton({.picture = "btn_disBand", .id = kDisband});
    PlaceButtons();
}

void UIGuildInfoManageWnd::ReadIdentity()
{
    m_guildId = g_guildInfo.m_guildId;
    m_emblemVersion = g_guildInfo.m_emblemVersion;
    m_emblemName = GetGraffitiFileName(m_guildId, m_emblemVersion);
}

void UIGuildInfoManageWnd::PlaceButtons()
{
    // Both buttons exist for every player and are only moved to kGuildAside when the player is not
    // the master. A change of that flag thus needs no new buttons, just another call from Refresh.
    const bool isMaster = g_guildInfo.m_isMaster;
    m_editEmblem->Move(isMaster ? Point{Width() - m_editEmblem->Width() - 8, 69} : kGuildAside);
    m_disband->Move(isMaster ? Point{Width() - m_disband->Width() - 15, Height() - m_disband->Height() - 5}
                             : kGuildAside);
}

void UIGuildInfoManageWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    const CGuildInfo& guild = g_guildInfo;
    TextOut({8, 49}, WithLabel(kMsgName, guild.m_guildName));
    TextOut({8, 65}, WithLabel(kMsgLevel, guild.m_level));
    TextOut({8, 81}, WithLabel(kMsgMaster, guild.m_masterName));
    TextOut({8, 97},
            fmt::format("{} : {} / {}", GetMsgString(kMsgMembers), guild.m_memberCount, guild.m_maxMemberCount));
    DrawOnlineCount();
    TextOut({8, 113}, WithLabel(kMsgAverageLevel, guild.m_averageLevel));
    TextOut({8, 129}, WithLabel(kMsgInfo, guild.m_infoText));
    TextOut({8, 161}, GetMsgString(kMsgTendency));
    TextOut({200, 49}, WithLabel(kMsgExp, guild.m_exp));
    TextOut({200, 73}, GetMsgString(kMsgTax));
    TextOut({200, 97}, WithLabel(kMsgPoint, guild.m_point));
    TextOut({200, 139}, GetMsgString(kMsgAllies));
    TextOut({200, 213}, GetMsgString(kMsgEnemies));

    // The square is one pixel larger on each side than the 24 by 24 emblem drawn at 300, 65, and
    // so forms its frame. It stays empty while the emblem file does not exist.
    FillRect({299, 64, 26, 26}, GetColorChip(6, 2));
    if (ResMgr().IsExist(m_emblemName))
        DrawBitmap({300, 65}, ResMgr().Get<CBitmapRes>(m_emblemName));

    DrawChart();
    DrawRelations(GUILD_RELATION_INFO::kAlly, kAllyTop, m_selectedAlly);
    DrawRelations(GUILD_RELATION_INFO::kEnemy, kEnemyTop, m_selectedEnemy);
}

void UIGuildInfoManageWnd::DrawOnlineCount()
{
    const CGuildInfo& guild = g_guildInfo;
    if (IsService(ServiceType::Korea)) {
        DrawPicture({128, 95}, kOnlineIcon, Blit::Keyed);
        TextOut({138, 97}, fmt::format("   {}", guild.m_onlineCount));
        return;
    }
    // This must be the same text that OnDraw writes at x 8, or the icon no longer follows its end.
    // A text 100 pixels wide ends at 108 and puts the icon at 116, eight pixels further on.
    const int lineWidth = GetTextWidth(
        fmt::format("{} : {} / {}", GetMsgString(kMsgMembers), guild.m_memberCount, guild.m_maxMemberCount));
    const Size icon = DrawPicture({lineWidth + 16, 95}, kOnlineIcon, Blit::Keyed);
    TextOut({lineWidth + 16 + icon.width, 97}, fmt::format(" {}", guild.m_onlineCount));
}

void UIGuildInfoManageWnd::DrawChart()
{
    FillRect({23, 188, 90, 90}, GetColorChip(14, 6));
    FillRect({24, 189, 88, 88}, GetColorChip(6, 2));
    FillRect({67, 189, 2, 88}, GetColorChip(22, 2));
    FillRect({24, 232, 88, 2}, GetColorChip(22, 2));
    // The zero point is 67, 232, where the axes cross. The negative scale undoes the subtraction,
    // so positive x goes right while positive y goes up: values of 100 and 100 give 108 and 191.
    // At 100 either way the two-pixel point still lies inside the 88-pixel field.
    const int x = 67 - ChartOffset(g_guildInfo.m_chartX, -kChartScale);
    const int y = 232 - ChartOffset(g_guildInfo.m_chartY, kChartScale);
    FillRect({x, y, 2, 2}, BodyColour());
    TextOut({63, 176}, "R");
    TextOut({11, 227}, "V");
    TextOut({64, 281}, "W");
    TextOut({116, 227}, "F");
}

void UIGuildInfoManageWnd::DrawRelations(int kind, int top, int selected)
{
    // The names keep the list's order, the same that RelationAt counts in, so a clicked row and
    // the drawn row mean the same guild.
    std::vector<std::string> names;
    for (const GUILD_RELATION_INFO& relation : g_guildInfo.m_relationList) {
        if (relation.m_relationKind == kind)
            names.push_back(relation.m_name);
    }
    DrawRelationBox(*this, top, names, selected);
}

// A right click in a box selects a row of it and offers the master to end that relation.
void UIGuildInfoManageWnd::OnRBtnUp(Point at)
{
    if (at.x <= kBoxLeft || at.x >= kBoxRight)
        return;
    int kind = 0;
    int row = 0;
    // Rows are counted from two pixels below the box's top, 155 + 2 here and 229 + 2 for the
    // enemies. These numbers are written out, so a change of kAllyTop or kEnemyTop must be
    // repeated here.
    if (at.y >= 158 && at.y <= 204) {
        kind = GUILD_RELATION_INFO::kAlly;
        row = (at.y - 157) / kRelationPitch;
    } else if (at.y >= 232 && at.y <= 278) {
        kind = GUILD_RELATION_INFO::kEnemy;
        row = (at.y - 231) / kRelationPitch;
    } else {
        return;
    }
    // At most one box has a selection; OpenMenu relies on this to tell the kind from whichever
    // index is not negative.
    m_selectedAlly = m_selectedEnemy = -1;
    // A click in an empty box just clears the selection. A click below the last entry selects the
    // blank row but opens no menu: with two allies, row 2 fails the test 2 < 2.
    if (const int count = g_guildInfo.CountRelations(kind); count != 0) {
        (kind == GUILD_RELATION_INFO::kAlly ? m_selectedAlly : m_selectedEnemy) = row;
        if (row < count)
            SendMsg(this, WindowMsg::OpenContextMenu);
    }
    Invalidate();
}

void UIGuildInfoManageWnd::OpenMenu()
{
    m_menu.Clear();
    WindowMgr().DeleteWindow(WindowId::Menu);
    const bool isAlly = m_selectedAlly >= 0;
    const GUILD_RELATION_INFO* relation =
        isAlly || m_selectedEnemy >= 0 ? RelationAt(isAlly ? GUILD_RELATION_INFO::kAlly : GUILD_RELATION_INFO::kEnemy,
                                                    isAlly ? m_selectedAlly : m_selectedEnemy)
                                       : nullptr;
    // Copied by value, because the list behind the pointer can be replaced before the player
    // answers the menu.
    m_menuRelation = relation ? std::optional(*relation) : std::nullopt;
    if (g_guildInfo.m_isMaster)
        m_menu.Add(GetMsgString(kMsgEndRelation), Command::EndRelation);
    OpenGuildMenu(m_menu);
}

void UIGuildInfoManageWnd::EndSelectedRelation()
{
    if (!m_menuRelation || m_menuRelation->m_relatedGuildId == 0)
        return;
    const auto& relations = g_guildInfo.m_relationList;
    // Matched by guild id and kind, not by row, since the list may have been reordered. If the
    // relation has ended in the meantime, nothing is sent.
    const bool isStillThere = std::ranges::any_of(relations, [&](const GUILD_RELATION_INFO& relation) {
        return relation.m_relatedGuildId == m_menuRelation->m_relatedGuildId &&
               relation.m_relationKind == m_menuRelation->m_relationKind;
    });
    if (isStillThere)
        SendToGame(GameMsg::EndGuildRelation, m_menuRelation->m_relatedGuildId, m_menuRelation->m_relationKind);
}

void UIGuildInfoManageWnd::OpenEmblemList()
{
    // An open list goes first, so that none stays on the screen showing names that m_emblemFiles
    // no longer holds. With no bitmap in the folder, no new list opens.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    m_emblemFiles = ListFiles(kEmblemFolder, "*.bmp");
    if (m_emblemFiles.empty())
        return;
    const int height = std::min(kDropDownRowHeight * static_cast<int>(m_emblemFiles.size()), kDropDownMostHeight);
    const Point at = GetGlobalCoor({Width() - kDropDownWidth - 3 + 1, 86 + 1});
    OpenDropDown(PageId(), Rect::Of(at, {kDropDownWidth, height}), m_emblemFiles);
}

std::optional<Bytes> UIGuildInfoManageWnd::CompressEmblem(std::string_view fileName)
{
    // The name comes from the folder's listing, but a replay could bring another.
    if (!IsPlainFileName(fileName))
        return std::nullopt;
    const std::optional<Bytes> file =
        LoadFile(fmt::format("{}\\{}", kEmblemFolder, fileName), FileRoot::Client, FileSource::Disk);
    if (!file)
        return std::nullopt;
    // The bitmap is decoded only to check that the file is readable and measures 24 by 24. What
    // gets compressed is the file as read, header included.
    CBitmapRes bitmap;
    if (!bitmap.Decode(fileName, *file) || bitmap.Extent() != kEmblemSize)
        return std::nullopt;
    return Compress(*file);
}

void UIGuildInfoManageWnd::UploadEmblem(int index)
{
    // The negative test must come before the cast, which would turn -1 into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= m_emblemFiles.size())
        return;
    std::optional<Bytes> packed = CompressEmblem(m_emblemFiles[static_cast<size_t>(index)]);
    // A refused file empties the buffer, so the previous upload does not linger and UploadBuffer
    // shows the result of the last choice.
    m_upload = packed ? std::move(*packed) : Bytes();
    if (!packed)
        return;
    // The message carries the buffer's address, not its bytes, which is why the data lives in a
    // member and not in a local variable.
    SendToGame(GameMsg::SendEmblem, &std::as_const(m_upload), static_cast<int>(m_upload.size()), m_guildId);
    SendToGame(GameMsg::RequestEmblem, m_guildId);
}

void UIGuildInfoManageWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == kEditEmblem) {
        OpenEmblemList();
    } else if (id == kDisband) {
        // Nothing is sent from here. The window opened next asks for the guild's name and sends
        // the message itself.
        TellPlayer(GetMsgString(kMsgDisbandWarning));
        WindowMgr().MakeWindow(WindowId::DisbandGuild);
    } else {
        UIGuildWnd::OnCommand(id, args);
    }
}

MsgArg UIGuildInfoManageWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ComboSelected:
        UploadEmblem(args[0].Int());
        return {};
    case WindowMsg::MenuSelected:
        if (m_menu.CommandAt(args[0].Int()) == Command::EndRelation)
            EndSelectedRelation();
        return {};
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        return {};
    case WindowMsg::Refresh:
        // The file name is rebuilt before the redraw, so that drawing looks for the emblem of the
        // current guild and version.
        ReadIdentity();
        PlaceButtons();
        InvalidateAll();
        return {};
    default:
        return UIGuildWnd::OnMsg(sender, msg, args);
    }
}
