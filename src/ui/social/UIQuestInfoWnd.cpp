// The quest book's information pane and its NPC boxes.
#include "ui/social/UIQuestInfoWnd.h"

#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "core/ResMgr.h"
#include "graphics/CDC.h"
#include "guide/CNaviMgr.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "script/ItemTables.h"
#include "script/Messages.h"
#include "session/SocialState.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"
#include "ui/social/CQuestMgr.h"
#include "ui/social/QuestRequests.h"

namespace {

constexpr std::string_view kShownBackground = "basic_interface\\questInfoBackGround.bmp";
constexpr std::string_view kEmptyBackground = "questitem\\questInfoBackGround_NO.bmp";
constexpr Bgr kMainBackground{0xE6DCDC};
constexpr Bgr kLowerBackground{0xF0E6E6};
constexpr Bgr kTimeColour{0x0000FF}; // red
constexpr Size kNpcBox{75, 145};
constexpr Size kLabelSize{90, 15};
// In a box 145 high the label starts at 127, just under the picture box, which is 125 high.
constexpr int kLabelRise = 18; // from the box's bottom to the label's top
constexpr int kMainLineBytes = 40;
// An end year up to and including this one counts as no end date.
constexpr int kNoDateBefore = 1970;
constexpr size_t kLongestTimeText = 99;

constexpr int kMsgHunt = 2191;
constexpr int kMsgAdded = 2192;
constexpr int kMsgLower = 2193;
constexpr int kMsgTimeLimit = 2194;
constexpr int kMsgEndDate = 2195;

// The quest route guide looks NPCs up by name at their cell.
constexpr int kNpcTarget = 2;
constexpr int kGuideOptions = 5;
constexpr int kGuideValue = 1002;

std::string Heading(int msg)
{
    // The line break in front ends the text before it, so a heading starts on its own line.
    return " \n[" + GetMsgString(msg) + "] \n";
}

// The lines of what to hunt or collect, with the counts so far when the player holds the quest.
std::string HuntLines(const QUEST_DETAIL_INFO& detail, const QUEST_INFO* held)
{
    std::string lines;
    // A quest known to the scripts takes its target names from them, and the held quest adds only
    // the counts. Otherwise the held quest gives names, counts and needed numbers. With neither,
    // the result is empty and ShowQuest leaves out the heading.
    if (detail.valid) {
        // The first empty name ends the list, so a target after a gap is not shown. Counts are
        // matched by position: target 1 takes the count of hunts[1].
        for (size_t target = 0; target < detail.huntTargets.size() && !detail.huntTargets[target].empty(); ++target) {
            lines += detail.huntTargets[target];
            lines += held ? fmt::format("({}) \n", held->hunts[target].count) : std::string(" \n");
        }
    } else if (held) {
        // The count is held to the size of the array: a negative one gives no lines, and one too
        // large stops at the last entry.
        for (int hunt = 0; hunt < std::clamp(held->huntCount, 0, CountOf(held->hunts)); ++hunt) {
            const QuestHunt& goal = held->hunts[static_cast<size_t>(hunt)];
            lines += fmt::format("{}({}/{}) \n", goal.name, goal.count, goal.needed);
        }
    }
    return lines;
}

// Hours are given whole: a limit of 90 hours reads 90, not 30.
std::string TimeLimitText(int limitMs)
{
    if (limitMs <= 0)
        return {};
    constexpr int kHourMs = 3'600'000, kMinuteMs = 60'000, kSecondMs = 1'000;
    // A limit of 5,430,000 ms gives 1 hour, 90 % 60 = 30 minutes and 5430 % 60 = 30 seconds, so
    // [01:30:30]. The space at the end parts it from the end date that ShowQuest appends.
    return TruncateText(fmt::format("{}[{:02}:{:02}:{:02}] ", GetMsgString(kMsgTimeLimit), limitMs / kHourMs,
                                    limitMs / kMinuteMs % 60, limitMs / kSecondMs % 60),
                        kLongestTimeText);
}

std::string EndDateText(const QUEST_INFO* held)
{
    // The end date is known only for a quest the player holds; for others, held is null and the
    // text is empty.
    if (!held || held->endYear <= kNoDateBefore)
        return {};
    return TruncateText(fmt::format("{}[{:02}/{:02}/{:02} {:02}:{:02}]", GetMsgString(kMsgEndDate), held->endYear,
                                    held->endMonth, held->endDay, held->endHour, held->endMinute),
                        kLongestTimeText);
}

} // namespace

void UIQuestInfoWnd::OnCreate(int width, int height)
{
    // The texts lie on the pane's picture, which shows through them; their colours are kept for an opaque ground.
    m_mainText = AddChild<UITextViewEX>({87, 40, 270, 180}, ListBackground::Transparent);
    m_mainText->m_background = kMainBackground;
    m_lowerText = AddChild<UITextViewEX>({15, 270, 270, 60}, ListBackground::Transparent);
    m_lowerText->m_background = kLowerBackground;
    // The pairs hold the addresses of the members, so that the loop can fill both. Both texts stay
    // hidden until ShowQuest has something to show.
    for (auto [text, at] : {std::pair{&m_title, Point{90, 15}}, {&m_bottomText, Point{15, 350}}}) {
        *text = AddChild<UIStaticText>(Rect::Of(at, {320, 20}));
        (*text)->SetFont(0, 12);
        (*text)->SetShow(false);
    }
    m_npcs[0] = AddChild<UIQuestInfoNpcWnd>(Rect::Of({2, 70}, kNpcBox));
    // The second box stands at the bottom right, with 15 pixels left free beside it.
    m_npcs[1] = AddChild<UIQuestInfoNpcWnd>(Rect::Of({width - 90, height - kNpcBox.height}, kNpcBox));
    for (UIQuestInfoNpcWnd* npc : m_npcs)
        npc->SetShow(false);
}

void UIQuestInfoWnd::OnDraw()
{
    DrawPicture({}, m_hasQuest ? kShownBackground : kEmptyBackground);
}

void UIQuestInfoWnd::ShowQuest(int questId, bool force)
{
    // An id of 0 stands for no quest shown yet, so an unforced request for quest 0 returns here
    // too.
    if (questId == m_shownQuest && !force)
        return;
    const QUEST_DETAIL_INFO detail = QuestMgr().GetQuestInfoById(questId);
    std::string title = detail.title;
    std::string description = detail.description;
    // The display table replaces only the title and the description; hunt lines can then come from
    // the held quest. A quest in neither source returns before any member or control has changed,
    // so the pane keeps the quest it had.
    if (!detail.valid) {
        const QUEST_DISPLAY& display = GetQuestIdDisplay(questId);
        if (!display.isListed)
            return;
        title = display.title;
        description = display.description;
    }

    m_shownQuest = questId;
    const QUEST_INFO* held = FindHeldQuest(static_cast<uint32_t>(questId));
    // AddText adds to what is there, and the loop over the NPCs below skips those without a label.
    // Without this reset, lines and boxes of the quest before would stay on the pane.
    m_mainText->ClearItems();
    m_lowerText->ClearItems();
    for (UIQuestInfoNpcWnd* npc : m_npcs)
        npc->SetShow(false);
    m_bottomText->SetShow(false);

    m_title->SetText("QUEST : " + title, true);
    m_title->SetShow(true);

    std::string text = description;
    if (const std::string hunts = HuntLines(detail, held); !hunts.empty())
        text += Heading(kMsgHunt) + hunts;
    if (!detail.addedText.empty())
        text += Heading(kMsgAdded) + detail.addedText;
    m_mainText->AddText(text, {.bytesPerLine = kMainLineBytes});
    if (!detail.lowerText.empty())
        m_lowerText->AddText("[" + GetMsgString(kMsgLower) + "] \n" + detail.lowerText,
                             {.bytesPerLine = kMainLineBytes});

    // Each NPC keeps the box of its own index, so the second box can be shown while the first
    // stays hidden.
    for (size_t index = 0; index < m_npcs.size(); ++index) {
        const QuestNpc& npc = detail.npcs[index];
        if (npc.label.empty())
            continue;
        m_npcs[index]->SetNpc(npc.label, npc.sprite);
        // Set even when the route name is empty, so that a click does not lead to the target of
        // the quest before.
        m_npcs[index]->SetRouteTarget(npc.routeName, npc.x, npc.y);
        m_npcs[index]->SetShow(true);
    }

    m_bottomText->SetTextColor(kTimeColour);
    m_bottomText->SetText(TimeLimitText(detail.timeLimitMs) + EndDateText(held));
    m_bottomText->SetShow(true);
    // Nothing sets this back, so the pane keeps the background for a shown quest from here on.
    m_hasQuest = true;
    InvalidateAll();
}

MsgArg UIQuestInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::RefreshItems)
        return UIWindow::OnMsg(sender, msg, args);
    // Forced, because the id is the same and the early return would otherwise keep the old hunt
    // counts. Before any quest has been shown this asks for id 0, which changes nothing unless the
    // scripts or the display table know it.
    ShowQuest(m_shownQuest, true);
    Invalidate();
    return {};
}

void UIQuestInfoNpcWnd::OnCreate(int, int)
{
    m_label = AddChild<UIStaticText>(Rect::Of({}, kLabelSize));
}

// The label is always the new NPC's, even when its picture is that of the NPC before: NPCs share sprites. It
// takes its place under the picture once the picture draws.
void UIQuestInfoNpcWnd::SetNpc(std::string_view label, std::string_view sprite)
{
    // Back to the full size first, so that the size fitted to the name before does not carry over
    // to the new one.
    m_label->Resize(kLabelSize);
    m_sprite = sprite;
    m_label->SetTextAutoSize(label);
    SetShow(true);
    InvalidateAll();
}

void UIQuestInfoNpcWnd::SetRouteTarget(std::string_view name, int x, int y)
{
    m_routeName = name;
    m_routeCell = {x, y};
}

// The layer that reaches furthest left is centred across the box, the one that reaches furthest up down it; the
// others keep their places beside them.
void UIQuestInfoNpcWnd::OnDraw()
{
    ClearDC(kWhite);
    const std::string actName = fmt::format("npc\\{}.act", m_sprite);
    const std::string sprName = fmt::format("npc\\{}.spr", m_sprite);
    // With either file absent the box stays white and without a picture, and the label is not
    // moved.
    if (!ResMgr().IsExist(actName) || !ResMgr().IsExist(sprName))
        return;
    const CActRes* act = ResMgr().Get<CActRes>(actName);
    const CSprRes* sprite = ResMgr().Get<CSprRes>(sprName);
    if (!act || !sprite || !Surface())
        return;

    const ACT_MOTION& motion = act->GetMotion(0, 0);
    Point shift, centre;
    for (const ACT_LAYER& layer : motion.layers) {
        const SPR_IMG* image = layer.spriteIndex >= 0 ? sprite->GetImage(layer) : nullptr;
        if (!image)
            continue;
        // Only layers left of the origin count, and of two equally far left the first wins. With x
        // = -30 and a picture 51 wide, shift is 30 and centre (75 - 51) / 2 = 12, so it is drawn
        // at 12. A layer at x = -10 then lands at 32, still 20 to its right.
        if (-layer.x > shift.x) {
            shift.x = -layer.x;
            centre.x = (kPictureBox.width - image->DrawnWidth()) / 2;
        }
        // Chosen apart from the horizontal one, so the two may come from different layers.
        if (-layer.y > shift.y) {
            shift.y = -layer.y;
            centre.y = (kPictureBox.height - image->DrawnHeight()) / 2;
        }
    }
    for (const ACT_LAYER& layer : motion.layers) {
        const SPR_IMG* image = layer.spriteIndex >= 0 ? sprite->GetImage(layer) : nullptr;
        if (!image)
            continue;
        // A picture wider than the box has a negative centre; the lower bound of 0 then puts it at
        // the left edge, and the cut falls on the right.
        const Point at{std::max(0, layer.x + centre.x + shift.x), std::max(0, layer.y + centre.y + shift.y)};
        // The same place for each layer: a name 45 wide stands at x = 15, and one as wide as the
        // box or wider starts at 0.
        m_label->Move({m_label->Width() < Width() ? (Width() - m_label->Width()) / 2 : 0, Height() - kLabelRise});
        // Drawn unmirrored whatever the layer says, and cut at the picture box's right and bottom edges.
        const SpriteLayer drawn{.image = image, .offset = at, .colour = layer.colour};
        Surface()->DrawSpriteCached(Rect::Of({}, kPictureBox), {&drawn, 1}, sprite->Palette(), {}, 1);
    }
}

void UIQuestInfoNpcWnd::OnMouseShape(Point)
{
    SetCursorAction(CursorAction::Hand);
}

void UIQuestInfoNpcWnd::OnLBtnUp(Point)
{
    // A box without a route name is only a picture, and a click on it does nothing.
    if (m_routeName.empty())
        return;
    NaviMgr().Navigate({.name = m_routeName,
                        .kind = kNpcTarget,
                        .flags = kGuideOptions,
                        .quiet = 0,
                        .x = m_routeCell.x,
                        .y = m_routeCell.y,
                        .value = kGuideValue});
}
