// What the shortcut bar and the quick slots share about one slot: what it shows, how it is used, described, dragged
// and drawn, and which dropped items it takes. The two windows differ only in the arguments.
#pragma once

#include "session/SessionOptions.h"
#include "session/SkillCooltimes.h"
#include "ui/framework/UIWindow.h"

#include <string>

enum class DragSource : int;
struct ITEM_INFO;

constexpr int kSlotPitch = 29; // from one cell to the next
constexpr int kSlotIconSide = 24;
constexpr int kSlotIconLeft = 5; // of the first cell

// The window's copy of a session slot: empty while its item is not in the inventory or its skill is not learned.
struct ShownSlot {
    SHORTCUT_SLOT slot;
    bool isLevelLowered = false; // the chosen level was above the learned one
};
ShownSlot GetShownSlot(const SHORTCUT_SLOT& held);

// Asks first about the item that cannot be undone when `asksFirst`.
void UseShortcutSlot(const SHORTCUT_SLOT& slot, bool asksFirst);

// `hotKey` is given for the bar, which names its keys; the quick slots have none.
std::string SlotTooltip(const SHORTCUT_SLOT& slot, const std::string* hotKey);

// `slotNumber` goes with a skill, so that a drop elsewhere knows where it came from.
void StartSlotDrag(const SHORTCUT_SLOT& slot, DragSource source, int slotNumber);

// The secondary button: the skill's or the item's description, beside the point.
void OpenSlotDescription(const UIWindow& window, const SHORTCUT_SLOT& slot, Point at);

// Whether an item from the inventory may be put on a slot.
bool AcceptsSlotItem(const ITEM_INFO& item);

// The icon and its level or count, and the slot noted for the cooldowns. `withStandIn` draws a skill without an icon
// of its own with the common one.
void DrawShortcutSlot(UIWindow& window, Point icon, const SHORTCUT_SLOT& slot, int slotNumber, SlotWindow kind,
                      bool withStandIn);

// The pale square under the cell that the pointer rests on, from its top left corner.
void DrawSlotHighlight(UIWindow& window, Point at);
