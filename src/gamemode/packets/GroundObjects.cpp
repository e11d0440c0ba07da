// What lies or is placed on the ground: items, skill units and graffiti.
#include "actor/CItem.h"
#include "actor/CSkill.h"
#include "gamemode/packets/ActorPackets.h"

namespace {

// Reads what appears on the ground into entry structs and passes them to objects held by the
// world, which are created when their id is new. Items take one path through EnterGroundItem.
// Skill units are read by ReadUnit and then go either to PlaceUnit or, when they carry a graffiti
// text, to PaintGraffiti. The handlers differ mainly in the flags that describe their packet's
// layout.
constexpr size_t kTextSize = 80;

// The three layouts differ in whether the item has just fallen and whether they tell its type.
void EnterGroundItem(CGameMode& mode, const PacketView& packet, bool dropped, bool hasType)
{
    ByteReader in(packet.Sub(2));
    ITEM_ENTRY_INFO entry;
    entry.dropped = dropped;
    entry.id = in.I32();
    // The name is the item's number written as text: 501 becomes "501".
    entry.name = std::to_string(in.U16());
    if (hasType)
        entry.itemType = in.U16();
    entry.identified = in.U8() != 0;
    entry.x = in.I16();
    entry.y = in.I16();
    // The amount changes places with the sub-cell position. In 0x009d it is at byte 13 with the
    // position at 15 and 16; in 0x009e the position is at 13 and 14 and the amount at 15.
    if (!entry.dropped)
        entry.amount = in.I16();
    entry.subX = in.U8();
    entry.subY = in.U8();
    if (entry.dropped)
        entry.amount = in.I16();

    CItem* item = mode.World().FindItem(entry.id);
    // An item already known by this id is kept and given the new entry, so a repeated packet makes
    // no second one.
    if (!item)
        item = &mode.World().AddItem(entry.id, std::make_unique<CItem>());
    item->SendMsg(nullptr, ActorMsg::EnterItem, &entry);
}

void Zc_ItemEntry(CGameMode& mode, const PacketView& packet)
{
    EnterGroundItem(mode, packet, false, false);
}

void Zc_ItemDropEntry(CGameMode& mode, const PacketView& packet)
{
    EnterGroundItem(mode, packet, true, false);
}

void Zc_ItemDropEntry2(CGameMode& mode, const PacketView& packet)
{
    EnterGroundItem(mode, packet, true, true);
}

// Whatever unit holds the id is removed first, so the text is drawn on a new object. CGraffiSkill
// is constructed without an id and is told it by message before it draws.
void PaintGraffiti(CWorld& world, const SKILL_UNIT_ENTRY_INFO& entry, const std::string& text)
{
    world.RemoveSkill(entry.unitId);
    CSkill& unit = world.AddSkill(entry.unitId, std::make_unique<CGraffiSkill>());
    unit.SendMsg(nullptr, ActorMsg::SetUnitId, entry.unitId);
    unit.SendMsg(nullptr, ActorMsg::DrawGraffiti, text, entry.x, entry.y);
}

void PlaceUnit(CWorld& world, const SKILL_UNIT_ENTRY_INFO& entry, bool keepsCreator)
{
    constexpr int kFirstUnitType = 45;
    CSkill* unit = world.FindSkill(entry.unitId);
    // A type below 45 never creates a unit, but one that already exists still receives the entry.
    // An unknown unit of type 44 is ignored, one of type 45 is made.
    if (!unit && entry.unitType < kFirstUnitType)
        return;
    if (!unit)
        unit = &world.AddSkill(entry.unitId, std::make_unique<CSkill>(entry.unitId));
    // If the layout gives no usable creator, the unit's m_sourceId stays as it was.
    if (keepsCreator)
        unit->m_sourceId = entry.creatorId;
    unit->SendMsg(nullptr, ActorMsg::EnterUnit, &entry);
}

// The reader is taken by reference, so the caller goes on at the field after the type. That
// field's width, one byte or four, shifts all that follows.
SKILL_UNIT_ENTRY_INFO ReadUnit(ByteReader& in, bool hasWideType)
{
    SKILL_UNIT_ENTRY_INFO entry;
    entry.unitId = in.I32();
    entry.creatorId = in.I32();
    entry.x = in.I16();
    entry.y = in.I16();
    entry.unitType = hasWideType ? in.I32() : in.U8();
    return entry;
}

void Zc_SkillUnitEntry(CGameMode& mode, const PacketView& packet)
{
    ByteReader in(packet.Sub(2));
    SKILL_UNIT_ENTRY_INFO entry = ReadUnit(in, false);
    entry.visible = 1;
    PlaceUnit(mode.World(), entry, true);
}

// The older layout with room for a graffiti text, which tells no creator even for a plain unit.
void Zc_SkillUnitEntry2(CGameMode& mode, const PacketView& packet)
{
    ByteReader in(packet.Sub(2));
    SKILL_UNIT_ENTRY_INFO entry = ReadUnit(in, false);
    entry.visible = 1;
    // ReadUnit has used bytes 2 to 14 here. Byte 16 tells whether this is a graffiti, whose text
    // begins at 17.
    if (packet.U8(16) == 1)
        PaintGraffiti(mode.World(), entry, packet.Text(17, kTextSize));
    else
        PlaceUnit(mode.World(), entry, false);
}

// The newer layouts tell the range and visibility; a graffiti's text follows them.
void EnterRangedUnit(CGameMode& mode, const PacketView& packet, bool hasWideType, bool hasLevel)
{
    constexpr int kGraffitiType = 176;
    // These layouts start their fields at byte 4, two bytes later than the older ones.
    ByteReader in(packet.Sub(4));
    SKILL_UNIT_ENTRY_INFO entry = ReadUnit(in, hasWideType);
    entry.range = in.U8();
    entry.visible = in.U8();
    if (hasLevel)
        entry.level = in.U8();
    // The type decides here, not a flag. A graffiti without any text left is ignored, and a unit
    // already under that id is then left alone.
    if (entry.unitType != kGraffitiType)
        PlaceUnit(mode.World(), entry, true);
    else if (!in.AtEnd())
        PaintGraffiti(mode.World(), entry, in.Take(in.Left()).Text(0)); // to the end, or to its terminator
}

void Zc_SkillUnitEntry3(CGameMode& mode, const PacketView& packet)
{
    EnterRangedUnit(mode, packet, false, false);
}

void Zc_SkillUnitEntry4(CGameMode& mode, const PacketView& packet)
{
    EnterRangedUnit(mode, packet, true, false);
}

void Zc_SkillUnitEntry5(CGameMode& mode, const PacketView& packet)
{
    EnterRangedUnit(mode, packet, true, true);
}

// Only traps can be found out.
void Zc_SkillObjectAlarm(CGameMode& mode, const PacketView& packet)
{
    CSkill* unit = mode.World().FindSkill(packet.U32(2));
    if (unit && InRange(unit->GetDisplayJob(), 139, 153))
        unit->SendMsg(nullptr, ActorMsg::RevealUnit);
}

void Zc_SkillObjectText(CGameMode& mode, const PacketView& packet)
{
    if (CSkill* unit = mode.World().FindSkill(packet.U32(2)))
        unit->SendMsg(nullptr, ActorMsg::ShowBalloon, packet.Text(6, kTextSize));
}

const PacketHandlers kHandlers{
    {0x009d, Zc_ItemEntry},       {0x009e, Zc_ItemDropEntry},   {0x084b, Zc_ItemDropEntry2},
    {0x011f, Zc_SkillUnitEntry},  {0x01c9, Zc_SkillUnitEntry2}, {0x08c7, Zc_SkillUnitEntry3},
    {0x099f, Zc_SkillUnitEntry4}, {0x09ca, Zc_SkillUnitEntry5}, {0x01ac, Zc_SkillObjectAlarm},
    {0x0191, Zc_SkillObjectText},
};

} // namespace
