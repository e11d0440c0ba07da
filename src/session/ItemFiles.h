// The picture and sprite files of items and skills, and the few sprites that stay loaded.
#pragma once

#include <string>
#include <string_view>

// An item is given by its id as decimal text; unidentified, it has another look.
const std::string& GetItemResName(std::string_view idText, bool identified);

// Icons, with their folder and extension.
std::string GetItemBmpName(std::string_view resourceName);
std::string GetItemIconName(std::string_view idText, bool identified);

// Ground and drag sprites, without an extension. Each has a stand-in for a missing one; a dragged skill goes by its id
// name.
std::string GetItemSpriteName(std::string_view idText, bool identified);
std::string GetItemSpriteActName(std::string_view name);

const std::string& GetSwordMonsterRmaName();
const std::string& GetDragonModelName();

// The shadow, the cursors and the damage digits.
void PreloadCommonSprites();
void ReloadCommonSprites();

// Sprites loaded from now on follow the display settings.
void ApplySpriteQuality();
