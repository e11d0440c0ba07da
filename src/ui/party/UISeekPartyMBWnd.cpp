// The form that posts the player's call for party members.
#include "ui/party/UISeekPartyMBWnd.h"

#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Gathers a level, a map and up to six jobs, and posts them to the server in one packet. The boxes
// of all job groups are made at the start and share the same places; choosing a group just changes
// which of them are shown and enabled. Ticks in a hidden group therefore stay and count when the
// call is posted. Posting checks the jobs first and then the level, and a failed check ends it
// with nothing sent.
constexpr int kMsgTitle = 1688;
constexpr int kMsgLevelHint = 1949;
constexpr int kMsgNoJob = 1768;
constexpr int kMsgTooManyJobs = 1769;
constexpr int kMsgLevelRange = 2601;
constexpr uint16_t kRegisterPacket = 0x0365;
constexpr int kRowsPerColumn = 8;

// Left, top, right and bottom, the right and bottom edges left out.
constexpr int kJobPanel[] = {50, 95, 310, 293};
constexpr Bgr kJobPanelInside{0xF0F0F0};

} // namespace

void UISeekPartyMBWnd::OnCreate(int width, int height)
{
    auto* title = AddChild<UIStaticText>({16, 2, width - 32, 15}, GetMsgString(kMsgTitle));
    title->m_hasShadow = true;
    MakeCloseBtn();
    MakeMiniBtn();
    m_fields.level = AddBookingLevelEdit(*this, GetMsgString(kMsgLevelHint));
    AddButtons({{.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 93, height - 24}},
                {.picture = "btn_cancel", .id = ButtonId::Cancel, .at = {width - 46, height - 24}}});
    MakeJobCheckBoxes();
    m_enterButton = ButtonId::Ok; // Return in the level posts the call rather than emptying the line

    // Added from the bottom up, so that each list opens over the fields below it.
    const ComboStyle style{.listHeight = BookingFields::kComboListHeight};
    m_jobGroup = AddChild<UIComboBoxDefWnd>({50, 68, 150, 18}, style);
    m_fields.region = AddChild<UIComboBoxDefWnd>({50, 43, 100, 18}, style);
    m_fields.map = AddChild<UIComboBoxDefWnd>({155, 43, 190, 18}, style);
    FillJobGroupCombo();
    constexpr int kFirstRegion = 2; // past "anywhere"
    m_fields.maps = BookingMapList::Read(kFirstRegion);
    m_fields.FillRegions();
}

void UISeekPartyMBWnd::FillJobGroupCombo()
{
    for (const BookingJobGroup& group : kBookingJobGroups)
        m_jobGroup->AddItem(GetMsgString(group.nameMessage));
    m_jobGroup->SelectItem(0);
}

void UISeekPartyMBWnd::MakeJobCheckBoxes()
{
    for (size_t group = 0; group < m_jobBoxes.size(); ++group) {
        const BookingJobGroup& jobs = kBookingJobGroups[group];
        for (int j = 0; j < jobs.count; ++j) {
            const auto code = static_cast<int16_t>(jobs.first + j);
            // Eight boxes fill the left column and the rest go to the right: j = 7 stands at (54,
            // 274), j = 8 at (180, 99). More than sixteen jobs in a group would run out of the
            // panel.
            const Point at = j < kRowsPerColumn ? Point{54, 99 + 25 * j} : Point{180, 99 + 25 * (j - kRowsPerColumn)};
            auto* box = AddChild<UICheckBox>({at.x, at.y}, ButtonId::CheckBox, false, BookingJobName(code));
            box->Resize({110, 12});
            // Boxes start hidden and disabled because the first SelectJobGroup hides nothing.
            box->SetShow(false);
            box->m_isDisabled = true;
            m_jobBoxes[group].emplace(code, box);
        }
    }
    SelectJobGroup(0);
}

void UISeekPartyMBWnd::SelectJobGroup(int index)
{
    // Choosing the current group again changes nothing, and an index outside the groups is dropped
    // before it can reach m_jobBoxes.
    if (index == m_currentGroup || index < 0 || index >= kGroupCount)
        return;
    // Still -1 on the first call, when the boxes are hidden from their making. Later calls hide
    // every group and then show the one chosen, leaving the ticks untouched.
    if (m_currentGroup >= 0) {
        for (auto& group : m_jobBoxes) {
            for (auto& [code, box] : group) {
                box->SetShow(false);
                box->m_isDisabled = true;
            }
        }
    }
    for (auto& [code, box] : m_jobBoxes[static_cast<size_t>(index)]) {
        box->SetShow(true);
        box->m_isDisabled = false;
    }
    m_currentGroup = index;
    Invalidate();
}

void UISeekPartyMBWnd::OnDraw()
{
    DrawTitleBar({}, true);
    if (IsCollapsed())
        return;
    FillRect({0, kTitleBarHeight, Width(), Height() - 38}, BodyColour());
    const auto [left, top, right, bottom] = kJobPanel;
    // The black rectangle is painted whole and the lighter one a pixel smaller on each side, which
    // leaves a black frame one pixel wide.
    ClearDCRect(kBlack, left, top, right, bottom);
    ClearDCRect(kJobPanelInside, left + 1, top + 1, right - 1, bottom - 1);
    DrawBookingLabels(*this);
    DrawButtonBar(2);
}

MsgArg UISeekPartyMBWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // Picking a group swaps the boxes at once; region and map are just noted in m_fields until
    // Register reads them.
    if (msg == WindowMsg::ComboSelected && sender) {
        if (sender == m_fields.region)
            m_fields.FillMapCombo(args[0].Int());
        else if (sender == m_fields.map)
            m_fields.mapIndex = args[0].Int();
        else if (sender == m_jobGroup)
            SelectJobGroup(args[0].Int());
        Invalidate();
        return {};
    }
    if (msg == WindowMsg::ApplyLayout) {
        // The saved place and the saved size.
        if (const WNDINFO* record = AdoptLayout(args[0])) {
            Resize(record->rect.Extent());
            Move(record->rect.Origin());
        }
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISeekPartyMBWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    switch (id) {
    case ButtonId::Ok:
        Register();
        break;
    case ButtonId::Cancel:
    case ButtonId::Close:
        WindowMgr().DeleteWindow(WindowId::SeekPartyForm);
        // A job list that is still open goes together with the form.
        WindowMgr().DeleteWindow(WindowId::JobList);
        break;
    case ButtonId::Minimize:
        ToggleCollapsed();
        break;
    default:
        break;
    }
}

void UISeekPartyMBWnd::Register()
{
    // Overwritten before the checks, so RequestedJobs also reflects an attempt that was refused.
    m_jobs.fill(-1);
    int ticked = 0;
    for (const auto& group : m_jobBoxes) {
        // An empty group ends the walk, so groups that have jobs must come before any without.
        if (group.empty())
            break;
        for (const auto& [code, box] : group) {
            if (!box->IsChecked())
                continue;
            // Counting goes on past the six places so that the message can give the true number:
            // with eight ticked, six are stored and ticked is 8.
            if (ticked < static_cast<int>(m_jobs.size()))
                m_jobs[static_cast<size_t>(ticked)] = code;
            ++ticked;
        }
    }
    if (ticked == 0)
        return TellPlayer(GetMsgString(kMsgNoJob));
    if (ticked > static_cast<int>(m_jobs.size()))
        return TellPlayer(FormatMsg(kMsgTooManyJobs, ticked));

    const std::optional<int> level = ReadBookingLevel(*m_fields.level);
    if (!level)
        return;
    // UISeekPartyWnd::OnCreate reads this back for the level range in its title.
    Session().PartyBooking().recruitedLevel = *level;
    // Unlike the search, a call needs a level of at least 1.
    if (*level < 1 || *level > CPartyBookingData::kHighestLevel)
        return TellPlayer(FormatMsg(kMsgLevelRange, CPartyBookingData::kHighestLevel));

    // This list starts one region later than the search window's, which has "anywhere" at 0.
    // Adding one makes the codes agree: the first region with map 3 gives 1 << 8 | 3 = 259 in
    // both.
    const int map = (m_fields.regionIndex + 1) << 8 | m_fields.mapIndex;
    if (WindowMgr().DeleteWindow(WindowId::SeekParty))
        return;
    Packet packet(kRegisterPacket);
    packet.U16(*level).U16(map);
    // All six places are written, the unused ones as -1, so the packet has the same length however
    // many jobs are ticked.
    for (int16_t job : m_jobs)
        packet.U16(job);
    SendPacket(packet);
}
