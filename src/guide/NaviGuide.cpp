// The guide as the rest of the client sees it: starting a guide or a search, the step list and the two targets, and the
// chat lines that tell each outcome.
#include "guide/CNaviMgr.h"

#include "base/Format.h"
#include "base/Text.h"
#include "script/Messages.h"
#include "world/CPathFinder.h"

#include <cstdlib>
#include <fmt/format.h>

namespace {

constexpr int kMsgResultLine = 2315;         // a format for the outcome's text
constexpr size_t kMostResultLineBytes = 249; // the line is written into 250 bytes
constexpr int kMsgUseLink = 2316;
constexpr int kMsgWarpTo = 2317;
constexpr int kMsgTalkTo = 2318;
constexpr int kMsgEscort = 2319;
constexpr int kMsgWalkOn = 2320;
constexpr int kNpcSearchValue = 10000; // what a step of an NPC weighs among the search marks
constexpr int kMostCell = 500;
constexpr int kArrivalRange = 7; // cells in x and in y
constexpr std::string_view kNoMessage = "NoMsg.";

// Pairs an outcome code of the guide with the number of its text in the message table.
struct ResultMessage {
    int code;
    int message;
};

// The texts of 9 and 10 are the other way round from their order.
constexpr ResultMessage kResultMessages[] = {
    {0, 2303},   {1, 2304},   {2, 2305},   {3, 2306},   {4, 2307},   {5, 2308},    {6, 2309},
    {7, 2310},   {8, 2311},   {9, 2313},   {10, 2312},  {11, 2314},  {-100, 2294}, {-99, 2295},
    {-98, 2296}, {-97, 2297}, {-96, 2298}, {-95, 2299}, {-94, 2300}, {-93, 2301},  {-92, 2302},
};

// Searches the table row by row: code 9 gives message 2313, -100 gives 2294. A code without a row
// gives the fixed text, so a caller has something to print for an unknown code too.
std::string ResultText(int code)
{
    for (const ResultMessage& row : kResultMessages)
        if (row.code == code)
            return GetMsgString(row.message);
    return std::string(kNoMessage);
}

// The part before the first '/', and the rest; none without a '/'.
std::optional<std::pair<std::string_view, std::string_view>> SplitAtSlash(std::string_view text)
{
    // Splits at the first slash alone: "1/0/1" gives "1" and "0/1", which a second call can split
    // again. Both parts are views into the caller's text and must not outlive it.
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return {};
    return std::pair{text.substr(0, slash), text.substr(slash + 1)};
}

// Keeps "no valid flag" apart from "false": an empty part or a number other than 0 and 1 gives no
// value.
std::optional<bool> ParseFlag(std::string_view text)
{
    if (text.empty())
        return {};
    const int value = ParseInt(text);
    if (value != 0 && value != 1)
        return {};
    return value == 1;
}

} // namespace

// Everything that can refuse the request comes before ResetRoute, so a refused one leaves the
// running guide as it was. Once the route has been reset, a failing ComputeRoute no longer brings
// the old guide back.
bool CNaviMgr::Navigate(const NaviRequest& request)
{
    // Kind 4 passes the first check and is turned away in the switch, after the map lookup; higher
    // kinds are refused at once. Neither is told to the player.
    constexpr int kNoTargetKind = 4;
    if (request.kind > kNoTargetKind || request.name.empty())
        return false;
    CNavi_Map* map = FindMapOrReal(request.name);
    if (!map)
        return false;

    NAVI_STEP target{.kind = request.kind, .text = map->NaviGetName()};
    switch (request.kind) {
    case navi_step::kCell:
    case navi_step::kMap:
        target.target = map;
        break;
    case navi_step::kNpc:
    case navi_step::kMonster: {
        // An NPC is found by the exact cell it stands on, a monster by its value, so x and y play
        // no part in finding a monster.
        CNavi_Object* object = request.kind == navi_step::kNpc ? map->FindNpcByPos({request.x, request.y})
                                                               : map->FindMobByValue(request.value);
        if (!object) {
            ShowResultMessage(navi_result::kUnknownObject, 1);
            return false;
        }
        target.text += ' ' + object->GetName();
        target.target = object;
        break;
    }
    case kNoTargetKind:
        return false;
    default: // a kind below 0 names no object: its guide is told as unreachable
        break;
    }

    // Has to come before the assignments below, since it clears both targets, the search text and
    // the options. It leaves m_quiet alone.
    ResetRoute(true);
    m_guideTarget = m_searchTarget = target;
    m_searchText = target.text;
    m_quiet = request.quiet != 0;
    SetOptions(request.flags);
    const int code = ComputeRoute(request.x, request.y);
    ShowResultMessage(code, 1);
    // A negative code is a failure: it has been told in the chat, and no window opens and no map
    // is marked for it. Zero and above go on.
    if (code < 0)
        return false;

    MarkWorldMap(true, true, true);
    m_guiding = 1;
    EnterGuiding();
    RecordNavigate(request);
    return true;
}

// An open window overrules a quiet request. Clearing m_quiet, and not just ignoring it here, lets
// FinishGuide and OnMapEnter show their windows later too.
void CNaviMgr::EnterGuiding()
{
    if (m_host->IsNaviWindowOpen())
        m_quiet = false;
    if (m_quiet)
        return;
    if (m_host->IsNaviWindowOpen())
        m_host->RefreshNaviWindow();
    else
        m_host->OpenNaviWindow();
}

void CNaviMgr::MarkWorldMap(bool target, bool steps, bool route)
{
    if (!m_host->IsWorldMapOpen())
        return;
    if (target)
        m_host->MarkWorldMapTarget();
    if (steps)
        m_host->MarkWorldMapSteps();
    if (route)
        m_host->MarkWorldMapRoute();
}

// Runs the search and takes its first step as the search target. Only kinds above kMonster + 1 are
// refused, and that happens before any state changes.
bool CNaviMgr::SetSearch(const NaviSearchRequest& request)
{
    if (request.kind > navi_step::kMonster + 1)
        return false;
    m_searchText = request.text;
    m_quiet = request.quiet != 0;
    m_searchKind = request.kind;
    ApplySearch();
    // With an empty step list this fails and m_searchTarget stays what it was.
    SelectStep(0);
    // ApplySearch has used the text by now; a window refreshed below finds it empty.
    m_searchText.clear();
    if (m_host->IsWorldMapOpen()) {
        m_host->MarkWorldMapSteps();
        m_host->MarkWorldMapTarget();
    }
    if (!m_quiet) {
        // The window has to be open before ShowNaviSearch, which in the client's host does nothing
        // without one.
        if (m_host->IsNaviWindowOpen())
            m_host->RefreshNaviWindow();
        else
            m_host->OpenNaviWindow();
        m_host->ShowNaviSearch();
    }
    return true;
}

void CNaviMgr::ApplySearch()
{
    if (SearchText(m_searchText, m_searchKind, m_steps) && m_host->IsNaviWindowOpen())
        m_host->FillNaviRouteList();
}

// Mode 1 writes to the chat, mode 2 shows a box, mode 0 does both; any other mode shows nothing.
void CNaviMgr::ShowResultMessage(int code, int mode)
{
    const std::string text = ResultText(code);
    if (mode == 0 || mode == 1) {
        // The cut is made after formatting, so the limit counts the words around the outcome as
        // well. The box below gets the uncut text.
        m_host->PrintChat(CutToBytes(FormatString(GetMsgString(kMsgResultLine), text), kMostResultLineBytes));
        // The hint for a leg follows only the code for a leg under way, and only if the route
        // still has an entry at its current leg.
        if (const CNavi_Link* leg = GetResultEntry(m_route.currentLeg); code == navi_result::kFollowingLeg && leg)
            TellHowToUseLeg(*leg);
    }
    if (mode == 0 || mode == 2)
        m_host->ShowBox(text);
}

// A link is used by its name; then the chat says where it leads, or that an escort takes over.
void CNaviMgr::TellHowToUseLeg(const CNavi_Link& leg)
{
    int then = 0;
    switch (leg.GetType()) {
    case navi_type::kWarp:
        then = kMsgWarpTo;
        break;
    case navi_type::kLinkPartyA:
    case navi_type::kLinkPartyB:
    case navi_type::kLinkPaid:
        then = kMsgTalkTo;
        break;
    case navi_type::kLinkEscort:
        then = kMsgEscort;
        break;
    default:
        // A type without a case of its own gets this one line and returns, so the lines below
        // always have a message number in then.
        m_host->PrintChat(GetMsgString(kMsgWalkOn));
        return;
    }
    m_host->PrintChat(FormatString(GetMsgString(kMsgUseLink), leg.GetName()));
    // The escort's text is printed as it is; the other two are formats that take the name of the
    // destination.
    m_host->PrintChat(then == kMsgEscort ? GetMsgString(then)
                                         : FormatString(GetMsgString(then), std::string(leg.GetDestinationName())));
}

// Puts targets, route, options and panel back to empty. The step list survives when clearSteps is
// false, as when a guide finishes. m_quiet and m_guiding are left to the callers.
void CNaviMgr::ResetRoute(bool clearSteps)
{
    if (clearSteps)
        m_steps.clear();
    m_guideTarget = m_searchTarget = NAVI_STEP::Reset();
    m_route = {};
    m_localPath->Clear();
    m_guideMode = 0;
    m_searchKind = 0;
    m_searchText.clear();
    m_options = {};
    m_panel = {};
}

// ResetRoute sets the guide mode to 0, so mode 1 must be set after it. A quiet guide returns first
// and stays at 0, and OnMapEnter then shows nothing.
void CNaviMgr::FinishGuide()
{
    ResetRoute(false);
    m_guiding = 0;
    if (m_quiet)
        return;
    m_guideMode = 1;
    if (m_host->IsNaviWindowOpen())
        m_host->RefreshNaviWindow();
}

void CNaviMgr::OnMapEnter()
{
    switch (m_guideMode) {
    case 1:
        BuildTargetPanel();
        m_host->OpenNaviWindow();
        break;
    case 2:
        // The route is judged anew on the map just entered and the outcome goes to the chat even
        // for a quiet guide; m_quiet holds back only the window.
        ShowResultMessage(EvaluateRoute(), 1);
        if (!m_quiet)
            m_host->OpenNaviWindow();
        break;
    default:
        break;
    }
}

void CNaviMgr::OnPlayerWalk(int x, int y)
{
    if (m_guideMode != 2)
        return;
    if (m_host->IsNaviWindowOpen())
        m_host->InvalidateNaviWindow();
    const Point target = m_search.targetCell;
    // Cells carry no map, so being near is not enough: the route must also be on its final
    // approach. With a target of 100, 100 a player at 107, 93 has arrived, one at 108, 100 has
    // not.
    if (m_route.finalApproach && std::abs(target.x - x) <= kArrivalRange && std::abs(target.y - y) <= kArrivalRange)
        FinishGuide();
}

bool CNaviMgr::SetGuideMode(int mode)
{
    if (mode < 0 || mode > 2)
        return false;
    m_guideMode = mode;
    m_host->UpdateNaviGuideText(mode);
    return true;
}

// Takes over just these three switches from the bits. Navigate calls it after ResetRoute, which
// would otherwise wipe them.
void CNaviMgr::SetOptions(int bits)
{
    const NaviOptions options = NaviOptions::FromBits(bits);
    m_options.paidLinks = options.paidLinks;
    m_options.scrolls = options.scrolls;
    m_options.escorts = options.escorts;
}

// Turns three decimal digits, each 0 or 1, into bits, from the hundreds down: 101 sets bit 1,
// leaves 1, skips the tens and sets bit 4, giving 5; 110 gives 3. Zero and negative input give 0.
int NaviOptions::BitsFromDigits(int digits)
{
    int bits = 0;
    for (const auto& [place, bit] : {std::pair{100, 1}, {10, 2}, {1, 4}}) {
        if (digits >= place) {
            bits |= bit;
            digits -= place;
        }
    }
    return bits;
}

// Reads "150/200" as the cell 150, 200. A missing slash, an empty side or a number outside 0 to
// 500, both ends allowed, gives -1, -1, which no valid text can give.
Point CNaviMgr::ParseCellText(std::string_view text)
{
    const auto parts = SplitAtSlash(text);
    if (!parts || parts->first.empty() || parts->second.empty())
        return {-1, -1};
    const int x = ParseInt(parts->first);
    const int y = ParseInt(parts->second);
    if (x < 0 || x > kMostCell || y < 0 || y > kMostCell)
        return {-1, -1};
    return {x, y};
}

// Reads three flags such as "1/0/1". The outputs are written only after all three have parsed, so
// on false the caller's values are untouched.
bool CNaviMgr::ParseOptionText(std::string_view text, bool& a, bool& b, bool& c)
{
    const auto first = SplitAtSlash(text);
    const auto rest = first ? SplitAtSlash(first->second) : std::nullopt;
    if (!rest)
        return false;
    const std::optional<bool> flags[] = {ParseFlag(first->first), ParseFlag(rest->first), ParseFlag(rest->second)};
    if (!flags[0] || !flags[1] || !flags[2])
        return false;
    a = *flags[0];
    b = *flags[1];
    c = *flags[2];
    return true;
}

bool CNaviMgr::SelectStep(int index)
{
    // A step without a target cannot be chosen. On false the earlier search target stays.
    if (index < 0 || index >= GetStepCount() || !m_steps[static_cast<size_t>(index)].target)
        return false;
    m_searchTarget = m_steps[static_cast<size_t>(index)];
    return BuildTargetPanel();
}

// Changes m_searchTarget as well as returning it, and SelectResult relies on that. It starts from
// the guide target, so the text stays that of the guide while kind and target become the leg's;
// without such a leg the guide target itself is left selected.
NAVI_STEP CNaviMgr::GetResultAsTarget(int index)
{
    m_searchTarget = m_guideTarget;
    if (CNavi_Link* leg = GetResultEntry(index)) {
        m_searchTarget.kind = navi_step::kLeg;
        m_searchTarget.target = leg;
    }
    return m_searchTarget;
}

bool CNaviMgr::SelectResult(int index)
{
    GetResultAsTarget(index);
    return BuildTargetPanel();
}

// Makes the search target the guide target and returns 0. The range check relies on cell, map, NPC
// and monster kinds lying between kCell and kMonster. A leg is refused with a code of its own.
int CNaviMgr::AcceptSearchTarget()
{
    const int kind = m_searchTarget.kind;
    if (kind >= navi_step::kCell && kind <= navi_step::kMonster && m_searchTarget.target) {
        m_guideTarget = m_searchTarget;
        return 0;
    }
    return kind == navi_step::kLeg ? navi_result::kLegAsTarget : navi_result::kUnreachable;
}

NAVI_STEP CNaviMgr::GetRouteStep(int index) const
{
    return index >= 0 && index < GetStepCount() ? m_steps[static_cast<size_t>(index)] : NAVI_STEP{};
}

// Returns the name of the step's map and puts its weight into value: the upper half of a monster's
// value, 10000 for an NPC, otherwise 0. An index out of range leaves value unwritten.
std::string CNaviMgr::GetRouteStepText(int index, int& value) const
{
    if (index < 0 || index >= GetStepCount())
        return {};
    const NAVI_STEP& step = m_steps[static_cast<size_t>(index)];
    value = 0;
    if (step.kind == navi_step::kMonster && step.target.Object())
        value = step.target.Object()->GetValueHigh();
    else if (step.kind == navi_step::kNpc)
        value = kNpcSearchValue;
    const CNavi_Map* map = step.target.MapOf();
    return map ? map->NaviGetName() : std::string();
}

// The map of a target that names one: a cell or a map is its own, an NPC, a monster or a leg stands on it.
const CNavi_Map* CNaviMgr::SearchTargetMap() const
{
    switch (m_searchTarget.kind) {
    case navi_step::kCell:
    case navi_step::kMap:
    case navi_step::kNpc:
    case navi_step::kMonster:
    case navi_step::kLeg:
        return m_searchTarget.target.MapOf();
    default:
        return nullptr;
    }
}

std::string CNaviMgr::GetTargetText() const
{
    const CNavi_Map* map = SearchTargetMap();
    return map ? map->NaviGetName() : std::string();
}

bool CNaviMgr::IsSearchTargetOnMap(std::string_view name) const
{
    const CNavi_Map* map = SearchTargetMap();
    // The target's map may go by the given name or by the one the resource name table has for it;
    // either match counts.
    return map && (map->NameIs(name) || map->NameIs(m_host->RealMapName(name)));
}

// Size counts like a buffer with its terminator, so the text must stay below it. With size 10,
// nine bytes fit whole; a longer text is cut to at most six and gets the three dots. No target,
// size 0 or a leg as target gives false and an empty line.
bool CNaviMgr::GetGuideText(std::string& line, size_t size) const
{
    constexpr std::string_view kEllipsis = "...";
    line.clear();
    const NaviTarget& target = m_guideTarget.target;
    if (!target || size == 0)
        return false;
    const CNavi_Map* map = target.MapOf();
    const std::string mapName = map ? map->NaviGetName() : std::string();
    std::string whole;
    switch (m_guideTarget.kind) {
    case navi_step::kNpc:
        // Relies on an NPC target holding an object, as Navigate sets it; the cell shown is the
        // NPC's own, not the searched one.
        whole = fmt::format("{} {} {}", mapName, target.Object()->GetPos().x, target.Object()->GetPos().y);
        break;
    case navi_step::kMonster:
    case navi_step::kMap:
        whole = mapName;
        break;
    case navi_step::kCell:
        whole = fmt::format("{} {} {}", mapName, m_search.targetCell.x, m_search.targetCell.y);
        break;
    default:
        return false;
    }
    if (whole.size() < size)
        line = whole;
    else
        line = std::string(CutToBytes(whole, size > kEllipsis.size() ? size - kEllipsis.size() - 1 : 0)) + "...";
    return true;
}
