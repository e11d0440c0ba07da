/*
 * Builds the sound window and the graphics detail window, and carries what the player sets there
 * to the sound manager, the session, the configuration and the renderer. Sliders and check boxes
 * report by window message; the boxes share one id, so the sender's address decides which setting
 * is meant. Sound changes take effect in the handler itself. In the detail window the switches and
 * the skin do too, while the levels and the trilinear choice wait in members until ApplyDetail
 * writes them, on closing or from StoreInfo. Refresh goes the other way, from the stored settings
 * to the controls.
 */
#include "ui/game/OptionWnds.h"

#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "resource/SoundMgr.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/CSkinMgr.h"
#include "ui/framework/Popups.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kPageStep = 10;

// The caption over the title bar, shadowed.
void DrawCaption(UIWindow& window, int message)
{
    window.TextOutShadow({16, 3}, GetMsgString(message));
}

// Positions run from 0 to most, both included. For most 2 that makes three positions, which is why
// the last range value is most + 1.
UIScrollBar* AddSlider(UIWindow& window, Point at, int length, int most, int position)
{
    auto* bar = window.AddChild<UIScrollBar>();
    bar->CreateBar(at, Orientation::Horizontal, length);
    bar->SetRange(most, 1, most + 1);
    bar->SetPos(position);
    return bar;
}

UICheckBox* AddCheck(UIWindow& window, Rect place, bool checked, std::string_view label = {})
{
    // Every box gets the same id, so a handler must compare the sender with the stored pointers to
    // know which one changed.
    return window.AddChild<UICheckBox>(place, ButtonId::CheckBox, checked, label);
}

// The slider's change: by the bar's units, or a page either way.
std::optional<int> ChangeOf(WindowMsg msg, const MsgArgs& args, int page)
{
    // The result is empty only for messages that are no slider's. A change of 0 still counts as a
    // slider message, so callers test for presence and not for the value.
    if (msg == WindowMsg::ScrollColumns)
        return args[0].Int();
    if (msg == WindowMsg::PageLeft)
        return -page;
    if (msg == WindowMsg::PageRight)
        return page;
    return std::nullopt;
}

void InvalidateCommandList()
{
    // The window is there only while it is open, hence the test.
    if (UIWindow* commands = WindowMgr().GetWindow(WindowId::CommandList))
        commands->Invalidate();
}

} // namespace

void UIOptionWnd::OnCreate(int width, int)
{
    CSoundMgr& sound = SoundMgr();
    MakeBaseBtn();
    MakeCloseBtn("Alt+O");
    m_musicVolume = sound.GetStreamVolume();
    m_effectVolume = sound.GetEffectVolume();
    // The bar starts at 58 and is width - 101 long, so it ends at width - 43, where the check box
    // begins: in a window 280 wide, both meet at 237.
    m_musicBar = AddSlider(*this, {58, 21}, width - 101, CSoundMgr::kMaxVolume, m_musicVolume);
    m_effectBar = AddSlider(*this, {58, 40}, width - 101, CSoundMgr::kMaxVolume, m_effectVolume);
    m_musicCheck = AddCheck(*this, {width - 43, 22, 26, 12}, sound.isBgmOn);
    m_soundCheck = AddCheck(*this, {width - 43, 41, 26, 12}, sound.isSoundOn);
}

void UIOptionWnd::OnDraw()
{
    constexpr int kMsgTitle = 1485;
    constexpr int kMsgMusic = 1495;
    constexpr int kMsgEffects = 1496;
    // The bar is drawn without text because DrawCaption puts the shadowed title on top of it
    // afterwards.
    DrawTitleBar({}, true);
    DrawBodyBg();
    DrawCaption(*this, kMsgTitle);
    TextOut({18, 20}, GetMsgString(kMsgMusic));
    TextOut({18, 40}, GetMsgString(kMsgEffects));
}

void UIOptionWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

MsgArg UIOptionWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Slide's return value is passed back as the answer to the message, so the sender learns how
    // far the volume really moved.
    if (const auto change = ChangeOf(msg, args, kPageStep))
        return Slide(sender, *change);
    if (msg == WindowMsg::Refresh) {
        Reload();
        return {};
    }
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::CheckBox) {
        Switch(sender, args[1].Int() != 0);
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

int UIOptionWnd::Slide(const UIWindow* sender, int change)
{
    const bool isMusic = sender == m_musicBar;
    // A slider message from any other control changes nothing and reports 0.
    if (!isMusic && sender != m_effectBar)
        return 0;
    int& volume = isMusic ? m_musicVolume : m_effectVolume;
    const int before = volume;
    // Clamping can shorten the step: at volume 6 a page to the left asks for -10, the volume stops
    // at 0 and the result is -6.
    volume = std::clamp(volume + change, 0, CSoundMgr::kMaxVolume);
    UIScrollBar* bar = isMusic ? m_musicBar : m_effectBar;
    bar->SetPos(volume);
    bar->Invalidate();
    Invalidate();
    if (isMusic) {
        SoundMgr().SetStreamVolume(volume);
    } else {
        // One slider serves both kinds of effect, so the two volumes must be set together or they
        // would drift apart.
        SoundMgr().SetEffectVolume(volume);
        SoundMgr().Set3dVolume(volume);
    }
    return volume - before;
}

void UIOptionWnd::Reload()
{
    // The sound manager holds the true values here; the members are only copies, and Slide would
    // start from a stale volume if they were not renewed with the bars.
    CSoundMgr& sound = SoundMgr();
    m_musicVolume = sound.GetStreamVolume();
    m_effectVolume = sound.GetEffectVolume();
    m_musicBar->SetPos(m_musicVolume);
    m_effectBar->SetPos(m_effectVolume);
    m_musicCheck->SetCheck(sound.isBgmOn);
    m_soundCheck->SetCheck(sound.isSoundOn);
    Invalidate();
}

void UIOptionWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::SoundOption);
}

void UIOptionWnd::Switch(const UIWindow* sender, bool on)
{
    if (sender == m_soundCheck) {
        SoundMgr().isSoundOn = on;
    } else if (sender == m_musicCheck) {
        // The flag is set before the message goes out, so that its handler finds the new state.
        // Sound effects need no message, only the flag.
        SoundMgr().isBgmOn = on;
        SendToGame(GameMsg::ToggleBgm);
    }
    InvalidateCommandList();
}

// The switches that apply at once, in the order of their boxes; `fromBottomRight` places a box by the far corner.
struct UIDetailLevelWnd::Switch {
    // With fromBottomRight, x and y are distances back from the right and bottom edges, while the
    // size is used as it stands.
    Rect place;
    bool fromBottomRight;
    std::string_view label;
    // A pointer to member names the option without tying the table to an object; it is applied to
    // the session's options at each read or write.
    bool SessionOptions::*value;
};

namespace {

constexpr ButtonId kSkinButton{231};
// The highest level. ApplyDetail uses the texture level as an index into its three divisors, so
// the two have to change together.
constexpr int kMostDetail = 2;
// The index of the showBattleFieldIcon row in kSwitches; it must follow that row if the table is
// reordered.
constexpr int kBattleFieldSwitch = 4;

} // namespace

// A box and its option are matched by index alone, as OnCreate adds the boxes in this order. The
// header fixes the number of rows, so a new row needs a change there too.
const UIDetailLevelWnd::Switch UIDetailLevelWnd::kSwitches[] = {
    {{60, 125, 48, 12}, false, "attack", &SessionOptions::monsterSnapNoSkill},
    {{110, 125, 48, 12}, false, "skill", &SessionOptions::monsterSnapSkill},
    {{152, 125, 48, 12}, false, "item", &SessionOptions::itemSnap},
    {{55, 20, 52, 12}, true, "NoCtrl", &SessionOptions::noCtrl},
    {{90, 150, 52, 12}, false, "전장"_kotext, &SessionOptions::showBattleFieldIcon},
};

void UIDetailLevelWnd::OnCreate(int width, int height)
{
    const DisplaySettings& display = Config().display;
    // The configured levels are clamped because they later serve as slider positions and, for
    // textures, as an array index. From here on the members hold the player's choice and the
    // configuration keeps the old one.
    m_spriteLevel = std::clamp(display.spriteMode, 0, kMostDetail);
    m_textureLevel = std::clamp(display.textureMode, 0, kMostDetail);
    m_isTrilinear = display.trilinear;
    MakeBaseBtn();
    MakeCloseBtn("Alt+D");
    m_spriteBar = AddSlider(*this, {58, 38}, 181, kMostDetail, m_spriteLevel);
    m_textureBar = AddSlider(*this, {58, 70}, 181, kMostDetail, m_textureLevel);
    m_trilinearCheck = AddCheck(*this, {6, height - 20, width / 2, 12}, m_isTrilinear, "Trilinear");
    // The button draws nothing itself; OnDraw paints the box and the arrow at its position.
    auto* skin = AddChild<UINoneVisibleButton>({58, 97, 181, 16});
    skin->SetId(kSkinButton);
    skin->SetToolTip("Select Skin");
    m_skinButton = skin;
    for (const Switch& each : kSwitches) {
        Rect place = each.place;
        // In a window 280 by 180, the NoCtrl box with place 55, 20 lands at 225, 160.
        if (each.fromBottomRight)
            place = {width - place.x, height - place.y, place.width, place.height};
        m_switches.push_back(AddCheck(*this, place, Session().m_options.*each.value, each.label));
    }
    m_cancelButton = ButtonId::Close;
}

void UIDetailLevelWnd::OnDraw()
{
    constexpr int kMsgTitle = 1484;
    // Each pair is a message number and the y of its line.
    constexpr int kLabels[][2] = {{324, 22}, {325, 54}, {1497, 100}, {278, 125}, {1591, 150}};
    constexpr Bgr kBoxGrey{0xC0C0C0};
    DrawTitleBar({}, true);
    DrawBodyBg();
    DrawButtonBar(2);
    DrawCaption(*this, kMsgTitle);
    for (const auto& [message, y] : kLabels)
        TextOut({18, y}, GetMsgString(message));
    const Point skinAt{m_skinButton->X(), m_skinButton->Y()};
    DrawBox({skinAt.x, skinAt.y, 181, 18}, kBoxGrey);
    DrawPicture({221, skinAt.y}, "basic_interface\\txtbox_btn_a.bmp");
    TextOut({61, 101}, SkinMgr().GetCurSkinName());
}

MsgArg UIDetailLevelWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // A page is one step here: with three levels, the page of ten used for volumes would jump from
    // end to end.
    if (const auto change = ChangeOf(msg, args, 1))
        return Slide(sender, *change);
    if (msg == WindowMsg::Refresh) {
        Reload();
    } else if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::CheckBox) {
        Toggle(sender, args[1].Int() != 0);
    } else if (msg == WindowMsg::ComboSelected) {
        ChooseSkin(args[0].Int());
    } else {
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

int UIDetailLevelWnd::Slide(const UIWindow* sender, int change)
{
    const bool isSprite = sender == m_spriteBar;
    if (!isSprite && sender != m_textureBar)
        return 0;
    int& level = isSprite ? m_spriteLevel : m_textureLevel;
    const int before = level;
    // Only the member and the bar change. Textures are not reloaded for each step of the slider,
    // but once in ApplyDetail.
    level = std::clamp(level + change, 0, kMostDetail);
    UIScrollBar* bar = isSprite ? m_spriteBar : m_textureBar;
    bar->SetPos(level);
    bar->Invalidate();
    Invalidate();
    return level - before;
}

void UIDetailLevelWnd::Reload()
{
    // Only the switches are read again. The levels and the trilinear box may hold choices that are
    // not applied yet, and a refresh must not drop them.
    for (size_t index = 0; index < m_switches.size(); ++index)
        m_switches[index]->SetCheck(Session().m_options.*kSwitches[index].value);
    Invalidate();
}

void UIDetailLevelWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    // Cancel does not undo anything: it applies the levels just as Close does.
    if (id == ButtonId::Cancel || id == ButtonId::Close) {
        WindowMgr().DeleteWindow(WindowId::DetailLevel);
        ApplyDetail();
    } else if (id == kSkinButton) {
        OpenSkinList();
    }
}

void UIDetailLevelWnd::StoreInfo()
{
    UIFrameWnd::StoreInfo();
    ApplyDetail();
}

void UIDetailLevelWnd::Toggle(const UIWindow* sender, bool on)
{
    if (sender == m_trilinearCheck) {
        // Kept until ApplyDetail, unlike the switches below, which write to the session at once.
        m_isTrilinear = on;
    } else if (const auto found = std::ranges::find(m_switches, sender); found != m_switches.end()) {
        // The box's position in m_switches is also its row in kSwitches.
        const auto index = static_cast<size_t>(found - m_switches.begin());
        Session().m_options.*kSwitches[index].value = on;
        if (index == kBattleFieldSwitch)
            SendToWindow(WindowId::ButtonStrip, WindowMsg::Refresh);
    }
    InvalidateCommandList();
}

void UIDetailLevelWnd::ApplyDetail() const
{
    constexpr int kDivisors[] = {4, 2, 1};
    DisplaySettings& display = Config().display;
    display.spriteMode = m_spriteLevel;
    // It takes no argument, so the new sprite mode has to be in the configuration before the call.
    ApplySpriteQuality();
    display.textureMode = m_textureLevel;
    const int divisor = kDivisors[m_textureLevel];
    // Compared before SetReduction overwrites the old value. Level 0 gives divisor 4, level 1
    // gives 2 and level 2 gives 1.
    const bool divisorChanged = TexMgr().Reduction() != divisor;
    TexMgr().SetReduction(divisor);
    // A reload covers both the filter and the divisor, so the branches exclude each other and
    // textures are reloaded at most once, after both settings are in place.
    if (m_isTrilinear != display.trilinear) {
        display.trilinear = m_isTrilinear;
        Renderer().SetTrilinearFilter(m_isTrilinear);
        TexMgr().ReloadTextures();
    } else if (divisorChanged) {
        TexMgr().ReloadTextures();
    }
}

void UIDetailLevelWnd::OpenSkinList() const
{
    const CSkinMgr& skins = SkinMgr();
    TextLines lines;
    for (int index = CSkinMgr::kBasicSkin; index < skins.GetSkinCount(); ++index)
        lines.push_back(skins.GetSkinName(index));
    constexpr int kTallest = 80;
    const int lineCount = CountOf(lines);
    // The list grows with its lines until it reaches a fixed height. If a row were 16 high, four
    // lines would give 48 < 64 and a height of 64, while five or more would get 80.
    const int height = kDropDownRowHeight * (lineCount - 1) < 64 ? kDropDownRowHeight * lineCount : kTallest;
    const Point at = m_skinButton->GetGlobalCoor({1, 17 + 1});
    // The selected line is the skin's index plus one, the reverse of the step in ChooseSkin. The
    // choice comes back to this window as ComboSelected.
    OpenDropDown(WindowId::DetailLevel, {at.x, at.y, 181, height}, lines, skins.GetCurSkin() + 1);
}

// The lines are the basic skin and then each skin in turn.
void UIDetailLevelWnd::ChooseSkin(int line)
{
    CSkinMgr& skins = SkinMgr();
    const int index = line - 1;
    if (line < 0 || index >= skins.GetSkinCount() || index == skins.GetCurSkin())
        return;
    WindowMgr().InvalidateAllWnds();
    skins.SetCurSkin(index);
    // The name is read after the switch, so the session stores the new skin and not the one
    // before.
    Session().m_options.skinName = skins.GetCurSkinName();
    Invalidate();
}
