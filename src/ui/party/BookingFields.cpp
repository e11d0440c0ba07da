// The shared fields of the party-booking form and the search list.
#include "ui/party/BookingFields.h"

#include "script/Messages.h"
#include "ui/controls/UIComboBox.h"
#include "ui/controls/UIComboControls.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/MessageBoxStyle.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Fills the region and map boxes and reads the level for the party-booking windows. The chosen
// region decides which maps are offered: FillRegions ends in FillMapCombo, which refills the map
// box and resets both indexes, and ChosenPlace builds its text from those indexes.
constexpr int kMsgLevelNotNumber = 1770;
constexpr Bgr kFieldText = Bgr::Of(100, 100, 100);

} // namespace

void BookingFields::FillRegions()
{
    region->ClearItems();
    for (const std::string& name : maps.regionNames)
        region->AddItem(name);
    region->SelectItem(0);
    // Called directly, so the indexes and the map box match region 0 without depending on a
    // message from the box.
    FillMapCombo(0);
}

void BookingFields::FillMapCombo(int regionItem)
{
    regionIndex = regionItem;
    mapIndex = 0;
    map->ClearItems();
    map->SelectItem(-1);
    // Keys count on from firstRegion: if that is 1, item 2 looks up key 3. A region without an
    // entry leaves the map box empty.
    if (const auto found = maps.maps.find(maps.firstRegion + regionItem); found != maps.maps.end()) {
        // The Bgr carries the map's value, not a colour chosen for display.
        for (const PARTY_BOOKING_MAP& entry : found->second)
            map->AddItem(entry.name, Bgr(static_cast<uint32_t>(entry.value)));
    }
    map->SelectItem(0);
}

std::string BookingFields::ChosenPlace() const
{
    return std::string(region->List().LineText(regionIndex)) + ' ' + std::string(map->List().LineText(mapIndex));
}

UIEditCtrl* AddBookingLevelEdit(UIWindow& window, std::string_view text)
{
    constexpr int kLevelDigits = 5;
    auto* edit = window.AddChild<UIEditCtrl>(
        {50, 20, 40, 16}, EditStyle{.maxLength = kLevelDigits, .background = kEditGrey, .textColour = kFieldText});
    if (!text.empty())
        edit->SetText(text);
    return edit;
}

void DrawBookingLabels(UIWindow& window)
{
    window.TextOut({10, 23}, "LEVEL");
    window.TextOut({10, 45}, "MAP");
    window.TextOut({10, 70}, "JOB");
}

// The slash passes as a digit and ends the number, as it always has.
std::optional<int> ReadBookingLevel(UIEditCtrl& field)
{
    const std::string text = field.GetText();
    // In ASCII the slash comes right before 0, so "12/5" passes and reads as 12. An empty field
    // passes too and gives 0.
    if (!std::ranges::all_of(text, [](char c) { return c >= '/' && c <= '9'; })) {
        TellPlayer(GetMsgString(kMsgLevelNotNumber));
        return std::nullopt;
    }
    return std::atoi(text.c_str());
}
