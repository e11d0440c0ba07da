// The fields that the party-booking form and the search list share: the level, the region and map choice, and the
// labels in front of them.
#pragma once

#include "ui/party/CPartyBookingData.h"

#include <optional>
#include <string_view>

class UIComboBoxDefWnd;
class UIEditCtrl;
class UIWindow;

struct BookingFields {
    static constexpr int kComboListHeight = 80;

    UIEditCtrl* level = nullptr;
    UIComboBoxDefWnd* region = nullptr;
    UIComboBoxDefWnd* map = nullptr;
    BookingMapList maps;
    int regionIndex = 0; // the chosen item of the region field
    int mapIndex = 0;    // the chosen item of the map field

    // The region items are the regions of the map list from its first region on; each region item chooses its maps.
    void FillRegions();
    void FillMapCombo(int regionItem);
    // The text of the chosen region item, a blank and that of the map item.
    std::string ChosenPlace() const;
};

// The level field, at (50, 20). The text is shown until the field is first edited.
UIEditCtrl* AddBookingLevelEdit(UIWindow& window, std::string_view text = {});
void DrawBookingLabels(UIWindow& window);

// The number that the level field holds, or nothing (after telling the player) when it holds any character other
// than the digits and the slash before them.
std::optional<int> ReadBookingLevel(UIEditCtrl& field);
