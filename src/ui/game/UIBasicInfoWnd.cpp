// The basic information window.
#include "ui/game/UIBasicInfoWnd.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIBarGraph.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/CSnapMgr.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Lays out and draws one window at two heights, a compact one with two text lines and a full one
// with gauges, and opens other windows from its buttons. UpdateLayout is the centre: creation,
// switching, saved layouts and RefreshLayout go through it to size the window, place the name and
// gauges and settle the button strip. The strip is a separate window found through the window
// manager, so it has to be placed again after a move or resize. Figures are read from the session
// when drawn.
constexpr int kMsgTitle = 238;
constexpr int kMsgShopExcludesChatRoom = 587;
constexpr int kMargin = 9;
constexpr int kRowOffset = 13; // the experience and money rows of the panel sit this much lower
constexpr TextStyle kFigures{.height = 14, .font = 1};

struct Toggle {
    ButtonId button;
    WindowId window;
};

// Only buttons that need no extra condition belong here; ChatRoom and Cart have their own
// functions because they test other windows first. Two buttons may share a window, as Open and
// Equip do.
constexpr Toggle kToggles[] = {
    {ButtonId::Open, WindowId::Equip},        {ButtonId::Equip, WindowId::Equip},
    {ButtonId::Option, WindowId::EscOption},  {ButtonId::Inventory, WindowId::Inventory},
    {ButtonId::Skills, WindowId::SkillTree},  {ButtonId::Messenger, WindowId::MessengerOnSavedTab},
    {ButtonId::WorldMap, WindowId::WorldMap}, {ButtonId::DetailLevel, WindowId::DetailLevel},
    {ButtonId::Quest, WindowId::Quest},       {ButtonId::Guild, WindowId::Guild},
};

// The windows ClosePlayWindows deletes. It is separate from the button table: WorldMap and Quest,
// for instance, have buttons but stay open.
constexpr WindowId kPlayWindows[] = {
    WindowId::Status,       WindowId::SoundOption,    WindowId::Inventory,
    WindowId::OldQuest,     WindowId::Equip,          WindowId::MessengerOnSavedTab,
    WindowId::ChatRoomMake, WindowId::ChatRoomChange, WindowId::SkillTree,
    WindowId::TipOfTheDay,  WindowId::PetInfo,        WindowId::Emotion,
    WindowId::EmotionList,  WindowId::Cart,           WindowId::Guild,
};

bool IsAtBaseLevelCap()
{
    const int job = Session().GetJobWithMount();
    // The tests run in order, so a third job gets 175 before the 160 group is looked at, and
    // whatever matches neither gets 99.
    const int cap = IsThirdJob(job) ? 175 : IsSuperNoviceEx(job) || IsKagerouOboroRebellion(job) ? 160 : 99;
    return Session().m_status.level == cap;
}

int JobLevelCap(int job)
{
    if (IsSuperNovice(job))
        return 99;
    if (InRange(job, 4008, 4022) || IsOneOf(job, 24, 25))
        return 70;
    if (IsOneOf(job, 0, 4001, 4023)) // the three kinds of novice
        return 10;
    return IsThirdJob(job) ? 60 : 50;
}

int64_t Percent(int value, int maximum)
{
    // Widened before multiplying, since 30,000,000 * 100 would overflow an int. The division
    // truncates, so 199 of 200 gives 99, and a maximum of 0 gives 0 instead of dividing by it.
    return maximum == 0 ? 0 : int64_t{value} * 100 / maximum;
}

// Cut to tenths, so that it never reads 100.0 before the level is reached.
double ExperiencePercent(const PlayerStatus& status)
{
    if (IsAtBaseLevelCap())
        return 100;
    const int64_t exp = std::max(status.exp, 0);
    // Without a positive requirement, one more than the current experience stands in, which keeps
    // the divisor at least 1 and the share below 100: 500 gives 500000 / 501 = 998, shown as 99.8.
    // The sum is 64-bit, so the largest int does not overflow.
    const int64_t needed = status.nextExp > 0 ? status.nextExp : exp + 1;
    return static_cast<double>(exp * 1000 / needed) / 10;
}

// Below a quarter of the maximum. A maximum of 0 makes the share infinite, or undefined for a value of 0, so only a
// negative value is below it then.
bool IsBelowQuarter(int value, int maximum)
{
    constexpr double kQuarterPercent = 25;
    // 249 of 1000 is 24.9 and counts as below; 250 is exactly 25 and does not.
    return maximum != 0 ? value * 100.0 / maximum < kQuarterPercent : value < 0;
}

TextStyle FiguresRedIf(bool isAlarming)
{
    TextStyle style = kFigures;
    if (isAlarming)
        style.colour = Bgr::Of(255, 0, 0);
    return style;
}

void ToggleChatRoomMaking()
{
    UIWindowMgr& windows = WindowMgr();
    // An open creation window is closed and that ends the click, so the button works as a toggle
    // even while a shop is open. The shop test below matters only when a window is about to be
    // made.
    if (windows.DeleteWindow(WindowId::ChatRoomMake) || windows.IsOpen(WindowId::ChatRoom))
        return;
    if (windows.IsOpen(WindowId::VendingSetup) || windows.IsOpen(WindowId::VendingMyShop))
        windows.ErrorMsg(GetMsgString(kMsgShopExcludesChatRoom));
    else
        windows.MakeWindow(WindowId::ChatRoomMake);
}

void ToggleCart()
{
    UIWindowMgr& windows = WindowMgr();
    // The order matters: an open MergeItem window blocks both closing and opening, and the cart
    // type is tested last, so an open cart window can still be closed when the type is 0.
    if (!windows.IsOpen(WindowId::MergeItem) && !windows.DeleteWindow(WindowId::Cart) && Session().m_cart.type > 0)
        windows.MakeWindow(WindowId::Cart);
}

void ShowStrip(bool show)
{
    if (UIWindow* strip = WindowMgr().GetWindow(WindowId::ButtonStrip))
        strip->SetShow(show);
}

} // namespace

void UIBasicInfoWnd::OnCreate(int width, int height)
{
    MakeBaseBtn();
    MakeMiniBtn("Alt+V, Ctrl+V")->Move({width - 14, 3});
    m_name = AddChild<UIStaticText>({kMargin, 23, width - 20, 15});

    // This must stay a reference to the session's status: the gauges below are given the addresses
    // of its fields, and those of a local copy would dangle once this method returns.
    const PlayerStatus& status = Session().m_status;
    // The figures come in by reference for the same reason; by value, the gauge would keep the
    // address of a parameter that is gone after the call.
    const auto addExpGauge = [this](int y, const int& exp, const int& needed) {
        auto* gauge = AddChild<UIBarGraph4>({84, y + kRowOffset, 112, 6}, &exp, &needed);
        gauge->m_turnsRed = false;
        return gauge;
    };
    m_hpGauge = AddChild<UIBarGraphPlayerHp>(Rect::Of(kOffScreen, {135, 9}), &status.hp, &status.maxHp);
    m_spGauge = AddChild<UIBarGraphPlayerSp>(Rect::Of(kOffScreen, {135, 9}), &status.sp, &status.maxSp);
    m_expGauge = addExpGauge(76, status.exp, status.nextExp);
    m_jobExpGauge = addExpGauge(86, status.jobExp, status.nextJobExp);

    // Made before the first layout, because UpdateLayout shows and places the strip only if it can
    // find it.
    WindowMgr().MakeWindow(WindowId::ButtonStrip);
    UpdateLayout(height);
}

void UIBasicInfoWnd::RefreshLayout()
{
    if (!UIWindowMgr::Exists())
        return;
    // The cast gives null when the window is not open. Passing the present height repositions the
    // name and gauges without resizing, and leaves a strip shown by request alone.
    if (auto* window = dynamic_cast<UIBasicInfoWnd*>(WindowMgr().GetWindow(WindowId::BasicInfo)))
        window->UpdateLayout(window->Height());
}

void UIBasicInfoWnd::UpdateLayout(int height)
{
    // Any other height is ignored as a whole, leaving size, strip and children as they were.
    if (!IsOneOf(height, kCompactHeight, kFullHeight))
        return;
    const bool isFull = height == kFullHeight;
    // A level-up lays it out again, and must not take away a strip that the player has asked for.
    if (isFull || height != Height() || !m_showsStripWhenCompact)
        ShowStrip(isFull);
    // Must follow the test above, which compares the new height with the old one, and precede
    // PlaceStrip, which uses the new height.
    Resize({Width(), height});
    PlaceStrip();

    // In the title bar the name is cut with an ellipsis; the panel shows it whole, clipped by the label.
    m_name->Resize({Width() - (isFull ? 20 : 30), 15});
    if (isFull)
        m_name->SetText(Session().GetPlayerName());
    else
        m_name->SetTextWithEllipsis(Session().GetPlayerName());
    m_name->Move(isFull ? Point{kMargin, 22} : Point{17, 3});

    // At the cap this turns false: a third job at job level 60 fails 60 < 60, and its gauge goes
    // to x = -200, where its 112 pixels end left of the window.
    const bool gainsJobLevels = Session().m_status.jobLevel < JobLevelCap(Session().GetJobWithMount());
    m_hpGauge->Move(isFull ? Point{35, 53} : kOffScreen);
    m_spGauge->Move(isFull ? Point{35, 68} : kOffScreen);
    // At a cap a gauge leaves the window sideways and keeps its row.
    m_expGauge->Move(!isFull ? kOffScreen : IsAtBaseLevelCap() ? Point{-200, 78} : Point{85, 76 + kRowOffset});
    m_jobExpGauge->Move(!isFull ? kOffScreen : gainsJobLevels ? Point{85, 88 + kRowOffset} : Point{-200, 88});
    InvalidateAll();
}

void UIBasicInfoWnd::PlaceStrip()
{
    // The strip hangs from the bottom edge. It is not a child, so the point is converted from
    // window to global coordinates.
    if (UIWindow* strip = WindowMgr().GetWindow(WindowId::ButtonStrip))
        strip->Move(GetGlobalCoor({0, Height()}));
}

void UIBasicInfoWnd::SwitchLayout()
{
    // Kept because UpdateLayout overwrites the height, and the snap manager is told the
    // difference: positive when unfolding, negative when folding.
    const int before = Height();
    UpdateLayout(IsCompact() ? kFullHeight : kCompactHeight);
    WindowMgr().UpdateSnapRect(this);
    WindowMgr().BringToTop(this);
    if (Height() != before)
        SnapMgr().OnResizeWnd(this, Height() - before);
    // UpdateLayout has already placed the strip, but this picks up any change of position made by
    // the calls since then.
    PlaceStrip();
}

void UIBasicInfoWnd::ClosePlayWindows()
{
    for (const WindowId id : kPlayWindows)
        WindowMgr().DeleteWindow(id);
    WindowMgr().SetWindowShow(WindowId::Shortcut, false);
    UpdateLayout(kCompactHeight);
    // Needed besides UpdateLayout, which leaves the strip visible if the window was already
    // compact and the player had asked for it.
    ShowStrip(false);
    WindowMgr().UpdateSnapRect(this);
}

void UIBasicInfoWnd::OnDraw()
{
    if (IsCompact())
        DrawCompact();
    else
        DrawFull();
}

void UIBasicInfoWnd::DrawCompact()
{
    const Bgr border = GetColorChip(14, 6);
    const Bgr paper = GetColorChip(2, 2);
    ClearDC();
    DrawRoundBox({0, kTitleBarHeight, Width(), Height() - kTitleBarHeight}, border);
    // Squares off the rounded upper corners of the box, so that it joins the title bar.
    FillRect({0, kTitleBarHeight, Width(), 5}, border);
    // Leaves a one-pixel border at each side and two rows at the bottom. The next fill covers the
    // upper of those rows, inset by two pixels, which keeps the lower corners rounded.
    FillRect({1, kTitleBarHeight, Width() - 2, Height() - kTitleBarHeight - 2}, paper);
    FillRect({2, Height() - 2, Width() - 4, 1}, paper);
    DrawPicture(StripArrow().Origin(),
                m_showsStripWhenCompact ? "basic_interface\\viewoff.bmp" : "basic_interface\\viewon.bmp", Blit::Keyed);
    DrawTitleBar("", true);
    // The level line is drawn first because it decides the x at which the vitals line starts.
    DrawVitalsLine(DrawLevelLine());
}

int UIBasicInfoWnd::DrawLevelLine()
{
    const PlayerStatus& status = Session().m_status;
    const int job = Session().GetJobWithMount();
    const double percent = ExperiencePercent(status);
    // The experience keeps the type it is passed with, which must match the format: an int for %d,
    // a double for %.1f.
    const auto line = [&](const char* format, auto experience) {
        return FormatString(format, status.level, GetJobSpriteName(job), status.jobLevel, experience);
    };
    if (IsService(ServiceType::Brazil)) {
        // Experience far above a small requirement can give a percentage beyond the range of int,
        // and converting such a double is undefined, so it is limited to 1e9 first.
        TextOut({kMargin, 20}, line("Nv. %2d / %s / Nv. %2d / Exp. %d %%", static_cast<int>(std::min(percent, 1e9))),
                kFigures);
        return kMargin;
    }

    const bool hasLongName = IsService(ServiceType::Korea) && InRange(job, 4046, 4049);
    const TextStyle style = hasLongName ? TextStyle{.height = 11} : kFigures;
    std::string text = line("Lv.%2d / %s / Lv.%2d / Exp. %.1f %%", percent);
    int x = kMargin;
    // If the line would run past the right edge, a tighter format is centred instead: 10 spare
    // pixels give x = 5. If even that is too wide, it starts at 3 and overruns on the right.
    if (kMargin + GetTextWidth(text, style) > Width()) {
        text = line("Lv%2d / %s / Lv%2d / Exp%.1f%%", percent);
        const int spare = Width() - GetTextWidth(text, style);
        x = spare < 0 ? 3 : spare / 2;
    }
    TextOut({x, 20}, text, style);
    return x;
}

void UIBasicInfoWnd::DrawVitalsLine(int x)
{
    // A line starting at the margin reads "HP. 120 / 300"; one starting elsewhere drops the dot.
    const char* point = x == kMargin ? "." : "";
    // Moves x on by the width just written, measured in the same style, so the next piece follows
    // directly.
    const auto write = [&](std::string_view text, const TextStyle& style) {
        TextOut({x, 36}, text, style);
        x += GetTextWidth(text, style);
    };
    const auto writeVital = [&](const char* name, int value, int maximum) {
        write(FormatString("%s%s %d / %d", name, point, value, maximum), FiguresRedIf(IsBelowQuarter(value, maximum)));
    };
    const PlayerStatus& status = Session().m_status;
    // With a maximum of 0 the separator is left out too, and SP takes the start of the line. SP
    // itself is skipped only for a negative maximum, so "0 / 0" can appear.
    if (status.maxHp != 0) {
        writeVital("HP", status.hp, status.maxHp);
        write(" | ", kFigures);
    }
    if (status.maxSp >= 0)
        writeVital("SP", status.sp, status.maxSp);
}

void UIBasicInfoWnd::DrawFull()
{
    const PlayerStatus& status = Session().m_status;
    ClearDC();
    DrawPicture({0, 0}, "basic_interface\\basewin_bg2.bmp");
    DrawTitleBar("", true);
    TextOut({kMargin, 36}, GetJobSpriteName(Session().GetJobWithMount()),
            IsService(ServiceType::Korea, ServiceType::Russia) ? TextStyle{} : kFigures);
    const std::string title = IsService(ServiceType::America) ? "Basic Info" : GetMsgString(kMsgTitle);
    // The white copy lies one pixel right of and below the title drawn next, giving it a light
    // edge.
    TextOut({18, 3}, title, {.colour = kWhite});
    TextOut({17, 2}, title);

    const auto drawVital = [this](int y, const char* name, int value, int maximum) {
        TextOut({17, y}, name, kFigures);
        // No percentage is written for a maximum of 0, where Percent would return a misleading 0.
        if (maximum != 0)
            TextOut({173, y}, fmt::format("{}%", Percent(value, maximum)), kFigures);
    };
    drawVital(51, "HP", status.hp, status.maxHp);
    drawVital(65, "SP", status.sp, status.maxSp);

    const bool isBrazil = IsService(ServiceType::Brazil);
    TextOut({17, 71 + kRowOffset}, FormatString(isBrazil ? "Base. %d" : "Base Lv. %d", status.level), kFigures);
    TextOut({17, 83 + kRowOffset}, FormatString(isBrazil ? "Classe. %d" : "Job Lv. %d", status.jobLevel), kFigures);
    DrawMoneyAndWeight();
}

void UIBasicInfoWnd::DrawMoneyAndWeight()
{
    constexpr int kY = 103 + kRowOffset;
    constexpr int kHeavyPercent = 50;
    const PlayerStatus& status = Session().m_status;
    const std::string money = "Zeny : " + MakeCommaNumber(status.money);
    TextOutRight({Width() - 5, kY}, money, kFigures);
    // The weight ends five pixels left of the money, however long that is: with money 80 wide in a
    // window of 220, money starts at 135 and weight ends at 130. A maximum of 0 is taken as 1, so
    // any weight carried then turns red instead of reading as 0%. Truncation keeps 999 of 2000 at
    // 49, still in the ordinary colour.
    TextOutRight({Width() - GetTextWidth(money, kFigures) - 10, kY},
                 FormatString(IsService(ServiceType::Brazil) ? "Peso : %3d / %3d" : "Weight : %3d / %3d", status.weight,
                              status.maxWeight),
                 FiguresRedIf(Percent(status.weight, std::max(status.maxWeight, 1)) >= kHeavyPercent));
}

void UIBasicInfoWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at)) {
        UIFrameWnd::OnLBtnDown(at);
    } else if (IsCompact() && StripArrow().Contains(at)) {
        // The first message only flips the flag; the second reads it to show or hide the strip and
        // redraw the arrow, so their order matters.
        SendMsg(this, WindowMsg::ToggleDetails);
        SendMsg(this, WindowMsg::Refresh);
    }
}

void UIBasicInfoWnd::OnLBtnDblClk(Point at)
{
    // Takes the same path as the minimize button, through OnCommand to SwitchLayout.
    if (IsOnTitleBar(at))
        SendMsg(this, WindowMsg::Command, ButtonId::Minimize);
}

void UIBasicInfoWnd::OnMouseMove(Point at)
{
    UIFrameWnd::OnMouseMove(at);
    // If the base handler has moved the window, the separate strip has to follow.
    PlaceStrip();
}

void UIBasicInfoWnd::OnMouseHover(Point at)
{
    const PlayerStatus& status = Session().m_status;
    if (!IsCompact() && Rect{0, Height() - 20, 100, 20}.Contains(at))
        ShowTooltip(fmt::format("Weight {}%", Percent(status.weight, status.maxWeight)), {0, Height() - 39});
}

MsgArg UIBasicInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The adopted layout is used only when AdoptLayout succeeds; otherwise the message goes on to
    // the base class.
    if (msg == WindowMsg::ApplyLayout && AdoptLayout(args[0])) {
        UpdateLayout(m_layout->rect.height);
        Move(m_layout->rect.Origin());
        // UpdateLayout placed the strip against the old position, so it is placed again after the
        // move.
        PlaceStrip();
    } else if (msg == WindowMsg::ToggleDetails) {
        // Changes nothing on screen until a Refresh arrives, which is handled here only while the
        // window is compact.
        m_showsStripWhenCompact = !m_showsStripWhenCompact;
    } else if (msg == WindowMsg::Refresh && IsCompact()) {
        ShowStrip(m_showsStripWhenCompact);
        Invalidate();
    } else {
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIBasicInfoWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // The table is searched first; an id found neither there nor below is ignored.
    if (const Toggle* toggle = FindRow(kToggles, &Toggle::button, id))
        WindowMgr().ToggleWindow(toggle->window);
    else if (id == ButtonId::Minimize)
        SwitchLayout();
    else if (id == ButtonId::ChatRoom)
        ToggleChatRoomMaking();
    else if (id == ButtonId::Cart)
        ToggleCart();
    else if (id == ButtonId::CloseAll)
        ClosePlayWindows();
}
