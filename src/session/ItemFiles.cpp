// Building file names from the item table.
#include "session/ItemFiles.h"

#include "base/Text.h"
#include "core/ResMgr.h"
#include "script/ItemTables.h"
#include "session/CSession.h"
#include "session/DataTables.h"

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

std::string GetItemSpriteActName(std::string_view resourceName)
{
    const std::string name = "아이템\\"_ko + std::string(resourceName);
    return ResMgr().IsExist(name + ".act") ? name : "아이템\\am_berserkpitcher"_ko;
}

const std::string& GetSwordMonsterRmaName()
{
    return "캐릭터\\칼질몬스터.rma"_ko;
}

const std::string& GetDragonModelName()
{
    return "캐릭터\\mdragon.w3d"_ko;
}

void PreloadCommonSprites()
{
    std::vector<ResRef<CRes>> sprites;
    for (const std::string& stem : {std::string("shadow"), std::string("cursors"), "이팩트\\숫자"_ko}) {
        for (const char* extension : {".act", ".spr"})
            sprites.emplace_back(ResMgr().Get(stem + extension));
    }
    Session().Tables().commonSprites = std::move(sprites);
}

void ReloadCommonSprites()
{
    for (ResRef<CRes>& sprite : Session().Tables().commonSprites) {
        const CRes* resource = sprite.Get();
        sprite = nullptr;
        ResMgr().Unload(resource);
    }
    PreloadCommonSprites();
}
