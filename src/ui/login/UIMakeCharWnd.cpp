// The character creation window and its rules for names.
#include "ui/login/UIMakeCharWnd.h"

#include "base/Text.h"
#include "core/ClientInfo.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "script/CForbiddenWordList.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

constexpr int kHairStyles = 23; // counted from 1
// Counted from 0, unlike the styles: the bar's position is the palette itself, 0 to 8.
constexpr int kHairColours = 9;
constexpr int kDirections = 8;
// Places in MakeCharParams, whose front holds the stats. OnCreate reads and RememberChoices writes
// by the same two indexes, so they must change together.
constexpr size_t kColourParam = 6;
constexpr size_t kStyleParam = 7;
constexpr size_t kShortestName = 4;
// A new male character's preview starts with the next style in place of this one; moving the style bar ends it.
constexpr int kMaleLookalikeStyle = 13;

constexpr int kMsgForbiddenName = 20;
constexpr int kMsgNameTooShort = 21;
constexpr int kMsgPlainLettersOnly = 190;
constexpr int kMsgEdgeSpace = 199;
constexpr int kMsgNameTooLong = 531;
constexpr int kMsgTurnLeft = 2174;
constexpr int kMsgTurnRight = 2175;
constexpr int kMsgTitle = 2368;

// The messages about all that is wrong with it.
std::vector<int> FaultsOfName(std::string_view name)
{
    // A short name gets this one message and is not examined further.
    if (name.size() < kShortestName)
        return {kMsgNameTooShort};
    // From here the faults add up: a name with a forbidden word and a space at its end yields both
    // messages, in this order.
    std::vector<int> faults;
    if (!ForbiddenWords().IsClean(name) || HasControlCharacter(name))
        faults.push_back(kMsgForbiddenName);
    // Other services accept letters beyond ASCII.
    if (IsService(ServiceType::America) && !IsAsciiText(name))
        faults.push_back(kMsgPlainLettersOnly);
    if (HasEdgeSpace(name))
        faults.push_back(kMsgEdgeSpace);
    return faults;
}

// Case does not matter. The tag counts at offsets 0 to 2: "xx[GM]" is caught at 2, while "abc[GM]"
// has it at 3 and passes. When the tag is absent, find gives npos, the largest value, which fails
// the comparison.
bool PosesAsStaff(std::string_view name)
{
    const std::string lower = ToLower(name);
    return lower.find("tamsery") != lower.npos || lower.find("[gm") <= 2;
}

} // namespace

// Fills the record first, then copies its look to the preview, and creates the bars last, because
// they take their positions from the record. The slot must have been chosen before the window
// opens.
void UIMakeCharWnd::OnCreate(int, int)
{
    const auto params = SendToLogin(LoginMsg::GetMakeCharParams).Record<MakeCharParams>();
    m_character = {.slot = Login().chosen.slot,
                   .look = {.sex = Session().GetSex()},
                   .level = 1,
                   .hp = 100,
                   .maxHp = 100,
                   .sp = 100,
                   .maxSp = 100,
                   .skillPoint = 1};
    m_character.look.headStyle = params[kStyleParam];
    m_character.look.headPalette = params[kColourParam];
    // A stat is one byte of the record, the low byte of its word.
    std::transform(params.begin(), params.begin() + kStatCount, m_character.stats.begin(),
                   [](int word) { return word & 0xFF; });
    // Copied after the head is set, so that the two looks differ by nothing but the step below.
    m_preview = m_character.look;
    // A male with style 13 is shown with 14, while the record keeps 13 and the bar stands at 12.
    // Slide later gives both looks the same style.
    if (m_preview.sex == kMale && m_preview.headStyle == kMaleLookalikeStyle)
        ++m_preview.headStyle;

    // The edit admits as many characters as the limit at which Confirm refuses a name, so a
    // completely filled edit is still turned down there.
    m_name = AddChild<UIBitmapEditCtrl>({40, 142}, EditStyle{.maxLength = CHARACTER_INFO::kNameSize});
    m_name->SetBitmap("login_interface\\name-edit.bmp");
    m_name->SetId(ButtonId::Ok);
    m_enterButton = ButtonId::Ok;
    WindowMgr().SetFocusEdit(m_name);
    CreateControls();
}

void UIMakeCharWnd::CreateControls()
{
    const int buttonTop = Height() - PictureSize("btn_ok.bmp").height - 5;
    // The ids run against the pictures: the left arrow sends Right, which adds 1 to the direction,
    // and the right arrow sends Left, which takes 1 away.
    AddButtons({{"btn_ok", ButtonId::Ok, {57, buttonTop}},
                {"btn_cancel", ButtonId::Cancel, {104, buttonTop}},
                {"scroll1left", ButtonId::Right, {20, 80}, GetMsgString(kMsgTurnLeft), 0, kOnePicture},
                {"scroll1right", ButtonId::Left, {110, 80}, GetMsgString(kMsgTurnRight), 0, kOnePicture}});
    m_styleBar = AddSlider(190);
    m_colourBar = AddSlider(230);
    ResetScrollRanges();
    // Styles count from 1 and positions from 0: style 5 puts the bar at 4. Style 0 would give -1
    // and is held at 0. This sets just the bar; the record is untouched until Slide runs.
    m_styleBar->SetPos(std::max(m_character.look.headStyle - 1, 0));
    m_colourBar->SetPos(std::max(m_character.look.headPalette, 0));
}

void UIMakeCharWnd::ResetScrollRanges()
{
    // The first number is the last position: 22 for 23 styles, since Slide adds 1 to get the
    // style.
    m_styleBar->SetRange(kHairStyles - 1, 1, kHairStyles);
    m_colourBar->SetRange(kHairColours - 1, 1, kHairColours);
}

UIScrollBar* UIMakeCharWnd::AddSlider(int y)
{
    // The window takes over the bar, so the pointer returned and kept in the members does not own
    // it.
    UIScrollBar* bar = AddChild(std::make_unique<UIScrollBar>());
    bar->CreateBar({10, y}, Orientation::Horizontal, 130);
    return bar;
}

// Moves a bar and answers with the steps really taken. With the style bar at 21, five steps give
// 26, held at 22: the style becomes 23 and the answer is 1. At the end of the range it is 0.
int UIMakeCharWnd::Slide(UIScrollBar& bar, int steps)
{
    const int before = bar.GetPos();
    // Added in 64 bits, so that a huge step count cannot overflow before it is brought back into
    // range.
    bar.SetPos(std::clamp(Saturate(int64_t{before} + steps), 0, bar.GetRange()));
    bar.Invalidate();
    // Each bar sets its own choice only: a style or colour given outside the bars' ranges stays until its bar moves.
    if (&bar == m_styleBar)
        m_preview.headStyle = m_character.look.headStyle = bar.GetPos() + 1;
    else
        m_preview.headPalette = m_character.look.headPalette = bar.GetPos();
    return bar.GetPos() - before;
}

void UIMakeCharWnd::OnDraw()
{
    DrawPicture({0, kTitleBarHeight}, "login_interface\\win_make2.bmp");
    DrawTitleBar(GetMsgString(kMsgTitle), false);
    DrawButtonBar(2);
    // Draws the preview and not the record, which is why a new male may show another style than
    // the one stored.
    DrawCharacter(*this, {70, 123}, m_preview, m_direction);
}

MsgArg UIMakeCharWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Null for a sender that is no scroll bar, and its messages then go to the base class.
    auto* bar = dynamic_cast<UIScrollBar*>(sender);
    if (bar && msg == WindowMsg::ScrollColumns)
        return Slide(*bar, args[0].Int());
    // A page moves one step here, just as a single column does.
    if (bar && (msg == WindowMsg::PageLeft || msg == WindowMsg::PageRight))
        return Slide(*bar, msg == WindowMsg::PageLeft ? -1 : 1);
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIMakeCharWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        Confirm();
    } else if (id == ButtonId::Cancel) {
        Close();
        SendToLogin(LoginMsg::Command, LoginCommand::BackToChars);
    } else if (id == ButtonId::Left || id == ButtonId::Right) {
        // The step can leave the range at either end, -1 or 8, and Wrap brings it back among the
        // eight directions.
        m_direction = Wrap(m_direction + (id == ButtonId::Left ? -1 : 1), kDirections);
        Invalidate();
    }
}

// A faulty name keeps the window open with its text; one that is too long empties the edit. Only a
// name that passes all the checks is sent on and closes the window.
void UIMakeCharWnd::Confirm()
{
    // Stored before it is checked, so RememberChoices hands over a faulty name as well.
    m_character.name = m_name->GetText();
    if (const std::vector<int> faults = FaultsOfName(m_character.name); !faults.empty()) {
        for (int message : faults)
            TellMessage(message);
        RememberChoices();
    } else if (m_character.name.size() >= CHARACTER_INFO::kNameSize) {
        TellMessage(kMsgNameTooLong);
        m_name->SetText({});
    } else {
        Login().chosen = m_character; // also when the name is refused below, in silence
        if (PosesAsStaff(m_character.name))
            return;
        // Carries no arguments, so the record must already be in Login().chosen.
        SendToLogin(LoginMsg::ConfirmMakeChar);
        Close();
        RememberChoices();
    }
}

// Hands over the name and, in the layout that OnCreate reads, the stats and the hair. The values
// come from the record: a male previewed with style 14 is remembered with 13.
void UIMakeCharWnd::RememberChoices()
{
    MakeCharParams params{};
    std::ranges::copy(m_character.stats, params.begin());
    params[kColourParam] = m_character.look.headPalette;
    params[kStyleParam] = m_character.look.headStyle;
    SendToLogin(LoginMsg::SetNewCharName, m_character.name);
    // The parameters are a local, so this address is good only until the function returns.
    SendToLogin(LoginMsg::SetMakeCharParams, &params);
}
