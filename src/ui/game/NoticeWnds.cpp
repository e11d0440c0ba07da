// The notice icons, the item-obtained notice and the parameter change display.
#include "ui/game/NoticeWnds.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/ItemNameDrawing.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

constexpr ButtonEndings kNoticeEndings{"_off.bmp", "_off.bmp", "_on.bmp"};

constexpr int kMsgGotMoney = 327;
constexpr int kMsgGotItem = 153;
constexpr int kMsgAttack = 269;
constexpr int kMsgDefence = 270;

constexpr int kEquipPlaces = 8; // the worn places that carry attack and defence

struct AttackDefence {
    int attack = 0;
    int defence = 0;
};

// Only a list of exactly two values gives them.
std::optional<AttackDefence> ParametersOf(int itemId)
{
    const std::vector<int>& parameters = GetItemDesc(itemId).parameters;
    if (parameters.size() != 2)
        return std::nullopt;
    return AttackDefence{parameters[0], parameters[1]};
}

// The icon's one button, which fills the window.
void AddNoticeButton(UIFrameWnd& notice, std::string_view picture)
{
    notice.AddButton({.picture = "basic_interface\\" + std::string(picture),
                      .id = ButtonId::Open,
                      .at = {},
                      .endings = kNoticeEndings});
}

// Makes and raises the window that the icon stands for; the equipment window is unfolded too.
void OpenNoticed(UIWindow& notice, WindowId id)
{
    UIWindow* window = WindowMgr().MakeWindow(id);
    // When no window could be made there is nothing to unfold or raise.
    if (!window)
        return;
    // A height equal to the title bar's marks the equipment window as folded. The command is sent
    // only then, so a window that is already open is just raised.
    if (id == WindowId::Equip && window->Height() == UIFrameWnd::kTitleBarHeight)
        window->SendMsg(&notice, WindowMsg::Command, ButtonId::Minimize);
    WindowMgr().BringToTop(window);
}

} // namespace

void UINotifyLevelUpWnd::OnCreate(int, int)
{
    AddNoticeButton(*this, "lv_up");
}

void UINotifyLevelUpWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Open)
        OpenNoticed(*this, WindowId::Equip);
}

void UINotifyJobLevelUpWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Open)
        OpenNoticed(*this, WindowId::SkillTree);
}

void UINotifyQuestWnd::OnCreate(int, int)
{
    AddNoticeButton(*this, "quest");
}

void UINotifyQuestWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Open)
        OpenNoticed(*this, WindowId::Quest);
}

// SetIdentified has to come before SetObtainedText, because SetText uses the flag to form the
// item's name. SetObtainedItem separately supplies the record from which OnDraw draws the name.
MsgArg UINotifyItemObtainWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::SetIdentified:
        m_isIdentified = args[0].Bool();
        return {};
    case WindowMsg::SetObtainedText:
        SetText(args[0].Bool(), args[1].Int(), args[2].Text());
        return {};
    case WindowMsg::SetObtainedItem:
        // A null pointer keeps the item held so far.
        if (args[0].Ptr<const ITEM_INFO>())
            m_item = args[0].Record<ITEM_INFO>();
        Invalidate();
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

// Forms the message and fits the window to it. For an item the text serves only to measure the
// width, as OnDraw draws the name from m_item.
void UINotifyItemObtainWnd::SetText(bool isMoney, int amount, const std::string& itemName)
{
    constexpr int kMargin = 54;
    constexpr int kStep = 28;
    constexpr int kLeastWidth = 34;
    m_isMoney = isMoney;
    if (isMoney) {
        // The empty name is what tells OnDraw to leave out the icon.
        m_iconName.clear();
        m_text = FormatMsg(kMsgGotMoney, MakeCommaNumber(amount));
    } else {
        ITEM_INFO named;
        // The name is expected to hold the item's number in digits; text that does not start with
        // a number gives 0. The same string is kept as the icon's name.
        named.SetItemId(std::atoi(itemName.c_str()));
        named.m_isIdentified = m_isIdentified;
        m_iconName = itemName;
        m_text = FormatMsg(kMsgGotItem, named.GetDisplayName(), amount);
    }
    const int width = GetTextWidth(m_text) + kMargin;
    // The width is rounded up to a multiple of 28: a text 100 wide needs 154 with its margin and
    // gets 168, while exactly 140 stays 140.
    Resize({std::max((width + kStep - 1) / kStep * kStep, kLeastWidth), Height()});
    // Each new text restarts the time on show, so a notice that is used again stays for the full
    // period.
    m_updated = Now();
    Invalidate();
}

void UINotifyItemObtainWnd::OnProcess()
{
    if (ElapsedSince(m_updated) >= kShownMs)
        Close();
}

void UINotifyItemObtainWnd::OnDraw()
{
    DrawSysBox();
    if (!m_iconName.empty())
        DrawItemIconByName(*this, {13, 5}, m_iconName, m_isIdentified);
    if (m_isMoney)
        TextOut({13, 10}, m_text);
    else
        DrawItemNameWithCount(*this, {41, 10}, Width() - 50, m_item, kBlack);
}

void UIItemParamChangeDisplayWnd::OnCreate(int, int)
{
    // Opening takes the same path as a later refresh, so the sums of the worn items are ready for
    // the first drawing.
    SendMsg(this, WindowMsg::Refresh);
}

MsgArg UIItemParamChangeDisplayWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // CompareItem changes the selected item and reads its values. Refresh keeps both and only
    // works out the worn items again.
    if (msg == WindowMsg::CompareItem) {
        m_itemName = args[0].Text();
        Compare(true);
        return {};
    }
    if (msg == WindowMsg::Refresh) {
        Compare(false);
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

// The sums start afresh; the selected item's own values are read again only for a new item.
void UIItemParamChangeDisplayWnd::Compare(bool takeSelected)
{
    const int itemId = std::atoi(m_itemName.c_str());
    m_atk = m_def = 0;
    int counted = 0;
    for (int place = 0; place < kEquipPlaces; ++place) {
        const ITEM_INFO worn = Session().GetEquipItem(place);
        // An item that fills several places can turn up at each of them, so the location bits
        // already summed are gathered in counted. An item with bits 2 and 32 adds 34 at its first
        // place, and at the second the overlap skips it.
        if (worn.m_itemIndex == 0 || (worn.m_wearLocation & counted) != 0)
            continue;
        counted |= worn.m_wearLocation;
        if (const auto values = ParametersOf(worn.GetItemId())) {
            m_atk += values->attack;
            m_def += values->defence;
        }
    }
    // An item without its two values leaves those of the last one.
    if (const auto selected = ParametersOf(itemId); takeSelected && selected) {
        m_selectedAtk = selected->attack;
        m_selectedDef = selected->defence;
    }
    const int mask = GetItemDesc(itemId).locationMask;
    AttackDefence same;
    for (int place = 0; place < kEquipPlaces; ++place) {
        const ITEM_INFO worn = Session().GetEquipItem(place);
        // The first worn item that shares a location bit with the selected one is taken as the one
        // replaced. With no match, or when that item lacks its two values, nothing is subtracted.
        if (worn.m_itemIndex != 0 && (worn.m_wearLocation & mask) != 0) {
            same = ParametersOf(worn.GetItemId()).value_or(AttackDefence{});
            break;
        }
    }
    m_sameSlotAtk = same.attack;
    m_sameSlotDef = same.defence;
    m_resultAtk = m_atk + m_selectedAtk - m_sameSlotAtk;
    m_resultDef = m_def + m_selectedDef - m_sameSlotDef;
    Invalidate();
}

void UIItemParamChangeDisplayWnd::OnDraw()
{
    DrawSysBox();
    TextOut({20, 10}, GetMsgString(kMsgAttack));
    TextOut({70, 10}, std::to_string(m_atk));
    TextOut({110, 10}, std::to_string(m_resultAtk));
    TextOut({152, 10}, GetMsgString(kMsgDefence));
    TextOut({202, 10}, std::to_string(m_def));
    TextOut({242, 10}, std::to_string(m_resultDef));
    DrawSign(90, m_atk, m_resultAtk);
    DrawSign(222, m_def, m_resultDef);
}

// Marks the change between two numbers: a red triangle pointing up for a rise, a blue one pointing
// down for a fall, and a grey bar when they are equal.
void UIItemParamChangeDisplayWnd::DrawSign(int x, int before, int after)
{
    // Red is the lowest byte of these colours and blue the highest, so 255 is pure red and
    // 0xFF0000 pure blue.
    constexpr Bgr kRise{255};
    constexpr Bgr kFall{0xFF0000};
    constexpr Bgr kSame{0x505050};
    if (after > before) {
        DrawTriangle({x + 4, 11}, {x, 19}, {x + 8, 19}, kRise);
    } else if (after < before) {
        DrawTriangle({x, 11}, {x + 8, 11}, {x + 4, 19}, kFall);
    } else {
        // Two triangles that meet along a diagonal make up the bar, 8 wide and 4 high.
        DrawTriangle({x, 13}, {x + 8, 13}, {x, 17}, kSame);
        DrawTriangle({x + 8, 13}, {x + 8, 17}, {x, 17}, kSame);
    }
}
