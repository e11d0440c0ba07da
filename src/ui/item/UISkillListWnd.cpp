// The companion skill list: its rows, their buttons, and the guard against a list that shifts under the pointer.
#include "ui/item/UISkillListWnd.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "gamemode/DragInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/item/UIItemBaseWnd.h"

namespace {

// Shows the skills of the player, a homunculus or a mercenary and turns clicks on them into
// requests to the game. Refresh copies the skills worth showing from the session into m_skills,
// then sets the scroller and after it the row buttons, because a row finds its skill by the scroll
// position. Learned levels and points belong to the session: a raise is merely sent, and shows
// after a later refresh, while a chosen use level is written to the session at once. One guard
// serves all the lists: Refresh starts it, messages and mouse movement end it, and LevelUp obeys
// it.
constexpr int kListTop = UIFrameWnd::kTitleBarHeight;
constexpr int kChromeHeight = UIItemBaseWnd::kChromeHeight;
constexpr int kIconLeft = 40;
constexpr int kIconRight = 72;
// Row buttons that do not apply are moved here, left of the window, instead of being destroyed, so
// FindButton still finds them.
constexpr int kHiddenX = -200;

// The three sets take kMostRows numbers each: 202 to 208, 216 to 222 and 223 to 229. The two arrow
// sets touch, so an eighth row would give its down arrow 223, the number of the first up arrow.
constexpr int kFirstLevelUp = 202;
constexpr int kFirstDownArrow = 216;
constexpr int kFirstUpArrow = 223;

// The greatest height is tied to kMostRows. By the sum in ResizeTo 288 gives 7 rows, while 294
// would give 8, one more than there are buttons for.
constexpr ResizeRule kSizes{.edge = ResizeEdge::Bottom,
                            .width = SideRule{.least = 232, .most = 320, .origin = 280},
                            .height = SideRule{.least = 120, .most = 288}};

constexpr int kMsgPoints = 284;
constexpr int kMsgPassive = 286;
constexpr int kMsgDescribe = 322;
constexpr Bgr kUnlearned{0x787878};
constexpr Bgr kChosenLevel{0x0000FF};

// The title's message number, and the window's own id, by which it is closed and its menu opened.
struct OwnerRow {
    int title;
    WindowId closes;
};
// Indexed by Owner, so the order must follow that enum's values 0, 1 and 2.
constexpr OwnerRow kOwners[] = {
    {283, WindowId::SkillTree}, {937, WindowId::HomunSkillList}, {1262, WindowId::MerSkillList}};

// When a skill is added or taken away the rows move, and a second click meant for one row lands on another. For a
// second after such a change only the skill raised last may be raised again. Shared by every list.
struct ShiftGuard {
    static constexpr uint32_t kQuietMs = 1000;

    // The length of the list refreshed last, whichever owner it belongs to, so a list of another
    // length in another window counts as a change too.
    int listedCount = 0;
    // Empty until a first list with rows has come.
    std::optional<uint32_t> changedAt;
    bool isOn = false;
    int lastRaisedSkill = 0;

    // Takes the length of the list after a refresh; nothing but the length is compared. The first
    // change, say from 0 to 5 rows, just notes the time, while a later one, from 5 to 6, switches
    // the guard on. A further change starts the second anew.
    void OnListed(int count)
    {
        if (count == listedCount)
            return;
        if (changedAt)
            isOn = true;
        listedCount = count;
        changedAt = Now();
    }

    // True when it has just ended.
    bool EndIfQuiet()
    {
        if (!isOn || !changedAt)
            return false;
        // The unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x100 is
        // 0x200, or 512 ms. At 1000 ms the guard still holds, at 1001 it ends. A span beyond half
        // the range turns negative as a signed number and ends it as well.
        const int32_t since = static_cast<int32_t>(Now() - *changedAt);
        if (since >= 0 && since <= static_cast<int32_t>(kQuietMs))
            return false;
        isOn = false;
        return true;
    }
};

// Lives as long as the program, so its count and time outlast a window that is closed and opened
// again.
ShiftGuard g_guard;

ButtonId RowButton(int first, int row)
{
    return ButtonId(first + row);
}

// A listed skill may have level 0: it can be raised for the first time, but not yet used or
// dragged.
bool IsLearned(const SKILL_INFO& skill)
{
    return skill.m_level > 0;
}

} // namespace

// Hands out the session's own list, not a copy.
const SkillList& UISkillListWnd::SessionList() const
{
    const SkillLists& lists = Session().m_skills;
    return m_owner == Owner::Homunculus  ? lists.homunSkillList
           : m_owner == Owner::Mercenary ? lists.merSkillList
                                         : lists.skillList;
}

int UISkillListWnd::SkillPoints() const
{
    switch (m_owner) {
    case Owner::Homunculus:
        return Session().m_homun.skillPoint;
    case Owner::Mercenary:
        return Session().m_mercenary.skillPoint;
    case Owner::Player:
        break;
    }
    return Session().m_status.skillPoint;
}

// The level at which the skill will be used, which may be lower than the learned one. The session
// keeps it for each owner, so it outlasts this window.
int UISkillListWnd::UseLevel(int skillId) const
{
    switch (m_owner) {
    case Owner::Homunculus:
        return Session().GetHomunSkillUseLevel(skillId);
    case Owner::Mercenary:
        return Session().GetMerSkillUseLevel(skillId);
    case Owner::Player:
        break;
    }
    return Session().GetSkillUseLevel(skillId);
}

// Const because it changes the session and not the window.
void UISkillListWnd::SetUseLevel(int skillId, int level) const
{
    if (m_owner == Owner::Homunculus)
        Session().SetHomunSkillUseLevel(skillId, level);
    else if (m_owner == Owner::Mercenary)
        Session().SetMerSkillUseLevel(skillId, level);
    else
        Session().SetSkillUseLevel(skillId, level);
}

WindowId UISkillListWnd::OwnId() const
{
    return kOwners[static_cast<size_t>(m_owner)].closes;
}

// Makes buttons for all kMostRows rows, however few fit, and leaves it to Refresh to move the
// surplus out of sight. UpdateRowButtons relies on FindButton finding each of them, so they must
// exist before the first Refresh.
void UISkillListWnd::OnCreate(int width, int height)
{
    MakeResizer(ResizeEdge::Bottom);
    m_scroller.Attach(*this, {width - 15, 14}, height - kChromeHeight);
    AddButtons({{.picture = "btn_use", .id = ButtonId::Ok, .at = {width - 107, height - 24}},
                {.picture = "btn_close", .id = ButtonId::Close, .at = {width - 61, height - 24}}});
    // The division drops a part row. The count must be set before Refresh, which hands it to the
    // scroller.
    m_rowCount = (height - kChromeHeight) / kRowHeight;
    MakeBaseBtn();
    MakeCloseBtn("Alt+S");
    for (int i = 0; i < kMostRows; ++i) {
        AddButtons({{.picture = "basic_interface\\skill_up_",
                     .id = RowButton(kFirstLevelUp, i),
                     .at = {78, 21 + kRowHeight * i},
                     .endings = kLettersABC},
                    {.picture = "basic_interface\\arw_left",
                     .id = RowButton(kFirstDownArrow, i),
                     .at = {112, 34 + kRowHeight * i},
                     .endings = kOnePicture},
                    {.picture = "basic_interface\\arw_right",
                     .id = RowButton(kFirstUpArrow, i),
                     .at = {192, 34 + kRowHeight * i},
                     .endings = kOnePicture}});
    }
    Refresh();
}

// An expired guard is ended before the message is handled, so any message reaching the window can
// restore the usual title bar, even while the pointer is still.
MsgArg UISkillListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (g_guard.EndIfQuiet())
        Invalidate();
    switch (msg) {
    case WindowMsg::Resize:
        ResizeTo(args);
        return {};
    case WindowMsg::RefreshItems:
        Refresh();
        return {};
    case WindowMsg::ApplyLayout:
        ApplyLayout(args[0]);
        return {};
    case WindowMsg::ScrollRows:
    case WindowMsg::PageUp:
    case WindowMsg::PageDown: {
        // The row buttons follow even when nothing moved: the skill points may have changed since they were placed.
        const MsgArg moved = UIFrameWnd::OnMsg(sender, msg, args);
        UpdateScroll();
        UpdateRowButtons();
        Invalidate();
        return moved;
    }
    case WindowMsg::MenuSelected:
        RunMenuEntry(args[0].Int());
        return {};
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        return {};
    // UseSelected sends the address of a local record, so the record has to be used during this
    // call and not kept.
    case WindowMsg::UseSkill:
        Use(args[0].Record<SKILL_INFO>());
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

// Finds a row button's row from its number: 218 lies within 216 to 222, so it is the down arrow of
// row 2, counted from 0 at the top of the view. The row becomes a skill later, through the scroll
// position.
void UISkillListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const int number = static_cast<int>(id);
    if (id == ButtonId::Ok)
        UseSelected();
    else if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(OwnId());
    else if (InRange(number, kFirstLevelUp, kFirstLevelUp + kMostRows - 1))
        LevelUp(number - kFirstLevelUp);
    else if (InRange(number, kFirstDownArrow, kFirstDownArrow + kMostRows - 1))
        StepUseLevel(number - kFirstDownArrow, -1);
    else if (InRange(number, kFirstUpArrow, kFirstUpArrow + kMostRows - 1))
        StepUseLevel(number - kFirstUpArrow, 1);
}

// Keeps the valid skills that are learned or can be raised. No invalid record gets in, which lets
// DrawRows stop at the first one it meets. The selection is a position and is not adjusted here.
void UISkillListWnd::Refresh()
{
    m_skills.clear();
    for (const SKILL_INFO& skill : SessionList()) {
        if (skill.m_isValid && (skill.m_upgradable || IsLearned(skill)))
            m_skills.push_back(skill);
    }
    for (const SKILL_INFO& skill : m_skills) {
        if (!IsLearned(skill) || !IsLevelUseSkill(skill.m_skillId))
            continue;
        // A use level outside 1 to the learned level becomes the learned level: at level 5, both 0
        // and 7 turn into 5, while 3 stays.
        const int chosen = UseLevel(skill.m_skillId);
        if (chosen < 1 || chosen > skill.m_level)
            SetUseLevel(skill.m_skillId, skill.m_level);
    }
    // Counted after the filter, since rows move when a skill starts or stops being listed, not
    // when the session's list merely holds more. The title bar shows the guard, hence the repaint.
    g_guard.OnListed(static_cast<int>(m_skills.size()));
    Invalidate();
    UpdateScroll();
    UpdateRowButtons();
}

// Placed at the saved corner first, then grown to the saved size from there.
void UISkillListWnd::ApplyLayout(const MsgArg& record)
{
    if (!AdoptLayout(record))
        return;
    const Rect saved = m_layout->rect;
    Move(saved.Origin());
    // Goes through the ordinary resize request, so the saved size is held to kSizes and the row
    // count, buttons and scroll bar follow.
    SendMsg(this, WindowMsg::Resize, ResizeEdge::Bottom, saved.width, saved.height);
}

void UISkillListWnd::UpdateScroll()
{
    m_scroller.SetRows(static_cast<int>(m_skills.size()), m_rowCount);
}

void UISkillListWnd::ResizeTo(const MsgArgs& request)
{
    // When this is false the rows and buttons stay as they are, but the snap rectangle is still
    // updated.
    if (ResizeByRule(kSizes, request)) {
        // Height 120 gives 82 / 32 = 2 rows and 288 gives 250 / 32 = 7, which is kMostRows. The
        // count has to be known before the scroller and the row buttons are set.
        m_rowCount = (Height() - 120 + 82) / kRowHeight;
        FindButton(ButtonId::Ok)->Move({Width() - 107, Height() - 24});
        FindButton(ButtonId::Close)->Move({Width() - 61, Height() - 24});
        m_scroller.PlaceBar({Width() - 15, 14}, Height() - kChromeHeight);
        UpdateScroll();
        UpdateRowButtons();
    }
    WindowMgr().UpdateSnapRect(this);
}

// Goes through all kMostRows rows, not just those in view, so a window made lower also loses the
// buttons of its lost rows. It has to run after a change of the skills, the points, the scroll
// position or the row count.
void UISkillListWnd::UpdateRowButtons()
{
    const bool hasPoints = SkillPoints() > 0;
    for (int i = 0; i < kMostRows; ++i) {
        const SKILL_INFO skill = SkillInRow(i);
        // SkillInRow gives an invalid record past the end of the list, which takes the buttons off
        // empty rows.
        const bool shown = i < m_rowCount && skill.m_isValid;
        const bool raisable = shown && hasPoints && skill.m_upgradable;
        FindButton(RowButton(kFirstLevelUp, i))
            ->Move(raisable ? Point{78, 21 + kRowHeight * i} : Point{kHiddenX, 17 + kRowHeight * i});
        const bool choosesLevel = shown && IsLearned(skill) && IsLevelUseSkill(skill.m_skillId);
        FindButton(RowButton(kFirstDownArrow, i))->Move({choosesLevel ? 112 : kHiddenX, 34 + kRowHeight * i});
        FindButton(RowButton(kFirstUpArrow, i))->Move({choosesLevel ? 192 : kHiddenX, 34 + kRowHeight * i});
    }
    InvalidateAll();
}

// Returns a copy, which stays good when Refresh rebuilds m_skills. Position -1, meaning no
// selection, gives the invalid record like a position past the end.
SKILL_INFO UISkillListWnd::SkillAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_skills.size()))
        return {};
    return *std::next(m_skills.begin(), position);
}

// Gives a position in the whole list, or -1 outside the rows. With First() at 3, a point 70 pixels
// below kListTop gives 3 + 70 / 32 = 5. An empty row in view gives a position past the end, which
// SkillAt answers with an invalid record.
int UISkillListWnd::GetSkillPosAt(Point at) const
{
    if (at.x < kIconLeft || at.y <= 16 || at.y >= 17 + kRowHeight * m_rowCount)
        return -1;
    return m_scroller.First() + (at.y - kListTop) / kRowHeight;
}

// While the guard is on, only a second click on the skill raised last counts.
void UISkillListWnd::LevelUp(int row)
{
    if (SkillPoints() <= 0)
        return;
    const SKILL_INFO skill = SkillInRow(row);
    // Suppose raising one skill lists a new one above it: the next click at the same spot meets
    // another skill and is dropped, while a click on the raised skill in its new row is sent.
    if (g_guard.isOn) {
        if (skill.m_skillId == g_guard.lastRaisedSkill && skill.m_isValid)
            SendToGame(GameMsg::SkillUp, skill.m_skillId);
        return;
    }
    // Noted before sending, because the refresh that follows a raise may switch the guard on, and
    // the guard compares with this skill.
    g_guard.lastRaisedSkill = skill.m_skillId;
    if (skill.m_isValid)
        SendToGame(GameMsg::SkillUp, skill.m_skillId);
}

void UISkillListWnd::StepUseLevel(int row, int step)
{
    const SKILL_INFO skill = SkillInRow(row);
    if (!skill.m_isValid)
        return;
    const int stepped = UseLevel(skill.m_skillId) + step;
    // Keeps the level within its ends: a step down from 1 gives 0 and is put back to 1, a step up
    // from 5 of 5 gives 6 and is cut to 5.
    const int level = std::min(step < 0 ? std::max(stepped, 1) : stepped, skill.m_level);
    SetUseLevel(skill.m_skillId, level);
    Invalidate();
}

// Serves both the use button and the double click. An empty row, an unlearned skill and one whose
// SP cost is 0 do nothing.
void UISkillListWnd::UseSelected()
{
    const SKILL_INFO skill = SkillAt(m_selected);
    if (skill.m_isValid && IsLearned(skill) && skill.m_spCost != 0)
        SendMsg(this, WindowMsg::UseSkill, &skill);
}

void UISkillListWnd::Use(const SKILL_INFO& skill)
{
    if (IsLearned(skill))
        SendToGame(GameMsg::UseShortcutSkill, &skill, UseLevel(skill.m_skillId));
}

// A press on the title bar goes to the base class and leaves the selection alone; a press
// elsewhere outside the rows gives -1 and clears it.
void UISkillListWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    if (const int position = GetSkillPosAt(at); position != m_selected) {
        m_selected = position;
        Invalidate();
    }
    const SKILL_INFO skill = SkillAt(m_selected);
    CGameMode* mode = GameMode();
    const bool onIcon = at.x >= kIconLeft && at.x < kIconRight;
    // A drag starts from the picture alone, x from 40 to 71. Type 0, which DrawRow labels as
    // passive, cannot be dragged. The drag carries the use level of this moment.
    if (mode && onIcon && skill.m_isValid && IsLearned(skill) && skill.m_type != 0)
        mode->SetDragSkill(DragSource::SkillList, skill.m_skillId, skill.m_name, UseLevel(skill.m_skillId));
}

// Uses the skill already selected instead of looking for the row under the pointer. On the title
// bar it counts as a plain press.
void UISkillListWnd::OnLBtnDblClk(Point at)
{
    if (IsOnTitleBar(at))
        return UIFrameWnd::OnLBtnDown(at);
    UseSelected();
}

// No timer ends the guard here, so movement of the pointer also checks whether its time is up and
// repaints the title bar if so.
void UISkillListWnd::OnMouseHover(Point)
{
    if (g_guard.EndIfQuiet())
        Invalidate();
}

// Selects on the press, so that the menu opened on release is about this row.
void UISkillListWnd::OnRBtnDown(Point at)
{
    if (const int position = GetSkillPosAt(at); position != m_selected) {
        m_selected = position;
        Invalidate();
    }
}

void UISkillListWnd::OnRBtnUp(Point)
{
    SendMsg(this, WindowMsg::OpenContextMenu);
}

// As the item windows: a page less one row, three at most, and nothing while every row is in view.
void UISkillListWnd::OnWheel(int notches)
{
    m_scroller.WheelRows(notches, std::min(m_rowCount - 1, 3));
}

// Closes a menu still open before opening the new one. Without a skill in the selection the
// describe entry is left out.
void UISkillListWnd::OpenMenu()
{
    m_menu.Clear();
    WindowMgr().DeleteWindow(WindowId::Menu);
    if (SkillAt(m_selected).m_isValid)
        m_menu.Add(GetMsgString(kMsgDescribe), MenuCommand::Describe);
    m_menu.Open(OwnId());
}

// The skill is looked up again when the entry is chosen, so the command applies to what is
// selected by then.
void UISkillListWnd::RunMenuEntry(int entry)
{
    const SKILL_INFO skill = SkillAt(m_selected);
    const std::optional<MenuCommand> command = m_menu.CommandAt(entry);
    if (!skill.m_isValid || !command)
        return;
    if (*command == MenuCommand::Describe)
        WindowMgr().MakeAndSend(WindowId::SkillDescribe, WindowMsg::ShowSkill, skill.m_skillId);
    else if (*command == MenuCommand::Rename)
        WindowMgr().MakeAndSend(WindowId::SkillNameChange, WindowMsg::SetSkill, skill.m_skillId);
}

// Drawing

void UISkillListWnd::OnDraw()
{
    DrawTitle();
    if (!IsCollapsed()) {
        DrawItemWindowBody(*this, 2);
        for (int row = 0; row < m_rowCount; ++row)
            DrawItemSlotBack(*this, {kIconLeft, kListTop + kRowHeight * row});
        // Runs from the icons' right edge to the last whole 32-pixel column, the icon column taken
        // off: at width 280, 240 / 32 * 32 - 32 = 192, so it ends at x 264.
        FillRect({kIconRight, kListTop, (Width() - 40) / 32 * 32 - 32, kRowHeight * m_rowCount}, GetColorChip(2, 2));
    }
    const std::string& title = GetMsgString(kOwners[static_cast<size_t>(m_owner)].title);
    // The white copy goes first, a pixel right and down, so that the title itself lies on top of
    // it.
    TextOut({17, 4}, title, {.colour = kWhite});
    TextOut({16, 3}, title);
    TextOut({16, Height() - 20}, FormatMsg(kMsgPoints, SkillPoints()));
    DrawRows();
}

// The guard shows in the title bar. The middle piece repeats every 12 pixels from the left end, whatever its width,
// and is drawn last, so that its last copy may cover the start of the right end.
void UISkillListWnd::DrawTitle()
{
    constexpr int kTile = 12;
    const std::string_view look = g_guard.isOn ? "2" : "";
    const std::string left = fmt::format("basic_interface\\titlebar_left{}.bmp", look);
    const std::string middle = fmt::format("basic_interface\\titlebar_mid{}.bmp", look);
    const std::string right = fmt::format("basic_interface\\titlebar_right{}.bmp", look);
    DrawPicture({0, 0}, left);
    DrawPicture({Width() - PictureSize(right).width, 0}, right);
    // Adding kTile - 1 rounds the count up, so no gap is left before the right end: at width 280,
    // 256 pixels need 21.3 pieces and get 22, which reach x 276.
    const int tiles = Divide(Width() - 2 * kTile + kTile - 1, kTile);
    for (int i = 0; i < tiles; ++i)
        DrawPicture({kTile + kTile * i, 0}, middle);
}

void UISkillListWnd::DrawRows()
{
    for (int row = 0; row < m_rowCount; ++row) {
        const SKILL_INFO skill = SkillInRow(row);
        if (!skill.m_isValid)
            break;
        DrawRow(skill, row);
    }
}

void UISkillListWnd::DrawRow(const SKILL_INFO& skill, int row)
{
    const int y = kRowHeight * row;
    const bool learned = IsLearned(skill);
    // The selection counts from the start of the list, hence the added scroll position. The bar is
    // filled before the picture and texts, which it would otherwise cover.
    if (m_scroller.First() + row == m_selected) {
        // One colour for a skill not learned, one for a learned skill without SP cost, which
        // UseSelected does not use, and one for the rest.
        const int chip = !learned ? 10 : skill.m_spCost == 0 ? 14 : 6;
        FillRect({104, y + 19, 164, 28}, GetColorChip(chip, 2));
    }
    DrawPicture({44, y + 21}, GetItemBmpName(skill.m_name), Blit::Keyed);
    TextOut({112, y + 22}, GetSkillName(skill.m_skillId), {.colour = learned ? kBlack : kUnlearned});
    if (!learned)
        return;
    const bool isBrazil = IsService(ServiceType::Brazil);
    const int use = UseLevel(skill.m_skillId);
    const bool choosesLevel = IsLevelUseSkill(skill.m_skillId);
    if (choosesLevel) {
        TextOut({124, y + 34}, isBrazil ? "Nv :" : "Lv :");
        TextOut({149, y + 34}, fmt::format("{:2d}", use), {.colour = use == skill.m_level ? kBlack : kChosenLevel});
        TextOut({168, y + 34}, fmt::format("/ {:2d}", skill.m_level));
    } else {
        TextOut({113, y + 34}, fmt::format("{} {}", isBrazil ? "Nv :" : "Lv :", skill.m_level));
    }
    if (skill.m_type == 0) {
        TextOut({212, y + 34}, GetMsgString(kMsgPassive));
        return;
    }
    int sp = skill.m_spCost;
    if (choosesLevel) {
        const int atUse = skill.GetLevelUseSpAmount(use);
        // Shows the cost at the chosen level where there is one: if level 3 of 5 costs 12 and
        // m_spCost is 20, it shows 12. An amount of 0 falls back to m_spCost.
        sp = atUse != 0 && use <= skill.m_level ? atUse : skill.m_spCost;
    }
    TextOut({212, y + 34}, fmt::format("Sp : {}", sp));
}
