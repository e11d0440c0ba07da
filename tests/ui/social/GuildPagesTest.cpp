// The guild pages and the windows around them, over a guild store filled by hand.
#include "core/Compression.h"
#include "core/File.h"
#include "gamemode/GameMsg.h"
#include "platform/ImageCodec.h"
#include "sample/kit/Writers.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/social/UIGuildHelperWnd.h"
#include "ui/social/UIGuildInfoManageWnd.h"
#include "ui/social/UIGuildListPages.h"
#include "ui/social/UIGuildMemberManageWnd.h"
#include "ui/social/UIGuildPositionManageWnd.h"
#include "ui/social/UIGuildSkillWnd.h"
#include "ui/social/UIGuild_Storage_Log.h"

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Must differ from 0, the id an emptied store holds, because the expulsion test tells a member
// from a guildless player by it.
constexpr int kGuildId = 77;
constexpr GUILD_MEMBER_INFO kNoMember{};

// Account and character ids come from separate ranges so that a packet with the two mixed up fails
// its check: Member(1, "Bram", 1) has account 1001 and character 2001, Member(2, "Corra", 2) has
// 1002 and 2002.
GUILD_MEMBER_INFO Member(int id, std::string name, int position)
{
    return {.m_accountId = 1000 + id,
            .m_charId = 2000 + id,
            .m_name = std::move(name),
            .m_positionId = position,
            .m_online = 1};
}

// Fixture in which the player is the master of a three-member guild. SetUp fills the global store
// directly, without packets, and each test then opens a page with Open, works it by mouse and
// keyboard, and reads the result from the store, the texts shown or the packets recorded. Tests
// that change the store behind an open page call RefreshGuildWnds afterwards, as the page is told
// of the change that way.
class GuildPages : public InGame {
protected:
    GuildPages()
    {
        // Filled in the constructor so that the list stands before SetUp runs; a derived fixture
        // can still extend it in its own constructor, as StorageLog does.
        m_realWindows = {WindowId::GuildInfo,      WindowId::GuildMembers,  WindowId::GuildPositions,
                         WindowId::GuildSkills,    WindowId::GuildBanished, WindowId::GuildNotice,
                         WindowId::GuildSummary,   WindowId::Menu,          WindowId::ComboBox,
                         WindowId::GuildBanReason, WindowId::GuildHelper,   WindowId::CreateGuild,
                         WindowId::DisbandGuild,   WindowId::GuildTip};
    }

    void SetUp() override
    {
        InGame::SetUp();
        CGuildInfo& guild = g_guildInfo;
        // Clear leaves m_onlineCount as it was, so a test that depends on that count has to set it
        // itself.
        guild.Clear();
        guild.m_guildId = kGuildId;
        guild.m_guildName = "Lanterns";
        guild.m_masterName = std::string(kPlayerName);
        guild.m_isMaster = true;
        // Wide rights by default, so that a test about a page's contents is not stopped at its
        // tab; the test of the tabs narrows the mask to 0x1.
        guild.m_pageMask = 0xff;
        // The ids and names here have to agree with m_positionList below. UpdateMemberShares looks
        // members' positions up in this map, while the position page takes its rows from the list.
        guild.m_positionNames = {{0, "Master"}, {1, "Warden"}, {2, "Member"}};
        guild.m_positionList = {{.m_serverValue = 1, .m_positionId = 0, .m_name = "Master"},
                                {.m_serverValue = 2, .m_positionId = 1, .m_name = "Warden"},
                                {.m_serverValue = 3, .m_positionId = 2, .m_name = "Member"}};
        guild.m_memberList = {Member(0, std::string(kPlayerName), 0), Member(1, "Bram", 1), Member(2, "Corra", 2)};
        // Replaces the ids 2000 and 1000 that Member gave with the player's own, which makes row 0
        // the player himself and not just a namesake.
        guild.m_memberList[0].m_charId = static_cast<int>(Session().m_player.gid);
        guild.m_memberList[0].m_accountId = static_cast<int>(Session().m_account.aid);
        // Has to follow the filling of both the names and the members, since it works through the
        // one for the other.
        guild.UpdateMemberShares();
    }

    // Opens a page at a fixed place and lets it draw. The records are cleared last, so packets
    // that the page sends merely by opening do not count in the checks that follow.
    template <class Page> Page& Open(WindowId id)
    {
        auto& page = *WindowMgr().MakeWindow<Page>(id);
        page.Move({20, 100});
        Frames();
        ClearRecords();
        return page;
    }

    // Gives a screen point at half the height of a row, counted from 0. With rowTop 81, pitch 35
    // and row 2 that is 81 + 70 + 17 = 168 in the page. The row need not hold anything: tests pass
    // 4 to hit the empty space below three members.
    static Point RowOf(const UIWindow& page, int rowTop, int pitch, int row)
    {
        return page.GetGlobalCoor({60, rowTop + pitch * row + pitch / 2});
    }

    // Gives the third row's member the position "Warden" through its drop-down and sends it with OK; returns
    // that row's drop button.
    UIWindow* SendWardenForTheThirdRow(UIGuildMemberManageWnd& page)
    {
        UIWindow* button = nullptr;
        for (UIWindow* child : page.Children()) {
            // All rows' drop buttons share one control id, so only the height tells them apart: 81
            // + 35 * 2 = 151 is the top of the third row.
            if (child->ControlId() == ButtonId::DropButton && child->Y() == 81 + 35 * 2)
                button = child;
        }
        // A null result reaches the caller's ASSERT_TRUE, which ends the test there instead of
        // clicking through a null pointer here.
        if (!button)
            return nullptr;
        Click(button->GetGlobalCoor({4, 4}));
        Frames();
        // The drop-down is a window of its own, so the entry is looked for in ComboBox and not in
        // the page; the frame before gives it time to open.
        ClickText(*this, WindowId::ComboBox, "Warden");
        Frames();
        ClickButton(*this, page, ButtonId::Ok);
        return button;
    }
};

TEST_F(GuildPages, TabsOpenOnlyThePagesThatTheRightsAllow)
{
    g_guildInfo.m_pageMask = 0x1; // the member page, and those that need no right
    auto& info = Open<UIGuildInfoManageWnd>(WindowId::GuildInfo);
    // A tab that opens its page closes the current one, as "Skills" does further down, so finding
    // the information page still open proves the refusal.
    for (auto [tab, opens] : {std::pair{"Positions", false}, {"Expelled", false}, {"Notice", false}}) {
        ClickText(*this, info, tab);
        Frames();
        EXPECT_TRUE(WindowMgr().IsOpen(WindowId::GuildInfo)) << tab;
    }
    Click(info.GetGlobalCoor({398, 30}));
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::GuildSummary)) << "no tab leads to the summary";

    ClickText(*this, info, "Skills");
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::GuildSkills));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::GuildInfo));
    // The point is the one that Open moved the first page to; the new page must take it over from
    // the page it replaces.
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::GuildSkills)->Position(), Point(20, 100)) << "in the same place";
    ClickText(*this, WindowId::GuildSkills, "Members");
    Frames();
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::GuildMembers));

    g_guildInfo.m_pageMask = GuildState::kPagesUnknown; // every page opens until the rights arrive
    ClickText(*this, WindowId::GuildMembers, "Notice");
    Frames();
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::GuildNotice));
}

// The menu has to remember who was clicked, not which row. Bram is in row 1 when the menu opens
// and Corra is there when "Expel" is chosen, yet the packet must carry Bram's ids.
TEST_F(GuildPages, TheMenuActsOnTheMemberItWasOpenedForThoughTheListChanges)
{
    auto& page = Open<UIGuildMemberManageWnd>(WindowId::GuildMembers);
    // The starting value 10 names none of the three rows, and it differs from the -1 that a click
    // beside the rows leaves.
    EXPECT_EQ(page.SelectedIndex(), 10) << "before the first click";
    RightClick(RowOf(page, 81, 35, 1));
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Menu));

    // Corra now stands where Bram stood.
    std::swap(g_guildInfo.m_memberList[1], g_guildInfo.m_memberList[2]);
    WindowMgr().RefreshGuildWnds();
    ClickText(*this, WindowId::Menu, "Expel");
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::GuildBanReason));
    Type("Idle");
    ClickButton(*this, WindowId::GuildBanReason, ButtonId::Ok);
    // Behind the two bytes of the packet id come the guild at 2, the account at 6, the character
    // at 10 and 40 bytes of reason from 14.
    const PacketView expel = LastSent(0x015b);
    EXPECT_EQ(expel.U32(2), static_cast<uint32_t>(kGuildId));
    EXPECT_EQ(expel.U32(6), 1001u) << "Bram, not Corra";
    EXPECT_EQ(expel.U32(10), 2001u);
    // Pins only the end of the text, leaving open what may stand in the field before the typed
    // reason.
    EXPECT_THAT(std::string(expel.Text(14, 40)), testing::EndsWith("Idle"));

    // Since the swap Bram is in row 2, the last one, so the pop_back below removes exactly the
    // member this menu was opened for.
    RightClick(RowOf(page, 81, 35, 2));
    Frames();
    g_guildInfo.m_memberList.pop_back();
    WindowMgr().RefreshGuildWnds();
    ClickText(*this, WindowId::Menu, "Expel");
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::GuildBanReason)) << "the member has gone";
}

// Row 0 carries the player's own ids, so the entries that would act against the master himself
// must be missing; ElementsAre fails on any extra one.
TEST_F(GuildPages, TheMastersOwnRowOffersOnlyTheDetailsAndAClickBesideTheRowsNoMenu)
{
    auto& page = Open<UIGuildMemberManageWnd>(WindowId::GuildMembers);
    RightClick(RowOf(page, 81, 35, 0));
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Menu), testing::ElementsAre("Member details"));
    // Row 4 is at 81 + 140 + 17 = 238, below the three members. The click both drops the selection
    // to -1 and takes away the menu left from the first click.
    RightClick(RowOf(page, 81, 35, 4));
    Frames();
    EXPECT_EQ(page.SelectedIndex(), -1);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));
}

// Choices from the drop-downs gather in PendingPositions, keyed to the member and not the row, and
// leave in a single packet on OK.
TEST_F(GuildPages, AssignedPositionsGoTogetherOnOk)
{
    auto& page = Open<UIGuildMemberManageWnd>(WindowId::GuildMembers);
    // The page puts a control aside by moving it out of its own bounds instead of removing it.
    // FindButton therefore still finds the button, and whether its position is within LocalBounds
    // tells whether it can be used.
    EXPECT_FALSE(page.LocalBounds().Contains(page.FindButton(ButtonId::Ok)->Position())) << "nothing to send yet";
    std::vector<UIWindow*> buttons;
    for (UIWindow* child : page.Children()) {
        // Rows without a member keep their buttons out of the bounds; leaving those out gives one
        // button for each of the three members, in row order.
        if (child->ControlId() == ButtonId::DropButton && page.LocalBounds().Contains(child->Position()))
            buttons.push_back(child);
    }
    ASSERT_EQ(buttons.size(), 3u);
    Click(buttons[2]->GetGlobalCoor({4, 4}));
    Frames();
    ClickText(*this, WindowId::ComboBox, "Warden");
    Frames();
    // Row 0 is the master. His choice of "Member" must be dropped, so that only Corra's from row 2
    // is left waiting.
    Click(buttons[0]->GetGlobalCoor({4, 4}));
    Frames();
    ClickText(*this, WindowId::ComboBox, "Member");
    Frames();
    EXPECT_EQ(page.PendingPositions().size(), 1u) << "the master keeps position 0";
    EXPECT_THAT(TextsOf(page), Contains("Warden"));

    ClickButton(*this, page, ButtonId::Ok);
    const PacketView sent = LastSent(0x0155);
    // Four bytes of id and length, then twelve for each assignment: account, character and
    // position. One assignment makes 16 bytes; a second would make 28, so the length also shows
    // that nothing of the master's slipped in.
    ASSERT_EQ(sent.U16(2), 4 + 12);
    EXPECT_EQ(sent.U32(4), 1002u);
    EXPECT_EQ(sent.U32(8), 2002u);
    EXPECT_EQ(sent.U32(12), 1u);

    // Bram's list is open when the members change places; the choice stays his.
    Click(buttons[1]->GetGlobalCoor({4, 4}));
    Frames();
    std::swap(g_guildInfo.m_memberList[1], g_guildInfo.m_memberList[2]);
    WindowMgr().RefreshGuildWnds();
    ClickText(*this, WindowId::ComboBox, "Member");
    Frames();
    // A size of 1 also shows that sending emptied the list: had Corra's assignment stayed, there
    // would be two.
    ASSERT_EQ(page.PendingPositions().size(), 1u);
    EXPECT_EQ(page.PendingPositions().begin()->second.charId, 2001);
}

// The member rows are text controls of their columns' widths: a long name ends in "...", the others are only clipped.
// The OK button stays after sending, until the page is refreshed.
TEST_F(GuildPages, MemberRowsAreTextsOfTheirColumnsWidths)
{
    g_guildInfo.m_memberList[1].m_name = "Bramblewood";
    g_guildInfo.m_memberList[1].m_memo = "Wanders far";
    auto& page = Open<UIGuildMemberManageWnd>(WindowId::GuildMembers);
    // Keyed by the full text that each control holds. A text that is not found yields an empty
    // Rect through operator[], so the comparison below fails plainly.
    std::map<std::string, Rect> texts;
    for (UIWindow* child : page.Children()) {
        if (const auto* text = dynamic_cast<const UIStaticText*>(child); text && !text->GetText().empty())
            texts[text->GetText()] = text->Bounds();
    }
    // The second row's texts start at 84 + 35 = 119, three pixels below the row's top of 116. The
    // third number is the width of the column, the same whatever the length of the text.
    EXPECT_EQ(texts["Wanders far"], (Rect{238, 84 + 35, 39, 15}));
    EXPECT_EQ(texts["Warden"], (Rect{94, 84 + 35, 52, 15}));
    EXPECT_EQ(texts["Bramblewood"], (Rect{44, 84 + 35, 44, 15}));
    // TextsOf gives what is drawn, while GetText above gives what the control holds: "Bramblewood"
    // is whole there and shortened here.
    const std::vector<std::string> shown = TextsOf(page);
    EXPECT_THAT(shown, Contains("Wanders far"));
    // Checks only the start and the dots, since the place of the cut depends on how wide the
    // letters are drawn.
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.starts_with("Bra") && text.ends_with("...");
    })) << testing::PrintToString(shown);

    UIWindow* button = SendWardenForTheThirdRow(page);
    ASSERT_TRUE(button);
    EXPECT_TRUE(page.LocalBounds().Contains(page.FindButton(ButtonId::Ok)->Position()));
    // Only the refresh puts the button aside; the check before it, right after sending, still
    // finds it in the page.
    WindowMgr().RefreshGuildWnds();
    EXPECT_FALSE(page.LocalBounds().Contains(page.FindButton(ButtonId::Ok)->Position()));
}

// A choice from the list after the selection has left the rows assigns nothing, and the OK button, kept after
// sending, then stands aside as there is nothing left to send.
TEST_F(GuildPages, AChoiceWithoutAMemberAssignsNothingAndPlacesTheOkButtonAgain)
{
    auto& page = Open<UIGuildMemberManageWnd>(WindowId::GuildMembers);
    UIWindow* button = SendWardenForTheThirdRow(page);
    ASSERT_TRUE(button);
    // Without the button in the page at this point, finding it outside at the end would prove
    // nothing.
    ASSERT_TRUE(page.LocalBounds().Contains(page.FindButton(ButtonId::Ok)->Position()));

    Click(button->GetGlobalCoor({4, 4}));
    Frames();
    RightClick(RowOf(page, 81, 35, 4)); // beside the rows; the list stays open
    Frames();
    ASSERT_EQ(page.SelectedIndex(), -1);
    // The list is still open but the selection is -1, so there is no member to assign to. The
    // choice must still make the page place its button anew.
    ClickText(*this, WindowId::ComboBox, "Member");
    Frames();
    EXPECT_THAT(page.PendingPositions(), IsEmpty());
    EXPECT_FALSE(page.LocalBounds().Contains(page.FindButton(ButtonId::Ok)->Position()));
}

// A hair style the client has no head for is drawn as the standard one, dyed with that style's own colours.
TEST_F(GuildPages, AnUnknownHairStyleIsDyedAsTheStandardOne)
{
    constexpr int kUnknownStyle = 30, kDye = 1;
    constexpr Argb kMarked{0xFFFF0000};
    sample::Palette marked;
    // With every entry the same pure red, whatever pixel is drawn through this palette has exactly
    // the colour kMarked, whichever entry it uses.
    marked.fill(kMarked);
    // Written before the page opens, so that the file is there when the head is first drawn.
    m_folder.Write("data/palette/머리/머리13_남_1.pal", sample::WritePal(marked));
    GUILD_MEMBER_INFO& member = g_guildInfo.m_memberList[1];
    member.m_sex = kMale;
    member.m_head = kUnknownStyle;
    member.m_headPalette = kDye;
    const auto& page = Open<UIGuildMemberManageWnd>(WindowId::GuildMembers);
    const Image screen = Pixels();
    int marks = 0;
    for (int y = page.Y(); y < page.Y() + page.Height(); ++y) {
        // Only the leftmost 44 pixels are searched. The name column begins at 44, so this strip
        // holds the head pictures and no text.
        for (int x = page.X(); x < page.X() + 44; ++x)
            marks += screen.At({x, y}) == kMarked;
    }
    EXPECT_GT(marks, 0);
}

// Edits are kept apart from the rows. A refresh rewrites the rows from the store, so the tick
// vanishes from sight, but the edit stays in PendingChanges and OK sends it.
TEST_F(GuildPages, ARefreshShowsTheStoresPositionsWhileOkStillSendsTheUnsentEdits)
{
    auto& page = Open<UIGuildPositionManageWnd>(WindowId::GuildPositions);
    EXPECT_EQ(page.SelectedIndex(), 0);
    std::vector<UICheckBox*> boxes;
    for (UIWindow* child : page.Children()) {
        if (auto* box = dynamic_cast<UICheckBox*>(child); box && page.LocalBounds().Contains(box->Position()))
            boxes.push_back(box);
    }
    // Three rights in each of three rows; boxes 3 to 5 belong to the second row, so boxes[3] is
    // the Warden's first right.
    ASSERT_EQ(boxes.size(), 9u);
    Click(boxes[3]->GetGlobalCoor({3, 3})); // the Warden may invite
    Frames();
    EXPECT_EQ(page.PendingChanges().size(), 1u);
    Screenshot("/tmp/guild-positions.png");

    // Changes a different position from the edited one, and gives the refresh a visible mark: the
    // "9" looked for below can only come from the store.
    g_guildInfo.m_positionList[2].m_percent = 9; // another change arrives meanwhile
    WindowMgr().RefreshGuildWnds();
    Frames();
    EXPECT_FALSE(boxes[3]->IsChecked()) << "the row shows the store's value";
    EXPECT_EQ(page.PendingChanges().size(), 1u);
    EXPECT_THAT(TextsOf(page), Contains("9"));
    ClickButton(*this, page, ButtonId::Ok);
    const PacketView sent = LastSent(0x0161);
    // A header of 4 bytes and 40 for each changed position. Within them come the position id at 4,
    // the rights at 8, with 0x1 for inviting, and a name of 24 bytes from 20 to the end at 44.
    ASSERT_EQ(sent.U16(2), 4 + 40);
    EXPECT_EQ(sent.U32(4), 1u);
    EXPECT_EQ(sent.U32(8), 0x1u);
    EXPECT_EQ(std::string(sent.Text(20, 24)), "Warden");
}

// Scrolling takes the keyboard from the edits before the rows move: the typed name stays with its own position.
TEST_F(GuildPages, ANameBeingTypedStaysWithItsPositionWhenTheListScrolls)
{
    // Ids 3 to 13 join the three of SetUp, and the fourteen positions are more than the page has
    // rows for, so the wheel can move the list.
    for (int id = 3; id < 14; ++id)
        g_guildInfo.m_positionList.push_back({.m_positionId = id, .m_name = fmt::format("Rank {}", id)});
    auto& page = Open<UIGuildPositionManageWnd>(WindowId::GuildPositions);
    UIWindow* firstName = nullptr;
    for (UIWindow* child : page.Children()) {
        // The name fields have nothing but their place to tell them apart; {59, 66} is the one in
        // the first row.
        if (child->GetKind() == WindowKind::Edit && child->Position() == Point{59, 66})
            firstName = child;
    }
    ASSERT_TRUE(firstName);
    Click(firstName->GetGlobalCoor({3, 3}));
    // Puts the caret behind "Master", so that the typed letter makes "Masters".
    Press(Key::End);
    Type("s");
    // The wheel turns over the list while the edit still has the keyboard. Were the rows moved
    // first, the text would be taken for position 1, which now stands in the first row.
    Wheel(page.GetGlobalCoor({100, 150}), -1);
    Frames();
    ASSERT_EQ(page.PendingChanges().size(), 1u);
    EXPECT_EQ(page.PendingChanges().begin()->first, 0) << "not the position scrolled into that row";
    EXPECT_EQ(page.PendingChanges().begin()->second.m_name, "Masters");
}

// The rows below the last position stand aside, out of the window: Tab goes round the shown rows only.
TEST_F(GuildPages, TabGoesRoundTheRowsOfThePositionsThatExist)
{
    // Pressing Tab in the last shown field has to lead straight back to the first. A stop at one
    // of the fields kept out of the window would leave the focus somewhere unseen.
    auto& page = Open<UIGuildPositionManageWnd>(WindowId::GuildPositions);
    std::vector<UIWindow*> fields;
    for (UIWindow* child : page.Children()) {
        if (child->GetKind() == WindowKind::Edit && page.LocalBounds().Contains(child->Position()))
            fields.push_back(child);
    }
    ASSERT_EQ(fields.size(), 6u) << "a name and a share for each of the three positions";
    Click(fields.back()->GetGlobalCoor({3, 3}));
    ASSERT_EQ(WindowMgr().GetFocusEdit(), fields.back());
    Press(Key::Tab);
    EXPECT_EQ(WindowMgr().GetFocusEdit(), fields.front());
    Press(Key::Tab, {Key::Shift});
    EXPECT_EQ(WindowMgr().GetFocusEdit(), fields.back());
}

// CompressEmblem is tried first by itself, then through the emblem button and its drop-down, where
// the upload must carry the same bytes.
TEST_F(GuildPages, AnEmblemIsUploadedOnlyFromA24By24Bitmap)
{
    m_folder.Write("emblem/huge.bmp", EncodeImage(Image(Size{32, 32}, Argb(0xFF336699)), ImageFormat::Bmp));
    m_folder.Write("emblem/broken.bmp", "not a picture");
    const std::optional<Bytes> packed = UIGuildInfoManageWnd::CompressEmblem("lion.bmp");
    ASSERT_TRUE(packed);
    // Unpacking must give back the file byte for byte, so the picture is sent as it lies on disk
    // and not encoded afresh.
    EXPECT_EQ(Uncompress(*packed, 10'000), LoadFile("emblem\\lion.bmp", FileRoot::Client, FileSource::Disk));
    // Four reasons to refuse: the wrong size, contents that are no picture, a file that does not
    // exist, and a name that leads out of the emblem folder.
    for (std::string_view refused : {"huge.bmp", "broken.bmp", "missing.bmp", "..\\data.zvf"})
        EXPECT_FALSE(UIGuildInfoManageWnd::CompressEmblem(refused)) << refused;

    auto& info = Open<UIGuildInfoManageWnd>(WindowId::GuildInfo);
    ClickButton(*this, info, UIGuildInfoManageWnd::kEditEmblem);
    Frames();
    // The drop-down offers the file although its size is wrong; the refusal comes only when it is
    // chosen, and nothing is sent.
    ClickText(*this, WindowId::ComboBox, "huge.bmp");
    EXPECT_THAT(Sent(0x0153), IsEmpty());
    ClickButton(*this, info, UIGuildInfoManageWnd::kEditEmblem);
    Frames();
    ClickText(*this, WindowId::ComboBox, "lion.bmp");
    const std::vector<Bytes> uploads = Sent(0x0153);
    ASSERT_EQ(uploads.size(), 1u);
    // The first four bytes are the packet's id and length; all the rest is the packed picture.
    EXPECT_EQ(Bytes(uploads[0].begin() + 4, uploads[0].end()), *packed);
    EXPECT_TRUE(WasSent(Packet(0x0151).U32(kGuildId)));
}

// Like the member menu, this one must keep to the guild it was opened for. "Ashen Hand" is the
// first rival at the click, and "Grey Fen" has taken that row by the time the entry is chosen.
TEST_F(GuildPages, TheMasterEndsARelationFromTheBoxMenu)
{
    // The kind decides the box: 0 stands among the allies and 1 among the rivals.
    g_guildInfo.m_relationList = {{.m_relatedGuildId = 5, .m_relationKind = 1, .m_name = "Ashen Hand"},
                                  {.m_relatedGuildId = 6, .m_relationKind = 0, .m_name = "Riverwatch"}};
    auto& info = Open<UIGuildInfoManageWnd>(WindowId::GuildInfo);
    RightClick(info.GetGlobalCoor({220, 180})); // an empty row of the allies
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Menu));
    RightClick(info.GetGlobalCoor({220, 236}));
    Frames();
    // Another rival comes first while the menu is up.
    g_guildInfo.m_relationList.insert(g_guildInfo.m_relationList.begin(),
                                      {.m_relatedGuildId = 8, .m_relationKind = 1, .m_name = "Grey Fen"});
    WindowMgr().RefreshGuildWnds();
    ClickText(*this, WindowId::Menu, "Active / inactive");
    // Guild 5 with kind 1 is the relation clicked; 8 would mean that the row was read again after
    // the refresh.
    EXPECT_TRUE(WasSent(Packet(0x0183).U32(5).U32(1)));
    EXPECT_THAT(Sent(0x0183), testing::SizeIs(1));
}

TEST_F(GuildPages, TheNoticeJoinsItsLinesAndIsSentByTheMaster)
{
    auto& notice = Open<UIGuildNoticeWnd>(WindowId::GuildNotice);
    // The send picture is absent while nothing has been written.
    EXPECT_THAT(PicturesOf(notice), Not(Contains("btn_send.bmp")));
    Type("Muster");
    Press(Key::Tab);
    Type("At dusk");
    // Begins another line in the body. The lines are joined with a space, which is why the body
    // below ends in "At dusk " and not "At dusk".
    Press(Key::Return);
    Frames();
    ClickButton(*this, notice, UIGuildNoticeWnd::kSend);
    const PacketView sent = LastSent(0x016e);
    // The guild id is at 2, the subject fills 60 bytes from 6, and the body 120 bytes from 66.
    EXPECT_EQ(sent.U32(2), static_cast<uint32_t>(kGuildId));
    EXPECT_THAT(std::string(sent.Text(6, 60)), testing::EndsWith("Muster"));
    EXPECT_THAT(std::string(sent.Text(66, 120)), testing::EndsWith("At dusk "));
}

// The page asks for its rows as it opens; they come after, and a refresh shows them though the scroll range stays.
TEST_F(GuildPages, SummaryRowsThatArriveAfterTheOpeningAreShownAndChosen)
{
    auto& page = Open<UIGuildTotalInfoWnd>(WindowId::GuildSummary);
    // Set only after Open, to stand for an answer that comes once the page is already drawn.
    g_guildInfo.m_summaryList = {{1, "Alder", {1, 2, 3, 4}}, {2, "Birch", {5, 6, 7, 8}}};
    WindowMgr().RefreshGuildWnds();
    Frames();
    EXPECT_THAT(TextsOf(page), IsSupersetOf({"Alder", "Birch"}));
    // The rows begin at 65 and are 19 high, so 65 + 19 + 9 = 93 is the middle of the second row,
    // index 1.
    Click(page.GetGlobalCoor({60, 65 + 19 + 9}));
    Frames();
    EXPECT_EQ(page.SelectedIndex(), 1);
}

TEST_F(GuildPages, TheCreationWindowRefusesAnEmptyNameAndTravelsWithTheHelper)
{
    // SetUp made the player a guild master; founding a guild needs a player without one.
    g_guildInfo.Clear();
    WindowMgr().MakeWindow(WindowId::GuildHelper);
    Frames();
    ClickButton(*this, WindowId::GuildHelper, UIGuildHelperWnd::kCreate);
    Frames();
    // The name is still empty, so OK must answer with a line in the chat and keep packet 0x0165
    // back.
    ClickButton(*this, WindowId::CreateGuild, ButtonId::Ok);
    EXPECT_THAT(SentIds(), Not(Contains(0x0165)));
    EXPECT_THAT(ChatTexts(), Contains("Please enter a guild name."));

    UIWindow& helper = *WindowMgr().GetWindow(WindowId::GuildHelper);
    UIWindow& creation = *WindowMgr().GetWindow(WindowId::CreateGuild);
    EXPECT_EQ(creation.X(), helper.X() + helper.Width() + 2);
    // Drags the helper by its upper edge, 100 to the right and 80 down. The other window must keep
    // its gap of 2 pixels at the same height.
    Drag(helper.GetGlobalCoor({60, 5}), helper.GetGlobalCoor({160, 85}));
    Frames();
    EXPECT_EQ(creation.GetGlobalCoor(), helper.GetGlobalCoor({helper.Width() + 2, 0}));

    Type("Lanterns");
    Screenshot("/tmp/guild-helper.png");
    ClickButton(*this, WindowId::CreateGuild, ButtonId::Ok);
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::CreateGuild)) << "until the answer";
    EXPECT_EQ(std::string(LastSent(0x0165).Text(6, 24)), "Lanterns");
    // The window is still open from before, so this second press on the button closes it.
    ClickButton(*this, WindowId::GuildHelper, UIGuildHelperWnd::kCreate);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::CreateGuild)) << "the button toggles";
    ClickButton(*this, WindowId::GuildHelper, ButtonId::Help);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::GuildTip), Contains("Founding a guild"));
}

TEST_F(GuildPages, BeingExpelledForgetsTheWholeGuild)
{
    // Set by hand because Clear alone would keep it: the 0 expected at the end shows that an
    // expulsion resets more than Clear does.
    g_guildInfo.m_onlineCount = 3;
    // The packet names the player himself, and that is the case in which the whole store has to
    // go, down to the page mask.
    Receive(Packet(0x0839).Text(kPlayerName, 24).Text("Idle", 40));
    Frames();
    EXPECT_EQ(g_guildInfo.m_guildId, 0);
    EXPECT_THAT(g_guildInfo.m_guildName, IsEmpty());
    EXPECT_FALSE(g_guildInfo.m_isMaster);
    EXPECT_THAT(g_guildInfo.m_memberList, IsEmpty());
    EXPECT_EQ(g_guildInfo.m_pageMask, GuildState::kPagesUnknown);
    EXPECT_EQ(g_guildInfo.m_onlineCount, 0);
}

// Sends the same four messages under three sets of rights: none, the right to expel alone, and the
// master's. The checks sit behind the pages, in the game's handling of the messages.
TEST_F(GuildPages, OnlyTheMasterChangesPositionsAndTheEmblemAndOnlyTheEntitledExpel)
{
    const Bytes emblem{1, 2, 3};
    // Fills both request lists anew at every call, so that a round does not depend on what the one
    // before left in them.
    const auto sendAll = [&] {
        g_guildInfo.m_memberPositionRequests = {{2001, {1001, 2001, 2}}};
        g_guildInfo.m_positionRequests = {{1, g_guildInfo.m_positionList[1]}};
        SendToGame(GameMsg::GuildMemberPositions);
        SendToGame(GameMsg::GuildPositions);
        SendToGame(GameMsg::SendEmblem, &emblem, 3, kGuildId);
        SendToGame(GameMsg::GuildExpel, kGuildId, 1001, 2001, "Idle");
    };
    g_guildInfo.m_isMaster = false;
    sendAll();
    EXPECT_THAT(SentIds(), testing::IsEmpty());
    // Only this right is added, so of the four messages the expulsion alone may pass.
    g_guildInfo.m_canExpel = true;
    sendAll();
    EXPECT_THAT(SentIds(), testing::ElementsAre(0x015b));
    ClearRecords();
    g_guildInfo.m_isMaster = true;
    sendAll();
    // ElementsAre also fixes the order, which is that of the calls in sendAll.
    EXPECT_THAT(SentIds(), testing::ElementsAre(0x0155, 0x0161, 0x0153, 0x015b));
}

TEST_F(GuildPages, PositionsAreOrderedByIdAndEqualIdsKeepTheirOrder)
{
    // Enough positions that a sort of its own would reorder equals; the server value tells the packet order.
    constexpr int kCount = 40;
    Packet positions(0x0160);
    // The ids run -1, 0, 1 over and over. As an unsigned number -1 is the largest there is, so an
    // unsigned comparison would put those entries last. The third field, the server value, rises
    // with each entry.
    for (int entry = 0; entry < kCount; ++entry)
        positions.U32(static_cast<uint32_t>(entry % 3 - 1)).U32(0x11).U32(entry).U32(10);
    Receive(positions);
    const std::vector<GUILD_POSITION_INFO>& list = g_guildInfo.m_positionList;
    ASSERT_EQ(list.size(), size_t{kCount});
    EXPECT_EQ(list.front().m_positionId, -1) << "a signed order";
    // Each neighbouring pair must rise in id or, with equal ids, in server value: entries 0 and 3
    // both have id -1, and 0 has to stay before 3.
    for (size_t entry = 1; entry < list.size(); ++entry) {
        const auto& [before, after] = std::tie(list[entry - 1], list[entry]);
        EXPECT_TRUE(before.m_positionId < after.m_positionId ||
                    (before.m_positionId == after.m_positionId && before.m_serverValue < after.m_serverValue))
            << entry;
    }
    // The rights sent were 0x11: the bits 0x1 for inviting and 0x10 for expelling are set, while
    // 0x8 is clear.
    EXPECT_TRUE(list[0].m_canInvite && list[0].m_canExpel && !list[0].m_rightBit8);
}

TEST_F(GuildPages, TheStoreRemovesTheFirstOfTwoNamesakesAndSharesNothingOutOfNothing)
{
    CGuildInfo& guild = g_guildInfo;
    // Position 7 is not among the names of SetUp, and the two called "Bo" have accounts 1001 and
    // 1003.
    guild.m_memberList = {Member(1, "Bo", 7), Member(2, "Cy", 1), Member(3, "Bo", 1)};
    // The total contribution is 0 here, so the shares must come out as 0 without a division by
    // that total.
    guild.UpdateMemberShares();
    for (const GUILD_MEMBER_INFO& member : guild.m_memberList)
        EXPECT_EQ(member.m_share, 0) << "no one has contributed";
    EXPECT_THAT(guild.m_memberList[0].m_positionName, IsEmpty());
    EXPECT_TRUE(guild.m_positionNames.contains(7)) << "a position without a name is entered empty";

    // Names are compared with regard to case, so "bo" removes nobody.
    EXPECT_FALSE(guild.RemoveMemberByName("bo"));
    EXPECT_TRUE(guild.RemoveMemberByName("Bo"));
    // The first "Bo", account 1001, has been removed; the search now finds the one behind him.
    EXPECT_EQ(guild.FindMemberIdByName("Bo"), 1003);
    EXPECT_EQ(guild.GetMemberByAccountId(1001).m_name, "") << "an empty record for one who has gone";

    guild.m_memberList.clear();
    // An empty list must pass through as well.
    guild.UpdateMemberShares();
    guild.Clear();
    EXPECT_FALSE(guild.m_infoRequested || guild.m_memberRequested || guild.m_positionRequested ||
                 guild.m_skillRequested || guild.m_expelledRequested);
}

// The count of members on line is the information packet's to set: emptying the store leaves it.
TEST_F(GuildPages, EmptyingTheStoreKeepsTheCountOnLine)
{
    CGuildInfo& guild = g_guildInfo;
    // Runs the same checks over both ways of emptying the store. The counts are set again in each
    // round, as the first leaves m_memberCount at 0.
    for (void (CGuildInfo::*clear)() : {&CGuildInfo::Clear, &CGuildInfo::ClearKeepIdentity}) {
        guild.m_onlineCount = 12;
        guild.m_memberCount = 20;
        (guild.*clear)();
        EXPECT_EQ(guild.m_onlineCount, 12);
        EXPECT_EQ(guild.m_memberCount, 0);
        EXPECT_EQ(guild.m_pageMask, GuildState::kPagesUnknown);
    }
}

TEST_F(GuildPages, TheSkillPageListsWhatTheGuildHasOrMayLearnAndUsesIt)
{
    Session().m_skills.guildSkillList.Clear();
    Session().m_skills.guildSkillPoint = 1;
    // The four cases: learnt and passive, level 0 and not to be learnt, level 0 but ready to be
    // learnt, and learnt and usable. Only the second, 10001, is left out, so 10002 and 10003 stand
    // in rows 1 and 2.
    for (auto [id, type, level, upgradable] :
         {std::tuple{10000, 0, 1, false}, {10001, 4, 0, false}, {10002, 4, 0, true}, {10003, 4, 2, false}})
        Session().AddGuildSkill({.m_isValid = true,
                                 .m_skillId = id,
                                 .m_type = type,
                                 .m_level = level,
                                 .m_spCost = 10,
                                 .m_upgradable = upgradable});
    auto& page = Open<UIGuildSkillWnd>(WindowId::GuildSkills);
    ASSERT_EQ(page.Skills().size(), 3u) << "not a skill of level 0 that cannot be learnt";
    EXPECT_THAT(TextsOf(page), IsSupersetOf({"Lv : 1", "Passive", "Sp : 10", "SkillPoint : 1"}));

    ClickButton(*this, page, ButtonId::SkillUp + 1); // the one that may be learnt, in the second row
    EXPECT_TRUE(WasSent(Packet(0x0112).U16(10002)));
    // 41 + 34 * 2 + 10 = 119 lies in the third row, that of skill 10003.
    Click(page.GetGlobalCoor({150, 41 + 34 * 2 + 10}));
    EXPECT_EQ(page.SelectedIndex(), 2);
    // Drops the record of the level-up request, which would otherwise satisfy the check for a
    // packet after kUse.
    ClearRecords();
    ClickButton(*this, page, UIGuildSkillWnd::kUse);
    EXPECT_THAT(SentIds(), Not(IsEmpty())) << "the skill is used";
}

// The level-up buttons follow the master's rights at every scroll message, though no row moves.
TEST_F(GuildPages, TheSkillPageRaisesItsButtonsAtAScrollAfterTheMasterRightsArrive)
{
    Session().m_skills.guildSkillList.Clear();
    Session().m_skills.guildSkillPoint = 1;
    Session().AddGuildSkill({.m_isValid = true, .m_skillId = 10000, .m_type = 4, .m_upgradable = true});
    g_guildInfo.m_isMaster = false;
    auto& page = Open<UIGuildSkillWnd>(WindowId::GuildSkills);
    // At -200 the button is out of the page: without the master's rights it cannot be reached.
    EXPECT_EQ(page.FindButton(ButtonId::SkillUp)->X(), -200);
    g_guildInfo.m_isMaster = true;
    page.SendMsg(nullptr, WindowMsg::Refresh);
    // A list of one skill has nowhere to scroll to, but the message must still make the page place
    // its buttons, here in the first row.
    page.SendMsg(nullptr, WindowMsg::ScrollRows, -1);
    EXPECT_EQ(page.FindButton(ButtonId::SkillUp)->Position(), Point(78, 45));
}

// Adds the storage log's window to the fixture and builds its packets. The log comes in several
// packets, and the window opens by itself with the last of them.
class StorageLog : public GuildPages {
protected:
    StorageLog() { m_realWindows.push_back(WindowId::GuildStorageLog); }

    // Builds one packet of the log. A result of 0 means that more follow, 1 marks the last packet
    // and 2 a failure. Entry i is dated 30 - i December, so later entries are older: 0 gives
    // "2026-12-30" and 24 gives "2026-12-06". The index has to stay below 30 for the day to be
    // valid.
    static Packet Page(int result, int first, int count, int direction)
    {
        Packet page(0x09da);
        page.U16(result).U16(count);
        for (int i = first; i < first + count; ++i) {
            page.U32(i).U16(501).U32(i + 1).U8(direction).U32(0).U32(0).U32(0).U8(0).U16(0);
            page.U16(0).U16(0).U16(0).U16(0).Text("Bram", 24).Text(fmt::format("2026-12-{:02d}", 30 - i), 24);
            page.U8(i == 0);
        }
        return page;
    }
};

TEST_F(StorageLog, TheLastPageOpensTheLogInTabsOfTenRows)
{
    Arrive({Page(0, 0, 20, 1)});
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::GuildStorageLog)) << "more pages follow";
    Arrive({Page(1, 20, 5, 2)});
    auto* log = WindowMgr().GetWindow<UIGuild_Storage_Log>(WindowId::GuildStorageLog);
    ASSERT_TRUE(log);
    // Twenty entries of direction 1 and five of direction 2 make 25 in all. At ten rows a page
    // that is 3 pages for everything, 2 for the first direction and 1 for the second.
    EXPECT_EQ(log->PageCount(0), 3);
    EXPECT_EQ(log->PageCount(1), 2);
    EXPECT_EQ(log->PageCount(2), 1);
    EXPECT_THAT(TextsOf(*log), Contains("01 / 03"));
    EXPECT_THAT(TextsOf(*log), Contains("2026-12-06")) << "sorted by time: the last entry comes first";
    Screenshot("/tmp/guild-log.png");

    // The third and the last press go beyond the ends and must leave the page at 3 and at 1.
    for (auto [button, page] : {std::pair{ButtonId::Next, 2},
                                {ButtonId::Next, 3},
                                {ButtonId::Next, 3},
                                {ButtonId::Back, 2},
                                {ButtonId::Back, 1},
                                {ButtonId::Back, 1}}) {
        ClickButton(*this, *log, button);
        EXPECT_EQ(log->Page(), page);
    }
    ClickText(*this, *log, "Taken");
    // Page 2 or 3 would not exist under this tab; changing tabs starts again at the first page
    // with the tab's own count.
    EXPECT_THAT(TextsOf(*log), IsSupersetOf({"01 / 01", "2026-12-06"}));

    // Closing the window discards the entries, so the one made by hand afterwards has no pages at
    // all.
    ClickButton(*this, *log, ButtonId::Ok);
    Frames(2);
    WindowMgr().MakeWindow(WindowId::GuildStorageLog);
    Frames();
    EXPECT_THAT(TextsOf(WindowId::GuildStorageLog), Contains("01 / 00")) << "the log is shown once";
}

// The counts are those of the log as the window opened: a log that arrives while it is open adds no rows.
TEST_F(StorageLog, ALogThatGrowsWhileOpenShowsTheEntriesCountedAtTheOpening)
{
    Arrive({Page(1, 0, 5, 1)});
    auto* log = WindowMgr().GetWindow<UIGuild_Storage_Log>(WindowId::GuildStorageLog);
    ASSERT_TRUE(log);
    Arrive({Page(1, 5, 3, 1)});
    // Going to another tab and back makes the window list its rows again, which would bring in the
    // three new entries if it counted afresh.
    ClickText(*this, *log, "Taken");
    ClickText(*this, *log, "All");
    const std::vector<std::string> texts = TextsOf(*log);
    EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& text) { return text.starts_with("2026-12-"); }), 5);
    EXPECT_THAT(texts, Contains("01 / 01"));
}

TEST_F(StorageLog, AFailureEmptiesTheLog)
{
    // The second packet has result 2 and no entries. It ends the log that the first had begun and
    // leaves a line in the chat.
    Arrive({Page(0, 0, 3, 1), Page(2, 0, 0, 1)});
    EXPECT_THAT(ChatTexts(), Contains("The guild storage has no log yet."));
    Arrive({Page(1, 0, 1, 1)});
    EXPECT_EQ(WindowMgr().GetWindow<UIGuild_Storage_Log>(WindowId::GuildStorageLog)->PageCount(0), 1);
}

} // namespace
