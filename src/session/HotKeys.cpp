// Questions to the hot-key script, which numbers the sets from 1.
#include "session/HotKeys.h"

#include "base/Numeric.h"
#include "script/CLuaBridge.h"

namespace {

// Asks the script for hot keys, shifting the set number by one on the way, and converts between
// the numbers of shown entries and their positions, which differ only in the interface set.
constexpr int kInterfaceSet = 1;
constexpr int kHiddenPositions[] = {30, 36, 47, 48};

int ListSize(int set)
{
    int size = 0;
    LuaBridge().Call("GetOriginalHotKeyListSize", {set + 1}, size);
    return size;
}

} // namespace

HOTKEY_INFO GetHotKey(int set, int position)
{
    HOTKEY_INFO info;
    LuaBridge().Call("GetHotKey", {set + 1, position}, info.key, info.modifier, info.keyText, info.actionName);
    return info;
}

int CountHiddenHotKeys(int set, int count)
{
    int hidden = 0;
    // Each hidden position passed widens the window, so the list must ascend. For count 36, 30 <
    // 36 and then 36 < 37 give 2.
    for (int position : kHiddenPositions)
        hidden += set == kInterfaceSet && position < count + hidden;
    return hidden;
}

int GetOriginalHotKeyCount(int set)
{
    const int size = ListSize(set);
    return size - CountHiddenHotKeys(set, size);
}

int GetHotKeyIndex(int set, int number)
{
    // The sum can land on a hidden position, and the loop steps off it: number 45 gives 47, then
    // 48, then 49.
    int index = number + CountHiddenHotKeys(set, number);
    for (int position : kHiddenPositions)
        index += set == kInterfaceSet && index == position;
    return index < ListSize(set) ? index : -1;
}

bool ResetTheHotKey()
{
    constexpr int kAlt = 18;
    constexpr int kHome = 36;
    constexpr int kBackquote = 192;
    LuaBridge().Call("ResetTheHotKey", {kInterfaceSet, 132, kBackquote, kAlt});
    return LuaBridge().Call("ResetTheHotKey", {kInterfaceSet, 135, kHome, kAlt});
}
