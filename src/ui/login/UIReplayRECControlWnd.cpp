// The replay recording bar.
#include "ui/login/UIReplayRECControlWnd.h"

#include "base/Clock.h"
#include "gamemode/GameMsg.h"
#include "replay/CReplayFileList.h"
#include "replay/CReplayMgr.h"
#include "script/Messages.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIReplayControls.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Ids that OnCommand tells apart. kRecord and kNamedStart wear the same picture, but the first may
// lead to the name line while the second starts with the name typed there.
constexpr ButtonId kRecord{383};
constexpr ButtonId kStop{384};
constexpr ButtonId kNamedStart{385};
constexpr ButtonId kOptions{386};
constexpr ButtonId kBack{387};
constexpr ButtonId kClose{388};

constexpr int kBarHeight = 34;
constexpr int kWidth = 194;
constexpr int kOptionsHeight = 200;
constexpr Point kPicturePlace{6, 5};
// The places are shared between faces: record and stop take turns at the first, and close, back
// and the named start at the third. A face may therefore put just one button on each.
constexpr Point kFirstButton{110, 5};
constexpr Point kSecondButton{136, 5};
constexpr Point kThirdButton{162, 5};
constexpr Point kTimePlace{32, 12};
// Wide enough for a thousand hours and more, which the three digits of the format do not cover.
constexpr Size kTimeSize{76, 12};
constexpr uint32_t kTimeUpdateMs = 200;
// 1000 / 250 makes four steps a second, one for each picture that AnimateRecIcon turns through.
// Changing the step or the number of pictures means changing both.
constexpr uint32_t kPictureStepMs = 250;
constexpr size_t kLongestFileName = 80;

constexpr int kMsgCaption = 1971;
constexpr int kMsgNameMissing = 1972;
constexpr int kMsgOptionsHeading = 1973;
constexpr int kMsgFileHeading = 1974;
constexpr int kMsgRecordTip = 1977;
constexpr int kMsgStopTip = 1978;
constexpr int kMsgNamedStartTip = 1979;
constexpr int kMsgOptionsTip = 1980;
constexpr int kMsgBackTip = 1981;
constexpr int kMsgCloseTip = 1982;

// OnOptionBox loops from kBasicInfo + 1 to the end and from 0 up to kAll, so "Basicinfo" must stay
// the first option and "ALL" the last.
constexpr int kBasicInfo = static_cast<int>(ReplayOption::BasicInfo);
constexpr int kAll = static_cast<int>(ReplayOption::All);
constexpr int kGuild = static_cast<int>(ReplayOption::Guild);

struct OptionRow {
    std::string_view label;
    Point at; // on the options face; the guild box is never shown
};
// The index is the option's number and is shared with m_options and m_optionBoxes, so rows may not
// be reordered alone. The guild box lies off screen yet still follows "Basicinfo" and "ALL", and
// its value is handed on with the others.
constexpr OptionRow kOptionRows[UIReplayRECControlWnd::kOptionCount] = {
    {"Basicinfo", {17, 63}}, {"Equip", {17, 81}},      {"Item", {17, 99}},
    {"Skill", {17, 117}},    {"Guild", kOffScreen},    {"Party", {104, 81}},
    {"Chatting", {104, 99}}, {"Shortcut", {104, 117}}, {"ALL", {104, 63}},
};
constexpr Point kNamedBoxPlace{17, 160};
constexpr Point kRepeatBoxPlace{17, 178};

std::string RecordingPicture(int number)
{
    return fmt::format("replay_interface\\replay_recrun_{}.bmp", number);
}

// Gives the button no place; ApplyMode moves it in when a face needs it.
template <class Button> Button* MakeRecButton(UIWindow& parent, std::string_view name, ButtonId id, int tooltip)
{
    return MakeButton<Button>(parent,
                              {.picture = name, .id = id, .tooltip = GetMsgString(tooltip), .endings = kReplayAB});
}

} // namespace

// Creates the controls of all four faces at once, out of sight, and lets ApplyMode bring in those
// of m_face. The constructor may have set that to Recording, so a bar can open in the middle of a
// recording. ApplyMode uses the control pointers unchecked, hence it comes after all of them are
// made.
void UIReplayRECControlWnd::OnCreate(int, int)
{
    m_record = MakeRecButton<UIReplayButton>(*this, "replay_interface\\btn_start_", kRecord, kMsgRecordTip);
    m_stop = MakeRecButton<UIReplayButton>(*this, "replay_interface\\btn_stop_", kStop, kMsgStopTip);
    m_namedStart = MakeRecButton<UIBitmapButton>(*this, "replay_interface\\btn_start_", kNamedStart, kMsgNamedStartTip);
    m_optionsButton = MakeRecButton<UIBitmapButton>(*this, "replay_interface\\btn_save_", kOptions, kMsgOptionsTip);
    m_back = MakeRecButton<UIBitmapButton>(*this, "replay_interface\\btn_setup_", kBack, kMsgBackTip);
    m_close = MakeRecButton<UIBitmapButton>(*this, "replay_interface\\btn_close_", kClose, kMsgCloseTip);
    for (int picture = 0; picture < kRecordingPictures; ++picture)
        m_pictures[picture] = AddChild<UIStaticBitmap>(Rect::Of(kOffScreen, {}), RecordingPicture(picture + 1));

    m_time = AddChild<UIStaticText>(Rect::Of(kOffScreen, kTimeSize), "000:00:00");
    m_time->SetTextColor(kWhite);
    m_caption = AddChild<UIStaticText>(Rect::Of(kOffScreen, {80, 12}), GetMsgString(kMsgCaption));
    m_caption->SetTextColor(kWhite);

    const std::array<uint8_t, kReplayOptionCount>& kept = ReplayMgr().Info().options;
    // Takes over the first kOptionCount entries; the manager's array must hold at least that many,
    // as copy_n does not check.
    std::copy_n(kept.begin(), kOptionCount, m_options.begin());
    for (int option = 0; option < kOptionCount; ++option) {
        m_optionBoxes[option] = AddChild<UICheckBox>(Rect::Of(kOffScreen, {70, 12}), ButtonId::CheckBox,
                                                     m_options[option] != 0, kOptionRows[option].label);
    }
    m_namedBox = AddChild<UICheckBox>(Rect::Of(kOffScreen, {150, 12}), ButtonId::CheckBox,
                                      ReplayFileList().m_userDefinedName, "User Defined File Name");
    m_repeatBox = AddChild<UICheckBox>(Rect::Of(kOffScreen, {150, 12}), ButtonId::CheckBox,
                                       ReplayFileList().m_repeatedNameCheck, "Repeated File Check");
    m_fileName =
        AddChild<UIEditCtrl>(Rect::Of(kOffScreen, {151, 18}), EditStyle{.maxLength = static_cast<int>(kLongestFileName),
                                                                        .background = kEditGrey,
                                                                        .tooltip = GetMsgString(kMsgNameMissing)});
    m_fileName->SelectAll();
    m_cancelButton = kBack; // reached only from the name line, the one face that holds the keyboard
    ApplyMode();
    Invalidate();
}

// Reads the answer from where the pictures lie, so it needs no state of its own: 1 on the ready
// face, 5 on the options, 0 on the name line. This is why pictures are put away by moving them to
// exactly kOffScreen.
int UIReplayRECControlWnd::ShownPicture() const
{
    for (int picture = 0; picture < kRecordingPictures; ++picture) {
        if (m_pictures[picture]->Position() != kOffScreen)
            return picture + 1;
    }
    return 0;
}

// Every control that the face does not name goes out of sight.
void UIReplayRECControlWnd::ApplyMode()
{
    // Back to the low bar first; the options face alone makes it taller again further down.
    Resize({kWidth, kBarHeight});
    for (UIWindow* child : Children())
        child->Move(kOffScreen);
    // Return on the name line starts the recording; elsewhere the bar has no default button.
    m_enterButton = m_face == Face::FileName ? kNamedStart : ButtonId::None;
    switch (m_face) {
    case Face::Ready:
    case Face::Recording: {
        const bool isRecording = m_face == Face::Recording;
        // Starts the waiting time of UpdateRecTime anew, so the clock text first changes more than
        // 200 ms after the face appears.
        if (isRecording)
            m_lastTimeUpdate = Now();
        (isRecording ? m_stop : m_record)->Move(kFirstButton);
        m_optionsButton->Move(kSecondButton);
        // Options and close are greyed during a recording, which leaves stop as the one working
        // button. The same line enables them again on the ready face.
        m_optionsButton->SetEnabled(!isRecording);
        m_close->Move(kThirdButton);
        m_close->SetEnabled(!isRecording);
        m_time->Move(kTimePlace);
        m_pictures[0]->Move(kPicturePlace);
        break;
    }
    case Face::Options:
        Resize({kWidth, kOptionsHeight});
        // The fifth picture belongs to this face and is left out of the turning ones, which are
        // the first four.
        m_pictures[4]->Move(kPicturePlace);
        m_back->Move(kThirdButton);
        m_caption->Move({42, 12});
        for (int option = 0; option < kOptionCount; ++option)
            m_optionBoxes[option]->Move(kOptionRows[option].at);
        m_namedBox->Move(kNamedBoxPlace);
        m_repeatBox->Move(kRepeatBoxPlace);
        break;
    case Face::FileName:
        m_namedStart->Move(kThirdButton);
        m_fileName->Move({7, 8});
        // This face takes the keyboard, so whoever leaves it has to give it back: StartNamed and
        // the back command both set the focus to null.
        WindowMgr().SetFocusEdit(m_fileName);
        break;
    }
    SendMsg(nullptr, WindowMsg::Refresh);
}

void UIReplayRECControlWnd::SetFace(Face face)
{
    m_face = face;
    ApplyMode();
}

// Four outlines, each a pixel further in, make the border of the bar. They use kBarHeight and not
// the window's height, because on the options face the window goes on below the bar with its own
// boxes.
void UIReplayRECControlWnd::OnDraw()
{
    const int width = Width();
    ClearDC();
    DrawFilledRoundBox({0, 0, width, kBarHeight}, Bgr(0xF5B899));
    DrawRoundBox({0, 0, width, kBarHeight}, Bgr(0x945A63));
    DrawRoundBox({1, 1, width - 2, kBarHeight - 2}, Bgr(0xF7C6AD));
    DrawRoundBox({2, 2, width - 4, kBarHeight - 4}, kWhite);
    DrawRoundBox({3, 3, width - 6, kBarHeight - 6}, Bgr(0xAD7B84));
    if (m_face != Face::Options)
        return;
    DrawFilledRoundBox({0, kBarHeight, width, Height() - kBarHeight}, Bgr(0xDEDEDE));
    DrawFilledRoundBox({4, 38, width - 8, 95}, kWhite);
    DrawFilledRoundBox({4, 138, width - 8, 57}, kWhite);
    const TextStyle heading{.colour = Bgr(0x7F3C00), .height = 12};
    TextOutOutline({10, 42}, GetMsgString(kMsgOptionsHeading), heading);
    TextOutOutline({10, 142}, GetMsgString(kMsgFileHeading), heading);
}

// Picks the picture from the clock alone: at 12,620 ms the rest is 620, and 620 / 250 gives index
// 2, the third picture. It moves pictures without looking at m_face, so UpdateRecordTime is meant
// for a bar that is recording.
void UIReplayRECControlWnd::AnimateRecIcon()
{
    const int shown = static_cast<int>(Now() % 1000 / kPictureStepMs);
    for (int picture = 0; picture < kRecordingPictures - 1; ++picture)
        m_pictures[picture]->Move(picture == shown ? kPicturePlace : kOffScreen);
    InvalidateAll();
}

void UIReplayRECControlWnd::UpdateRecTime()
{
    // The icon turns on every call; the time below is written again only after more than
    // kTimeUpdateMs.
    AnimateRecIcon();
    if (ElapsedSince(m_lastTimeUpdate) <= kTimeUpdateMs)
        return;
    // Counted from the recording's start each time rather than added up, so skipped updates lose
    // nothing and a new bar shows the right time at once. 3,725 seconds become 001:02:05.
    const uint32_t seconds = ElapsedSince(ReplayMgr().RecordingStart()) / 1000;
    m_time->SetTextWithEllipsis(fmt::format("{:03}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    Invalidate();
    InvalidateAll();
    m_lastTimeUpdate = Now();
}

// A typed name goes to the file list, which keeps it only while its user-defined name flag is set.
void UIReplayRECControlWnd::StartNamed()
{
    // An empty name leaves everything as it is, so the player can type one and try again.
    const std::string name = m_fileName->GetText();
    if (name.empty())
        return TellPlayer(GetMsgString(kMsgNameMissing));
    // The path must be set before ReplayRecord is sent, as the recording starts under it. The name
    // was copied above, so clearing the edit line does not touch it.
    ReplayFileList().SetPath(name);
    WindowMgr().SetFocusEdit(nullptr);
    m_fileName->SetText("");
    SendToGame(GameMsg::ReplayRecord);
    if (ReplayMgr().State() != kReplayIdle)
        SetFace(Face::Recording);
}

void UIReplayRECControlWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (static_cast<int>(id)) {
    case static_cast<int>(kRecord):
        if (ReplayFileList().m_userDefinedName)
            return SetFace(Face::FileName);
        // The face already says Recording while the message is handled, and the controls are laid
        // out once afterwards, when the outcome is known.
        m_face = Face::Recording;
        SendToGame(GameMsg::ReplayRecord);
        // A recording that could not start leaves the bar ready, so that it never shows one that is not running.
        if (ReplayMgr().State() == kReplayIdle)
            m_face = Face::Ready;
        return ApplyMode();
    case static_cast<int>(kStop):
        // Unlike the start, the bar turns ready before the message goes out and does not wait for
        // its outcome.
        SetFace(Face::Ready);
        SendToGame(GameMsg::ReplayStop);
        return;
    case static_cast<int>(kNamedStart):
        return StartNamed();
    case static_cast<int>(kOptions):
        return SetFace(Face::Options);
    case static_cast<int>(kBack):
        // Esc on the name line: the half-typed name goes with the keyboard.
        if (m_face == Face::FileName) {
            WindowMgr().SetFocusEdit(nullptr);
            m_fileName->SetText("");
        }
        return SetFace(Face::Ready);
    case static_cast<int>(kClose):
        m_face = Face::Ready;
        // Deletes this very window by its id, so no member may be used after this line.
        WindowMgr().DeleteWindow(WindowId::ReplayRecControl);
        return;
    default:
        return;
    }
}

// All boxes share ButtonId::CheckBox, so the sender's address tells them apart. The two file boxes
// write straight to the file list and then show what it holds; the others go through the option
// rules.
void UIReplayRECControlWnd::OnCheckBox(const UIWindow* box, bool checked)
{
    if (box == m_namedBox) {
        ReplayFileList().m_userDefinedName = checked;
        m_namedBox->SetCheck(ReplayFileList().m_userDefinedName);
        return;
    }
    if (box == m_repeatBox) {
        ReplayFileList().m_repeatedNameCheck = checked;
        m_repeatBox->SetCheck(ReplayFileList().m_repeatedNameCheck);
        return;
    }
    const auto found = std::ranges::find(m_optionBoxes, box);
    if (found == m_optionBoxes.end())
        return;
    OnOptionBox(static_cast<int>(found - m_optionBoxes.begin()), checked);
    // Comes after the cascade. Boxes changed on the way pass through here too, but the outermost
    // call is the last and hands over the settled set.
    ReplayMgr().SetInfoBlock(m_options);
}

// Each change of a box through SetCheckNotify comes back here, so the rules apply in cascade: "Basicinfo" is on
// whenever another option is, and "ALL" only together with the eight others.
void UIReplayRECControlWnd::OnOptionBox(int option, bool checked)
{
    if (option == kAll) {
        if (checked) {
            // "Basicinfo" is ticked first, so the boxes after it find it on and start no cascade
            // of their own. Unticking "ALL" itself has no branch: the other boxes keep their
            // state.
            for (int other = 0; other < kAll; ++other) {
                m_options[other] = 1;
                m_optionBoxes[other]->SetCheckNotify(true);
            }
        }
    } else if (option == kBasicInfo) {
        if (!checked) {
            // Clears "ALL" along with the rest. If an earlier box in the loop already turns it off
            // through the last branch, that ends there, as unticking "ALL" changes no other box.
            for (int other = kBasicInfo + 1; other < kOptionCount; ++other) {
                m_options[other] = 0;
                m_optionBoxes[other]->SetCheckNotify(false);
            }
        }
    } else if (checked && !m_optionBoxes[kBasicInfo]->IsChecked()) {
        m_optionBoxes[kBasicInfo]->SetCheckNotify(true);
        m_options[kBasicInfo] = 1;
    } else if (!checked && m_optionBoxes[kAll]->IsChecked()) {
        // Unticking "Skill" while "ALL" is on takes "ALL" off and leaves the others ticked. The
        // reverse is not done: ticking the eight one by one does not tick "ALL".
        m_optionBoxes[kAll]->SetCheckNotify(false);
        m_options[kAll] = 0;
    }
    // Common to every branch, so a box that sets off no cascade is recorded as well.
    m_options[option] = checked;
}

MsgArg UIReplayRECControlWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        // Box clicks are caught here because OnCommand is not told the sender, which OnCheckBox
        // needs. Other commands go on to the base class.
        if (args[0].As<ButtonId>() != ButtonId::CheckBox)
            break;
        OnCheckBox(sender, args[1].Int() != 0);
        return {};
    case WindowMsg::Refresh:
        Invalidate();
        InvalidateAll();
        return {};
    case WindowMsg::RememberPosition:
        ReplayMgr().m_controlWindowPos = Position();
        return {};
    case WindowMsg::UpdateRecordTime:
        UpdateRecTime();
        return {};
    // Answered without passing it on: the face comes from the constructor, and the boxes are
    // filled from the manager and the file list in OnCreate.
    case WindowMsg::RestoreState:
        return {};
    default:
        break;
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}
