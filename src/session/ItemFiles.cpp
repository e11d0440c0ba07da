// Building file names from the item table.
#include "session/ItemFiles.h"

#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "resource/SprRes.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "session/DataTables.h"

// Turns an item's id text into file names: GetItemResName finds the resource name for the wanted
// look, and the other functions add a folder and, for icons, the extension. The rest keeps a few
// common sprites loaded by holding references to them in the session's tables. A reload has to
// give those references up before it loads the files again.
std::string GetItemBmpName(std::string_view resourceName)
{
    return "유저인터페이스\\item\\"_ko + std::string(resourceName) + ".bmp";
}

const std::string& GetItemResName(std::string_view idText, bool identified)
{
    const ITEM_DESC& item = GetItemDesc(ParseInt(idText));
    return (identified ? item.identified : item.unidentified).resourceName;
}

std::string GetItemIconName(std::string_view idText, bool identified)
{
    return GetItemBmpName(GetItemResName(idText, identified));
}

std::string GetItemSpriteName(std::string_view idText, bool identified)
{
    const std::string& name = GetItemResName(idText, identified);
    return "아이템\\"_ko + (name.empty() ? "사과"_ko : name);
}

std::string GetItemSpriteActName(std::string_view name)
{
    const std::string sprite = "아이템\\"_ko + std::string(name);
    return ResMgr().IsExist(sprite + ".act") ? sprite : "아이템\\am_berserkpitcher"_ko;
}

const std::string& GetSwordMonsterRmaName()
{
    return "캐릭터\\칼질몬스터.rma"_ko;
}

const std::string& GetDragonModelName()
{
    return "캐릭터\\mdragon.w3d"_ko;
}

void ApplySpriteQuality()
{
    const int mode = Config().display.spriteMode;
    // Mode 0 passes true for both arguments, mode 1 for the second alone, and other modes for
    // neither.
    CSprRes::SetHalving(mode == 0, mode == 0 || mode == 1);
}

void PreloadCommonSprites()
{
    std::vector<ResRef<CRes>> sprites;
    const auto load = [&sprites](const std::string& stem) {
        for (const char* extension : {".act", ".spr"})
            sprites.emplace_back(ResMgr().Get(stem + extension));
    };
    load("shadow");
    CSprRes::SetHalving(false, false); // the pointer and the digits must stay sharp
    load("cursors");
    load("이팩트\\숫자"_ko);
    // Halving is a shared setting, so without this call later sprites would also load with it off.
    ApplySpriteQuality();
    Session().Tables().commonSprites = std::move(sprites);
}

void ReloadCommonSprites()
{
    for (ResRef<CRes>& sprite : Session().Tables().commonSprites) {
        // The pointer is taken before the reference is cleared, because Unload still needs it
        // afterwards.
        const CRes* resource = sprite.Get();
        sprite = nullptr;
        ResMgr().Unload(resource);
    }
    PreloadCommonSprites();
}
