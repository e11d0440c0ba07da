// The quest detail window and the quest call button.
#include "ui/game/QuestDetailWnds.h"

#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"

#include <fmt/format.h>

namespace {

constexpr Bgr kPaper{0xFAFAFA};
constexpr Bgr kShadow{0x969696};
constexpr Bgr kLabelColour{0xF2F2F2};
constexpr int kBytesPerLine = 50;
constexpr int kDropDownWidth = 140;
constexpr int kDropDownLine = 16;
constexpr Point kDropDownAnchor{21, 340};

} // namespace

void UIQuestDetailWnd::OnCreate(int width, int)
{
    m_description = AddChild<UITextViewer>({21, 131, 307, 122});
    m_description->m_background = kPaper;
    m_summary = AddChild<UITextViewer>({21, 281, 307, 42});
    m_summary->m_background = kPaper;
    AddButtons({{.picture = "basic_interface\\que_close",
                 .id = ButtonId::Close,
                 .at = {width - 16, 3},
                 .tooltip = "ESC",
                 .endings = kOffOn},
                {.picture = "basic_interface\\que_btn_",
                 .id = ButtonId::SecondDropDown,
                 .at = {164, 340},
                 .endings = kLettersABC}});
    m_targetLabel = AddChild<UIStaticText>({40, 343, 100, 14});
    m_targetLabel->SetTextColor(kLabelColour);
    // One blank entry stands in until the first quest is shown, so that front() below is valid and
    // a drop-down opened early has a line to list.
    m_targetNames = {" "};
    m_targetLabel->SetText(m_targetNames.front());
}

MsgArg UIQuestDetailWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::ShowQuest:
        ShowQuest(args[0].UInt());
        break;
    // The names are left out here: Refresh appends to m_targetNames, so passing true would list
    // the targets a second time. The chosen target is kept as well.
    case WindowMsg::RefreshItems:
        Refresh(false);
        break;
    case WindowMsg::ComboSelected:
        SelectTarget(args[0].Int());
        break;
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    Invalidate();
    return {};
}

void UIQuestDetailWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        Close();
    else if (id == ButtonId::SecondDropDown)
        OpenTargets();
}

// Whatever the last quest showed goes first, so that a quest missing from the list shows nothing of another.
void UIQuestDetailWnd::ShowQuest(uint32_t questId)
{
    m_questId = questId;
    m_selected = 0;
    m_targetCount = 0;
    m_monsters = {};
    m_counts = {};
    m_times = {};
    const QUEST_DISPLAY& display = GetQuestIdDisplay(static_cast<int>(questId));
    m_description->ClearItems();
    m_description->AddText(display.description, {kBytesPerLine});
    m_summary->ClearItems();
    m_summary->AddText(display.summary, {kBytesPerLine});
    m_targetNames.clear();
    m_targetLabel->SetText({});
    Refresh(true);
    InvalidateAll();
}

// Copies the quest's state out of the session for OnDraw. A quest that is not in the list leaves
// the members as they are: after ShowQuest that means zeros, after a later refresh the last values
// read.
void UIQuestDetailWnd::Refresh(bool withNames)
{
    const QUEST_INFO* quest = Session().FindQuest(m_questId);
    if (!quest)
        return;
    m_times = {quest->endYear, quest->endMonth, quest->endDay, quest->endHour, quest->endMinute};
    // The arrays hold three targets, so a count of 5 is cut to 3 and a negative one to 0 before it
    // bounds the loop.
    m_targetCount = std::clamp(quest->huntCount, 0, kMaxTargets);
    for (int target = 0; target < m_targetCount; ++target) {
        m_monsters[target] = quest->hunts[target].monsterId;
        m_counts[target] = quest->hunts[target].count;
        if (withNames)
            m_targetNames.push_back(quest->hunts[target].name);
    }
    if (withNames && !m_targetNames.empty())
        m_targetLabel->SetText(m_targetNames.front());
}

void UIQuestDetailWnd::SelectTarget(int index)
{
    // An empty list refuses every index. An accepted one also fits m_counts, as at most three
    // names are ever listed.
    if (index < 0 || index >= static_cast<int>(m_targetNames.size()))
        return;
    m_selected = index;
    m_targetLabel->SetText(m_targetNames[index]);
    InvalidateAll();
}

void UIQuestDetailWnd::OpenTargets()
{
    // A drop-down left open is deleted first, so that the new one takes its place. Its height is
    // 16 pixels a name, up to three names: two names give 32, and the most is 48.
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    const int height = std::min(kDropDownLine * static_cast<int>(m_targetNames.size()), kDropDownLine * kMaxTargets);
    OpenDropDown(WindowId::QuestDetail, Rect::Of(GetGlobalCoor(kDropDownAnchor), {kDropDownWidth, height}),
                 m_targetNames);
}

void UIQuestDetailWnd::OnDraw()
{
    const QUEST_DISPLAY& display = GetQuestIdDisplay(static_cast<int>(m_questId));
    DrawPicture({0, 0}, "basic_interface\\quest_window.bmp");
    if (!display.pictureName.empty())
        DrawPicture({20, 20}, GetItemBmpName(display.pictureName), Blit::Keyed);
    TextOutShadow({120, 60}, display.title, {}, kShadow);
    // The number belongs to the target named in the label, since SelectTarget changes both by the
    // same index.
    if (m_targetCount > 0)
        TextOutShadow({230, 344}, std::to_string(m_counts[m_selected]), {}, kShadow);
    // ShowQuest zeroes the times, so a quest that is not in the list draws no end here. Indices 1
    // to 4 are month, day, hour and minute.
    if (m_times[3] > 0 || m_times[4] > 0)
        TextOutShadow({264, 344}, fmt::format("{}/{} {:2}:{:2}", m_times[1], m_times[2], m_times[3], m_times[4]), {},
                      kShadow);
}

void UInQuest_CallWnd::OnCreate(int, int)
{
    AddButton({.picture = "basic_interface\\nc_quest_On", .id = ButtonId::Open, .at = {}, .endings = kOnePicture});
}

void UInQuest_CallWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // A press while the quest window is open does nothing: the button opens and does not toggle.
    if (id == ButtonId::Open && !WindowMgr().IsOpen(WindowId::Quest))
        WindowMgr().MakeWindow(WindowId::Quest);
}
