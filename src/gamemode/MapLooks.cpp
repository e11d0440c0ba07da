// The skies and the drifting effects that belong to certain maps.
#include "gamemode/MapLooks.h"

#include "base/Numeric.h"
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "world/CWeather.h"

namespace {

// Names without ".rsw", between blanks. One marked '*' also stands for its instances.
using MapList = std::string_view;

// Chooses a map's background colour and drifting effects by the name of its world file. The two
// map tables are searched from the top through IsListed and the first row that lists the map wins,
// while kInstanceLooks is matched by prefix and can override the colour or add an effect.
// StartMapWeather puts the choice into action through CWeather, and the other public functions
// just answer questions.
struct Background {
    uint32_t colour;
    MapList maps;
};

constexpr Background kBackgrounds[] = {
    {0xFF99CCFF, "yuno valkyrie vwc01 himinn airplane airplane_01 sch_gld bat_fild02 gld2_ald bat_b01 bat_b02 "
                 "que_qsch01 que_qsch02 que_qsch03 que_qsch04 que_qsch05 2009vwc_03 2009vwc_07 *air_evt "
                 "que_qaru01 que_qaru02 que_qaru03 que_qaru04 que_qaru05"},
    {0xFF6699CC, "gonryun gon_dun02 ra_temsky que_temsky sky1 defence02"},
    {0xFFE0D5C2, "thana_boss"},
    {0xFF290086, "bif_dun01"},
    {0xFF0F3A93, "bif_fild01"},
    {0xFF061523, "ecl_fild01 dali dali02"},
    {0xFF13003B, "bif_fild02"},
};

struct MapEffect {
    int kind;
    MapList maps;
};

constexpr MapEffect kMapEffects[] = {
    {0, "gef_fild07 mjolnir_01"},
    {1, "yuno gonryun gon_dun02 ra_temsky que_temsky sch_gld bat_fild02 bat_b01 bat_b02 gld2_ald 2009vwc_03 "
        "2009vwc_07 sky1 *air_evt"},
    {2, "valkyrie vwc01 himinn que_qsch01 que_qsch02 que_qsch03 que_qsch04 que_qsch05 "
        "que_qaru01 que_qaru02 que_qaru03 que_qaru04 que_qaru05"},
    {3, "einbroch"},
    {5, "thana_boss moc_fild22 moc_fild22b"},
    {4, "airplane airplane_01"},
    {9, "bif_fild01 bif_fild02 bif_dun01 ecl_fild01 dali dali02"},
};

// Known by what follows the three characters that number an instance.
struct InstanceLook {
    std::string_view name;
    // Empty means that the instance has no colour of its own, and the search goes on in
    // kBackgrounds.
    std::optional<Argb> background;
    int effectKind;
};

constexpr InstanceLook kInstanceLooks[] = {
    {"6@tower", std::nullopt, 7},
    {"5@tower", Argb(0xFF330033), 8},
    {"1@mist", Argb(0xFF290086), 9},
};

bool IsListed(MapList maps, std::string_view worldName)
{
    // A starred entry is compared with the base name and a plain one with the full name, extension
    // included. So "yuno" fits "yuno.rsw" alone, while "*air_evt" fits any world whose base name
    // is "air_evt.rsw".
    const std::string baseName = GetBaseMapName(worldName);
    return std::ranges::any_of(Split(maps, ' '), [&](std::string_view map) {
        return map.starts_with('*') ? fmt::format("{}.rsw", map.substr(1)) == baseName
                                    : fmt::format("{}.rsw", map) == worldName;
    });
}

const InstanceLook* FindInstanceLook(std::string_view worldName)
{
    constexpr size_t kPrefixSize = 3;
    const std::string_view rest = worldName.substr(std::min(kPrefixSize, worldName.size()));
    for (const InstanceLook& look : kInstanceLooks) {
        if (rest.starts_with(look.name))
            return &look;
    }
    return nullptr;
}

} // namespace

Argb GetMapBackground(std::string_view worldName)
{
    if (const InstanceLook* look = FindInstanceLook(worldName); look && look->background)
        return *look->background;
    for (const Background& row : kBackgrounds) {
        if (IsListed(row.maps, worldName))
            return Argb(row.colour);
    }
    return {};
}

std::vector<int> GetMapEffectKinds(std::string_view worldName)
{
    std::vector<int> kinds;
    // Only the first row that lists the map counts.
    const auto row =
        std::ranges::find_if(kMapEffects, [&](const MapEffect& it) { return IsListed(it.maps, worldName); });
    if (row != std::end(kMapEffects))
        kinds.push_back(row->kind);
    // Added to the table's kind rather than replacing it, so a map may yield none, one or two
    // kinds.
    if (const InstanceLook* look = FindInstanceLook(worldName))
        kinds.push_back(look->effectKind);
    return kinds;
}

bool IsSnowyMap(std::string_view worldName)
{
    return IsOneOf(worldName, "xmas.rsw", "xmas_fild01.rsw");
}

void StartMapWeather(std::string_view worldName)
{
    CWeather& weather = Weather();
    weather.ForgetEffect();
    // Runs whether or not effects are on; the option is looked at further down.
    weather.StartByMapName(worldName);
    const bool isEffectOn = Session().m_options.effectOn;
    // Settled before the early return below, because a snowy map with effects off still has to
    // have its snow stopped.
    if (IsSnowyMap(worldName)) {
        if (isEffectOn)
            weather.StartSnow();
        else
            weather.StopSnow();
    }
    if (!isEffectOn)
        return;
    for (int kind : GetMapEffectKinds(worldName))
        weather.StartByKind(kind);
    if (worldName == "comodo.rsw" && IsService(ServiceType::Malaysia, ServiceType::Singapore))
        weather.LaunchBurst();
}
