// The recruiting window of the player's own call, and its job list.
#include "ui/party/UISeekPartyWnd.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/CPartyBookingData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Shows the player's posted call with a moving picture and a running clock, and offers a second
// window for changing its jobs. The two share Booking().recruitedJobs, a map from job code to
// whether it is wanted. SetRecruitJobs fills it, RebuildJobBoxes makes a box per entry in the
// map's order, and SendJobs writes the ticks back in that same order before it tells the server.
// The boxes must therefore be rebuilt whenever the codes in the map change.
constexpr int kMsgRecruiting = 1754;
constexpr int kMsgKeepOneJob = 1767;
constexpr uint16_t kWithdrawPacket = 0x0806;
constexpr uint16_t kChangeJobsPacket = 0x0808;
constexpr int kMinimizedHeight = 44;
constexpr int kTitleInset = 16;

// The last frame of each picture type, and the word of its file names.
struct PictureType {
    // Inclusive: a 5 stands for the six frames 0 to 5.
    int lastFrame;
    std::string_view word;
};
// The index is the picture type, which also appears as a number in the file names.
constexpr PictureType kPictures[UISeekPartyWnd::kPictureTypes] = {
    {5, "wave"}, {5, "wave"}, {17, "march"}, {11, "march"}, {11, "cheer"},
};

constexpr ButtonId kRewrite = ButtonId::Rewrite;

CPartyBookingData& Booking()
{
    return Session().PartyBooking();
}

UIStaticText* AddTitle(UIWindow& window)
{
    auto* title = window.AddChild<UIStaticText>({kTitleInset, 2, window.Width() - 2 * kTitleInset, 15});
    title->m_hasShadow = true;
    return title;
}

// Both windows have a plain body between the title bar and one row of buttons.
void DrawBookingBody(UIFrameWnd& window, bool withBody = true)
{
    constexpr int kBarHeight = 21;
    window.DrawTitleBar({}, true);
    if (withBody)
        window.FillRect({0, UIFrameWnd::kTitleBarHeight, window.Width(), window.Height() - 2 * kBarHeight + 4},
                        BodyColour());
}

} // namespace

// The clock starts from the age of the call, so a window opened later does not begin at zero.
UISeekPartyWnd::UISeekPartyWnd() : m_shownTime(Now() - Booking().registeredTick) {}

// Replaces the whole table. Codes such as {12, 7, -1, ...} leave 7 and 12, both wanted and in the
// map's ascending order; a repeated code is kept once.
void UISeekPartyWnd::SetRecruitJobs(std::span<const int16_t> codes)
{
    std::map<int16_t, bool>& jobs = Booking().recruitedJobs;
    jobs.clear();
    for (int16_t code : codes.first(std::min<size_t>(codes.size(), PARTY_BOOKING_RECORD::kJobCount))) {
        // The first negative code marks the end of the list, and what follows it is not read.
        if (code < 0)
            break;
        jobs.emplace(code, true);
    }
}

void UISeekPartyWnd::OnCreate(int width, int height)
{
    const int level = Booking().recruitedLevel;
    // The upper end of the range shown stops at the highest level.
    const int top = std::min(level + CPartyBookingData::kLevelSpan, CPartyBookingData::kHighestLevel);
    m_title = AddTitle(*this);
    m_title->SetTextWithEllipsis(fmt::format("{} - {}~{}", GetMsgString(kMsgRecruiting), level, top));
    MakeCloseBtn();
    MakeMiniBtn();
    m_cancel = AddButton({.picture = "btn_cancel", .id = ButtonId::Close, .at = {width - 46, height - 24}});
    m_rewrite = AddButton({.picture = "btn_rewrite", .id = kRewrite, .at = {width - 92, height - 24}});
    m_pictureType = RandBelow(kPictureTypes);
}

// The Closing branch of OnMsg clears this flag again.
void UISeekPartyWnd::OnOpened()
{
    Booking().postedWindowOpen = true;
}

// Uses the same offsets as OnCreate. It has to run after a resize, because the buttons are placed
// from the window's lower edge.
void UISeekPartyWnd::PlaceButtons()
{
    m_cancel->Move({Width() - 46, Height() - 24});
    m_rewrite->Move({Width() - 92, Height() - 24});
}

void UISeekPartyWnd::OnProcess()
{
    // Until a full period has passed there is nothing to redraw.
    if (Now() - m_lastStep <= m_framePeriod)
        return;
    const int lastFrame = kPictures[m_pictureType].lastFrame;
    m_pictureFrame = m_pictureFrame >= lastFrame ? 0 : m_pictureFrame + 1;
    // Clock and picture move together, one period per step.
    m_shownTime += m_framePeriod;
    m_lastStep = Now();
    Invalidate();
}

void UISeekPartyWnd::OnDraw()
{
    DrawBookingBody(*this);
    // The minimized window has no room for the picture but keeps its clock and buttons.
    if (!m_isMinimized) {
        const std::string picture = fmt::format("basic_interface\\seekparty\\type_0{0}\\seekparty_{1}_0{0}_{2}.bmp",
                                                m_pictureType, kPictures[m_pictureType].word, m_pictureFrame);
        DrawPicture({1, 18}, picture);
    }
    DrawButtonBar(2);
    // The clock is kept in milliseconds: 3725000 gives 3725 seconds, shown as 01:02:05.
    const uint32_t seconds = m_shownTime / 1000;
    TextOut({10, Height() - 20},
            fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60));
}

MsgArg UISeekPartyWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Closing)
        Booking().postedWindowOpen = false;
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISeekPartyWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (id) {
    case ButtonId::Close: // the window stays until the server has withdrawn the call
        SendPacket(Packet(kWithdrawPacket));
        WindowMgr().DeleteWindow(WindowId::JobList);
        break;
    case ButtonId::Minimize:
        ToggleMinimized();
        break;
    case kRewrite:
        // OnCreate of the list makes no boxes, so they are made here, once the window exists.
        if (auto* jobs = WindowMgr().MakeWindow<UIJobListWnd>(WindowId::JobList))
            jobs->RebuildJobBoxes();
        break;
    default:
        break;
    }
}

void UISeekPartyWnd::ToggleMinimized()
{
    if (m_isMinimized) {
        Resize({Width(), m_fullHeight});
    } else {
        // Noted before the resize, as the height to return to would be lost after it.
        m_fullHeight = Height();
        Resize({Width(), kMinimizedHeight});
    }
    m_isMinimized = !m_isMinimized;
    PlaceButtons();
    Invalidate();
}

void UIJobListWnd::OnCreate(int width, int height)
{
    AddTitle(*this)->SetText("Job List"); // whole, clipped by its label
    MakeCloseBtn();
    AddButton({.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 92, height - 24}});
}

void UIJobListWnd::RebuildJobBoxes()
{
    for (UICheckBox*& box : m_boxes) {
        // Old boxes are deleted and their places emptied, so places beyond the last job stay null,
        // and SendJobs stops at the first of those.
        if (box)
            DeleteChild(box);
        box = nullptr;
    }
    size_t slot = 0;
    // The map runs in ascending order of code, so box n belongs to its n-th entry. Nothing but
    // this order links a box to its job.
    for (const auto& [code, wanted] : Booking().recruitedJobs) {
        if (slot == m_boxes.size())
            break;
        auto* box = AddChild<UICheckBox>({10, 25 + 25 * static_cast<int>(slot), 120, 15}, ButtonId::CheckBox, false,
                                         BookingJobName(code));
        box->SetBitmapsAndText("basic_interface\\grp_online.bmp", "basic_interface\\grp_offline.bmp",
                               BookingJobName(code));
        box->Resize({120, 15});
        box->SetCheckNotify(wanted);
        m_boxes[slot++] = box;
    }
    Invalidate();
}

void UIJobListWnd::OnDraw()
{
    DrawBookingBody(*this);
    DrawButtonBar(2);
}

void UIJobListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        SendJobs();
    else if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::JobList);
}

// The table takes the boxes as they stand, even when nothing is sent because none is ticked.
void UIJobListWnd::SendJobs()
{
    std::array<int16_t, PARTY_BOOKING_RECORD::kJobCount> codes;
    codes.fill(-1);
    bool isAnyChecked = false;
    size_t slot = 0;
    for (auto& [code, isSelected] : Booking().recruitedJobs) {
        // Pairs entries with boxes by position and stops where the boxes end, leaving any further
        // entries as they were.
        if (slot == m_boxes.size() || !m_boxes[slot])
            break;
        isSelected = m_boxes[slot]->IsChecked();
        // An unticked job leaves -1 in its own place: with 7 and 30 ticked and 12 between them
        // not, the codes begin 7, -1, 30.
        if (isSelected)
            codes[slot] = code;
        isAnyChecked = isAnyChecked || isSelected;
        ++slot;
    }
    // A call must keep at least one job; the list stays open so that the player can tick one.
    if (!isAnyChecked) {
        TellPlayer(GetMsgString(kMsgKeepOneJob));
        return;
    }
    Packet packet(kChangeJobsPacket);
    for (int16_t code : codes)
        packet.U16(code);
    SendPacket(packet);
    WindowMgr().DeleteWindow(WindowId::JobList);
}
