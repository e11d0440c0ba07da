// The small emblems on icons and buttons.
#pragma once

#include "sample/kit/Canvas.h"

namespace sample {

// clang-format off
enum class Glyph {
    None,
    // Signs, all in the tint
    Up, Down, Left, Right, Close, Plus, Minus, Check, Dot, Diamond, Stop, Pause, Forward, Rewind, Menu, Grip,
    Search, Refresh, Question, Exclaim, Ban, Target, Pointer, Rise, Fall, Note,
    // Things
    Gear, Lock, Key, Speech, Letter, Book, Scroll, Map, Card, Pin, Flag, House, Tower, Cart, Bag, Chest, Coin, Gem,
    Ore, Ring, Amulet, Crown, Potion, Apple, Meat, Egg, Leaf, Flower, Tree, Feather, Wing, Sword, Dagger, Spear,
    Axe, Hammer, Staff, Bow, Arrow, Gun, Shield, Helmet, Hat, Armour, Cloak, Boot, Hand, Fist, Person, People,
    Smile, Eye, Paw, Skull, Heart, Cross, Star, Sparkle, Sun, Moon, Cloud, Flame, Drop, Bolt, Snow, Wind, Swirl,
    Hourglass,
    Count,
};
// clang-format on

// In colour, with a dark rim, inside a square of the given size. A tint replaces the colour of its main part.
void DrawGlyph(Canvas& canvas, Glyph glyph, Vec centre, float size, Ink tint = {}, float degrees = 0);
// In one ink and without a rim.
void DrawFlatGlyph(Canvas& canvas, Glyph glyph, Vec centre, float size, Ink ink, float degrees = 0);

bool IsSign(Glyph glyph);
Ink OwnTint(Glyph glyph);

} // namespace sample
