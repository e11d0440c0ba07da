// How an item's display name is put together from its refine level, cards and maker.
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "script/ItemInfo.h"
#include "script/Messages.h"

namespace {

using SlotWords = std::array<int, ITEM_INFO::kSlotCount>;

// Values of the first slot word.
constexpr int kSignedByMaker = 254;
constexpr int kForged = 255;
// Compared with all four slot words at once, so a single differing word makes the item an ordinary
// one.
constexpr SlotWords kSpecialSlots = {0, 0, 0, 1};

constexpr int kMsgTwice = 446; // followed by three and four times
constexpr int kMsgSpecialPrefix = 756;
// Indexed by the element, 0 to 4. The message numbers do not rise with it, so they cannot be
// computed from the first.
constexpr int kElementMessages[] = {450, 452, 454, 451, 453};
constexpr struct {
    int strength;
    int message;
} kStrengths[] = {{5, 459}, {10, 460}, {15, 461}};

// Indexed by the number of cards beyond the item's own slots. That is 0 to 4, so the table needs
// one entry more than an item has slots.
constexpr Rgb kExtraCardColours[] = {Rgb(0), Rgb(0xADFF2F), Rgb(0x00BFFF), Rgb(0xFFA500), Rgb(0x9400D3)};

// Calls write(the card's word, the word for its repeats or nothing) once for each different card that has the affix.
template <class Write>
void ForEachAffix(const SlotWords& slots, std::optional<std::string> CARD_NAMES::*affix, Write write)
{
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        const std::string word = (GetCardEntry(*slot).*affix).value_or(std::string());
        // A card already met in an earlier slot is skipped, so its word appears once, at its first
        // place. An affix that is absent and one that is empty both count as no word.
        if (*slot == 0 || word.empty() || std::find(slots.begin(), slot, *slot) != slot)
            continue;
        const int copies = static_cast<int>(std::count(slot, slots.end(), *slot));
        // Two copies give message 446, three 447 and four 448; the four slots allow no more.
        write(word, copies > 1 ? &GetMsgString(kMsgTwice + copies - 2) : nullptr);
    }
}

std::string SignedName(const ITEM_INFO& item)
{
    // These services put the item's name first and the maker last; elsewhere the maker leads.
    if (IsService(ServiceType::Brazil, ServiceType::Russia))
        return item.GetTableName() + item.GetMadeElementText() + item.GetMakerName();
    return item.GetMakerName() + item.GetMadeElementText() + item.GetTableName();
}

std::string ForgedName(const ITEM_INFO& item)
{
    const std::string name = item.GetTableName();
    const std::string element = item.GetMadeElementText();
    const std::string strength = item.GetMadeStrengthText();
    const std::string maker = item.GetMakerName();
    if (IsService(ServiceType::Brazil))
        return name + element + strength + maker;
    if (IsService(ServiceType::Russia))
        return strength + name + element + maker;
    return strength + maker + element + name;
}

} // namespace

bool ITEM_INFO::IsMadeItem() const
{
    return IsOneOf(m_slot[0], kSignedByMaker, kForged);
}

bool ITEM_INFO::HasCard() const
{
    // The slots of a made item hold element, strength and maker id, and such a number may happen
    // to equal a card id. So all four words are searched only in items that are not made;
    // otherwise the first word alone decides.
    if (!IsIdIn9000Range() && IsSlottableType() && !IsMadeItem())
        return std::any_of(m_slot.begin(), m_slot.end(), IsCardItem);
    return IsCardItem(m_slot[0]);
}

std::string ITEM_INFO::GetDisplayName() const
{
    if (!m_isIdentified)
        return GetUnidentifiedName();
    // This comes before the refine text is built, so such an item never shows its level.
    if (m_slot == kSpecialSlots)
        return GetSpecialPrefixText() + GetTableName();

    const std::string refine = m_refiningLevel != 0 ? GetRefineText() : "";
    // Tested before the type, so that a signed item of a type without slots still names its maker.
    // If the second word holds an element or strength, the item goes on to the checks below, where
    // a slottable one gets the forged name.
    if (m_slot[0] == kSignedByMaker && m_slot[1] == 0)
        return refine + SignedName(*this);
    if (!IsSlottableType())
        return GetTableName();
    // The slot count closes the name, after any postfix words of the cards.
    if (HasCard())
        return refine + GetCardPrefixText() + GetTableName() + GetCardPostfixText() + GetSlotCountText();
    if (IsMadeItem())
        return refine + ForgedName(*this);
    return refine + GetTableName() + GetSlotCountText();
}

Rgb ITEM_INFO::GetNameColor() const
{
    if (!HasCard())
        return {};
    // The clamp keeps the start of the count inside the array whatever the table says. An item
    // with 1 slot and cards in its first three words has two cards beyond its own, and takes
    // colour 2.
    const int ownSlots = std::clamp(GetSlotCount(), 0, kSlotCount);
    return kExtraCardColours[std::count_if(m_slot.begin() + ownSlots, m_slot.end(), IsCardItem)];
}

std::string ITEM_INFO::GetRefineText() const
{
    return fmt::format("+{} ", m_refiningLevel);
}

std::string ITEM_INFO::GetSpecialPrefixText() const
{
    return GetMsgString(kMsgSpecialPrefix);
}

std::string ITEM_INFO::GetMadeElementText() const
{
    // The low byte of the second word is the element: 0x0A03 gives 3 and so message 451. From 5 up
    // there is no text.
    const int* message = ElementAt(kElementMessages, m_slot[1] & 0xff);
    return message ? GetMsgString(*message) : "";
}

std::string ITEM_INFO::GetMadeStrengthText() const
{
    for (const auto& [strength, message] : kStrengths) {
        // The shift binds tighter than the mask, so this is the second byte: 0x0A03 gives 10 and
        // message 460. Only 5, 10 and 15 match; other strengths have no text.
        if (strength == (m_slot[1] >> 8 & 0xff))
            return GetMsgString(message);
    }
    return {};
}

uint32_t ITEM_INFO::GetMakerId() const
{
    // Words 0x5678 in slot 2 and 0x1234 in slot 3 give 0x12345678. The cast comes before the shift
    // so that a high half from 0x8000 up does not run into a sign bit.
    return (static_cast<uint32_t>(m_slot[3]) << 16) + static_cast<uint32_t>(m_slot[2]);
}

std::string ITEM_INFO::GetMakerName() const
{
    // Outside a game mode nobody can be asked for the name, so the part stays empty.
    return GameMode() ? GameMode()->GetCharName(GetMakerId()) : std::string();
}

std::string ITEM_INFO::GetCardPrefixText() const
{
    std::string text;
    ForEachAffix(m_slot, &CARD_NAMES::prefix, [&](const std::string& word, const std::string* repeats) {
        // The repeat word goes in front and each piece ends with a blank, so that the item's name
        // can follow directly.
        text += (repeats ? *repeats + ' ' : "") + word + ' ';
    });
    return text;
}

std::string ITEM_INFO::GetCardPostfixText() const
{
    std::string text;
    ForEachAffix(m_slot, &CARD_NAMES::postfix, [&](const std::string& word, const std::string* repeats) {
        // The mirror of the prefix: each piece begins with a blank, and the repeat word follows
        // the card's word.
        text += ' ' + word + (repeats ? ' ' + *repeats : "");
    });
    return text;
}

std::string ITEM_INFO::GetSlotCountText() const
{
    // This is the table's count for the item, not the number of free slots: an item with 3 slots
    // shows " [3]" with or without cards.
    const int slots = GetSlotCount();
    return slots != 0 ? fmt::format(" [{}]", slots) : "";
}
