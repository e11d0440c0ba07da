// Which files a player character's layers are loaded from.
#include "actor/ActorRecords.h"
#include "actor/CPc.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "effect/EffectId.h"
#include "resource/ImfRes.h"
#include "resource/SprRes.h"
#include "script/Operators.h"
#include "session/ActorOption.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "session/JobRules.h"
#include "session/SpriteNames.h"
#include "session/SpritePaths.h"

namespace {

// Numbers above this go through the item lookup. At or below it, ShieldClassOf answers 0, while
// SetLook2 takes the number as the shield class itself.
constexpr int kLastNonItem = 2000;

// Two item ids travel in one int, the right hand in the low 16 bits and the left in the high 16.
// For 0x083504B1 this gives 0x04B1, item 1201.
int RightHand(int itemIds)
{
    return itemIds & 0xFFFF;
}

// The shift binds tighter than the mask. A left id of 0x8000 or more makes the int negative, and
// the mask then strips the copied sign bits.
int LeftHand(int itemIds)
{
    return itemIds >> 16 & 0xFFFF;
}

int ShieldClassOf(int itemId)
{
    return itemId > kLastNonItem ? GetItemViewClassRaw(itemId) : 0;
}

bool HoldsTwoWeapons(int job)
{
    return IsOneOf(job, 12, 4013, 4035, 4059, 4065, 4101);
}

// Class 0, the empty hand, lies outside every range, as do 8 to 15 and 19 to 24.
bool LeavesTrail(int weaponClass)
{
    return InRange(weaponClass, 1, 7) || InRange(weaponClass, 16, 18) || InRange(weaponClass, 25, 30);
}

// Some jobs have no picture of a weapon that they may hold, and show a similar one.
int GetWeaponSpriteType(int job, int weaponClass)
{
    // The job lists don't overlap, so at most one substitution applies: job 2 with class 5 gets
    // 10, and with any other class keeps it.
    if (IsOneOf(job, 2, 9, 16, 4003, 4010, 4017, 4025, 4032, 4039))
        return weaponClass == 5 ? 10 : weaponClass;
    if (IsOneOf(job, 6, 4007, 4029))
        return InRange(weaponClass, 6, 8) ? 2 : weaponClass;
    // The class is part of this test so that other classes fall through: job 17 turns class 6 into
    // 1 here, but class 7 into 2 below.
    if (IsOneOf(job, 17, 4018, 4040) && weaponClass == 6)
        return 1;
    const bool isBladesman = HoldsTwoWeapons(job) || IsOneOf(job, 17, 4018, 4040, 4072, 4079, 4108);
    return isBladesman && InRange(weaponClass, 7, 8) ? 2 : weaponClass;
}

// Game masters wear a uniform and carry a sword, whatever their job.
std::string OperatorPath(PcLayer layer, SpriteFile file, uint32_t accountId, int sex)
{
    const std::string name = fmt::format("{}{}_{}", "운영자"_ko, IsOperatorJob(accountId) ? "2" : "", GetSexName(sex));
    const char* extension = file == SpriteFile::Act ? ".Act" : ".Spr";
    if (layer == PcLayer::Body)
        return fmt::format("{}{}\\{}{}", "인간족\\몸통\\"_ko, GetSexName(sex), name, extension);
    // A trail gets an empty name, so the uniform's sword leaves none.
    return layer == PcLayer::Weapon ? "인간족\\운영자\\"_ko + name + "_검"_ko + extension : std::string();
}

} // namespace

void CPc::LoadLayer(PcLayer layer, std::string_view act, std::string_view spr)
{
    SetLayerAct(layer, act);
    SetLayerSpr(layer, spr);
}

// Both kinds of file for every layer pass through here, with Res deciding the extension. For a
// uniformed layer the requested name is ignored, even an empty one.
template <class Res> const Res* CPc::SetLayerFile(PcLayer layer, ResRef<Res>& slot, std::string_view name)
{
    const SpriteFile file = std::is_same_v<Res, CActRes> ? SpriteFile::Act : SpriteFile::Spr;
    const bool isUniform = IsOneOf(layer, PcLayer::Body, PcLayer::Weapon, PcLayer::Trail) && IsYellowAID(m_gid);
    slot = {}; // let go of the old file before the new one is looked for
    slot = ResMgr().Get<Res>(isUniform ? OperatorPath(layer, file, m_gid, GetSex()) : std::string(name));
    return slot.Get();
}

const CActRes* CPc::SetLayerAct(PcLayer layer, std::string_view name)
{
    return SetLayerFile(layer, m_worn[layer].act, name);
}

const CSprRes* CPc::SetLayerSpr(PcLayer layer, std::string_view name)
{
    return SetLayerFile(layer, m_worn[layer].spr, name);
}

std::string CPc::GetLayerActName(PcLayer layer) const
{
    const CActRes* act = GetLayerAct(layer);
    return act ? act->GetName() : "";
}

std::string CPc::GetLayerSprName(PcLayer layer) const
{
    const CSprRes* spr = GetLayerSpr(layer);
    return spr ? spr->GetName() : "";
}

// The position in the list is the layer number, and a layer without a file still adds an empty
// string. CopyLookOf indexes by layer and relies on this.
std::vector<std::string> CPc::GetLayerActNames() const
{
    std::vector<std::string> names;
    for (int layer = 0; layer < kPcLayerCount; ++layer)
        names.push_back(GetLayerActName(PcLayer{layer}));
    return names;
}

std::vector<std::string> CPc::GetLayerSprNames() const
{
    std::vector<std::string> names;
    for (int layer = 0; layer < kPcLayerCount; ++layer)
        names.push_back(GetLayerSprName(PcLayer{layer}));
    return names;
}

// A costume wins over the other outfit, and with neither the job comes back unchanged.
int CPc::BodyJob(int job, uint32_t option) const
{
    if (const std::optional<int> costume = GetCostumeJob(option))
        return *costume;
    return HasAltLook() ? GetAltOutfitJob(job) : job;
}

// The flying bit is masked out before the costume is looked up, so flying by itself doesn't hide
// the weapon and shield. BodyJob doesn't mask it.
bool CPc::ShowsArms(uint32_t option) const
{
    return !HasAltLook() && !GetCostumeJob(option & ~kOptionFlying);
}

void CPc::ApplyEntryLook(const ACTOR_APPEARANCE& entry, EntryKind kind)
{
    const CharacterLook look{.job = entry.job,
                             .sex = entry.sex,
                             .headStyle = entry.hair,
                             .weapon = entry.weapon,
                             .shield = entry.shield,
                             .accessory = entry.accessory,
                             .accessory2 = entry.accessory2,
                             .accessory3 = entry.accessory3,
                             .headPalette = entry.headPalette,
                             .bodyPalette = entry.bodyPalette};
    m_headDirection = kind.isWalking ? kHeadAhead : entry.headDirection;
    // A packed entry carries item ids for both hands in its weapon field and goes to SetLook2.
    // Otherwise the field is a weapon class and the shield is an item id, as SetLook expects.
    if (kind.isPacked) {
        SetLook2(look, entry.effectState);
        SetRobe(entry.robe, false);
    } else {
        SetLook(look);
    }
    // An unpacked entry that stands still, or that walks and is new, leaves the previous extra
    // value in place.
    if (kind.isPacked || (kind.isWalking && !kind.isNew))
        m_entryExtra = entry.extra;
}

// The order matters. Sex and job come first because the file names are built from them, and the
// head comes before the accessories, the .imf and the hair palette, whose names also take the head
// style.
void CPc::SetLook(const CharacterLook& look)
{
    SetSex(look.sex);
    m_worn.headPalette = look.headPalette;
    SetJob(look.job);
    // A costume or the other outfit becomes the job itself, so that the head, the palettes and the .imf follow it.
    // A mounted job has no other outfit: it stays mounted.
    if (const int dressed = BodyJob(look.job, m_option); dressed != look.job)
        SetJob(dressed);
    SetSprHead(look.headStyle);
    SetSprWeapon(look.weapon);
    SetSprAccessory(look.accessory);
    SetSprAccessory2(look.accessory2);
    SetSprAccessory3(look.accessory3);
    SetSprShield(look.shield);
    SetImfName();
    SetHeadPalette();
    SetBodyPaletteId(look.bodyPalette);
}

void CPc::SetLook2(const CharacterLook& look, uint32_t option)
{
    // The option is in force only here: SetState must still see it arrive.
    const uint32_t ownOption = std::exchange(m_option, option);
    SetSex(look.sex);
    const int left = LeftHand(look.weapon);
    m_worn.weapon = look.weapon;
    // A negative view class marks the left item as a shield. A left-hand weapon or an empty hand
    // gives shield 0, and shieldItem is then 0 too.
    const bool holdsShield = GetItemViewClass(left) < 0;
    m_worn.shield = !holdsShield ? 0 : left > kLastNonItem ? GetItemViewClassRaw(left) : left;
    m_worn.shieldItem = m_worn.shield != 0 ? left : 0;
    m_worn.headPalette = look.headPalette;
    // A palette of 2 or more is used as it is. Below that the job decides: palette 1 gives 1 for
    // job 4002, but 0 for job 7, and SetBodyPalette does nothing on 0.
    m_usePalName = look.bodyPalette >= 2 ? look.bodyPalette : InRange(look.job, 4001, 4007);
    SetJob(BodyJob(look.job, option));
    SetSprHead(look.headStyle);
    const bool showsArms = ShowsArms(option);
    // While the arms are hidden neither layer is touched, but the weapon and shield values stored
    // above remain for a later ReloadLook.
    if (showsArms)
        SetSprWeapon2(HoldsTwoWeapons(GetDisplayJob()) ? look.weapon : RightHand(look.weapon));
    SetSprAccessory(look.accessory);
    SetSprAccessory2(look.accessory2);
    SetSprAccessory3(look.accessory3);
    if (showsArms)
        LoadShield(); // the class is known already, and SetSprShield takes an item
    SetImfName();
    SetHeadPalette();
    SetBodyPalette();
    m_option = ownOption;
}

// The source must be another actor: its layer names are read after this actor's layers have been
// cleared.
void CPc::CopyLookOf(const CPc& source)
{
    SetSex(source.GetSex());
    SetAltLook(source.HasAltLook());
    if (source.GetLookJob() > 0)
        m_hasPlainBody = true;
    PcLook worn = source.m_worn;
    // The copied look leaves its layers behind, and they are loaded again by name through the
    // setters, which test this actor's own m_gid for the uniform. Assigning m_worn after that loop
    // would wipe them.
    worn.layers = {};
    m_worn = std::move(worn);
    const std::vector<std::string> acts = source.GetLayerActNames();
    const std::vector<std::string> sprs = source.GetLayerSprNames();
    for (int layer = 0; layer < kPcLayerCount; ++layer) {
        SetLayerAct(PcLayer{layer}, acts[layer]);
        SetLayerSpr(PcLayer{layer}, sprs[layer]);
    }
    m_bodyFlags = source.m_bodyFlags;
    m_usePalName = source.m_usePalName;
    m_palName = source.m_palName;
    SetAct(source.GetActName());
    SetSpr(source.GetSprName());
}

void CPc::ReloadLook()
{
    SetSprJob(GetDisplayJob());
    SetImfName();
    // The stored weapon may be a class or packed item ids, and its size tells which: 1 to
    // kWeaponClassCount - 1 is a class. Zero takes the other branch, which empties the arms if
    // they are shown.
    if (InRange(m_worn.weapon, 1, kWeaponClassCount - 1))
        SetSprWeapon(m_worn.weapon);
    else
        SetSprWeapon2(m_worn.weapon);
    LoadShield();
    SetHeadPalette();
    SetBodyPalette();
}

// Jobs in the two lists fix the sex, whatever was set before. This has to precede LoadBody, whose
// names depend on it.
void CPc::SetSprJob(int job)
{
    if (IsOneOf(job, 19, 4020, 4042, 4068, 4075))
        SetSex(kMale);
    else if (IsOneOf(job, 20, 4021, 4043, 4069, 4076))
        SetSex(kFemale);
    m_shadowScale = Session().GetNpcLocationRadius(job);

    LoadBody(job);
    // The names are read back from the layer, not worked out from the job, so that a uniform or a
    // monster's body carries over to the actor itself.
    SetAct(GetLayerActName(PcLayer::Body));
    SetSpr(GetLayerSprName(PcLayer::Body));
}

void CPc::LoadBody(int job)
{
    // Through the layer setters like any body, so that a game master in a monster's look still wears the uniform.
    if (const int monster = GetLookJob(); monster > 0) {
        SetLayerAct(PcLayer::Body, GetMonsterActName(monster));
        SetLayerSpr(PcLayer::Body, GetMonsterSprName(monster));
        return;
    }
    // Dressing is applied here as well because ReloadLook passes the display job without going
    // through SetLook.
    const int bodyJob = BodyJob(job, m_option);
    LoadLayer(PcLayer::Body, Session().GetBodyActName(bodyJob, GetSex()), Session().GetBodySprName(bodyJob, GetSex()));
}

void CPc::SetSprHead(int head)
{
    m_worn.head = head; // the path builder corrects a style that does not exist
    // The .act name gets a statement of its own so that a corrected head style is in place before
    // the .spr name is built. Arguments within one call have no fixed order.
    const std::string act = Session().GetHeadActName(GetDisplayJob(), GetSex(), m_worn.head);
    LoadLayer(PcLayer::Head, act, Session().GetHeadSprName(GetDisplayJob(), GetSex(), m_worn.head));
}

void CPc::LoadWeapon(int weaponClass, int itemId)
{
    const int job = GetDisplayJob();
    LoadLayer(PcLayer::Weapon, Session().GetWeaponActName(job, GetSex(), weaponClass, itemId),
              Session().GetWeaponSprName(job, GetSex(), weaponClass, itemId));
}

void CPc::LoadTrail(int weaponClass, int itemId, TrailKind kind)
{
    const int job = GetDisplayJob();
    LoadLayer(PcLayer::Trail, Session().GetWeaponTrailActName(job, GetSex(), weaponClass, itemId, kind),
              Session().GetWeaponTrailSprName(job, GetSex(), weaponClass, itemId, kind));
}

// The weapon goes through its setters even when it empties, so that a game master keeps the uniform's sword.
void CPc::EmptyArms()
{
    LoadLayer(PcLayer::Weapon, "", "");
    m_worn[PcLayer::Trail] = {};
}

void CPc::SetSprWeapon(int weaponClass)
{
    // Stored before the sprite check, so the class is remembered even when this job has no picture
    // for it.
    m_worn.weapon = weaponClass;
    EmptyArms();
    if (!HasWeaponSprite(GetDisplayJob(), weaponClass))
        return;
    LoadWeapon(weaponClass);
    if (LeavesTrail(weaponClass))
        LoadTrail(weaponClass);
}

void CPc::SetSprWeapon2(int itemIds)
{
    // Kept even when the arms are hidden, so that ReloadLook can show the weapon later. The layers
    // are emptied only after that test.
    m_worn.weapon = itemIds;
    if (!ShowsArms(m_option))
        return;
    EmptyArms();

    const int job = GetDisplayJob();
    if (InRange(job, 4084, 4087) || InRange(job, 4111, 4112)) { // the wolf and the machine do the fighting
        LoadTrail(0);
    } else if (InRange(job, 4046, 4048)) { // as these jobs' feet do
        LoadTrail(0, kAnyWeaponItem, TrailKind::Glow);
    } else if (itemIds != 0 && GetItemViewClass(LeftHand(itemIds)) < 1) {
        // A left class below 1 covers both a shield, which is negative, and a hand with no weapon
        // class.
        LoadSingleWeapon(itemIds);
    } else if (itemIds != 0) {
        int pair = GetDualWeaponType(RightHand(itemIds), LeftHand(itemIds));
        // For these jobs a pair class of 0, 7 or 8 is shown as 2, which also leaves a trail. Other
        // jobs keep the class, and 0 then has no trail.
        if (HoldsTwoWeapons(job) && IsOneOf(pair, 0, 7, 8))
            pair = 2;
        LoadWeapon(pair);
        if (LeavesTrail(pair))
            LoadTrail(pair);
    }
}

// The item's own picture where it has one, and else that of its class.
void CPc::LoadSingleWeapon(int itemIds)
{
    constexpr int kUnseenItem = 1599;
    constexpr int kKnuckles = 12;
    const int job = GetDisplayJob();
    const int item = RightHand(itemIds);
    // The class is looked up for both hands together, which names no item while the left holds a shield; the picture
    // is still the right hand's own.
    const int wholeClass = GetItemViewClass(itemIds);
    int type = GetWeaponSpriteType(job, wholeClass);
    // The item's own picture is sought under the unsubstituted class. The substituted type serves
    // only the trail in this case.
    if (ResMgr().IsExist(Session().GetWeaponActName(job, GetSex(), wholeClass, item))) {
        LoadWeapon(wholeClass, item);
    } else {
        const int itemClass = GetItemViewClass(item);
        const bool isPriest = IsOneOf(job, 8, 4009, 4031, 4057, 4063, 4099);
        // Returning here skips the trail as well as the picture.
        if (IsOneOf(itemClass, -1, 0) || item == kUnseenItem || (isPriest && itemClass == kKnuckles))
            return;
        // The trail follows the substituted type even if no picture is found for it. Job 2 with
        // class 5 becomes 10 and so leaves no trail, though 5 would.
        type = GetWeaponSpriteType(job, itemClass);
        if (ResMgr().IsExist(Session().GetWeaponActName(job, GetSex(), type, kAnyWeaponItem)))
            LoadWeapon(type);
    }
    if (!LeavesTrail(type))
        return;
    const std::string ownTrail = Session().GetWeaponTrailActName(job, GetSex(), type, item, TrailKind::Blade);
    LoadTrail(type, ResMgr().IsExist(ownTrail) ? item : kAnyWeaponItem);
}

void CPc::LoadAccessory(PcLayer layer, int view)
{
    // Only the accessory layers may be passed, since the index is the distance from the first:
    // PcLayer::Accessory gives 0. The head must be set already, as the file names take its style.
    m_worn.accessories[Raw(layer) - Raw(PcLayer::Accessory)] = view;
    const int job = GetDisplayJob();
    LoadLayer(layer, Session().GetAccessoryActName(job, GetSex(), m_worn.head, view),
              Session().GetAccessorySprName(job, GetSex(), m_worn.head, view));
}

void CPc::SetSprAccessory(int view)
{
    LoadAccessory(PcLayer::Accessory, view);
}

void CPc::SetSprAccessory2(int view)
{
    LoadAccessory(PcLayer::Accessory2, view);
    // The light stands for the whole aura: if it is absent the other two parts aren't checked, and
    // if present all three stop together.
    if (!HasEffect(EffectId::WhiteAuraLight))
        return;
    for (const EffectId aura : {EffectId::WhiteAuraLight, EffectId::WhiteAuraRings, EffectId::WhiteAuraDisc})
        StopEffect(aura);
}

void CPc::SetSprAccessory3(int view)
{
    LoadAccessory(PcLayer::Accessory3, view);
}

// Takes an item id, not a class. An item without a shield class clears both fields, so shieldItem
// is never set without a shield.
void CPc::SetSprShield(int itemId)
{
    m_worn.shield = ShieldClassOf(itemId);
    m_worn.shieldItem = m_worn.shield != 0 ? itemId : 0;
    LoadShield();
}

int CPc::GetDualWeaponType(int right, int left)
{
    return GetWeaponPairClass(right, left);
}

// Rebuilds the packed form. A left-hand weapon has priority over the shield: weapon 1201 with
// shieldItem 2101 gives 0x083504B1. The shift is done unsigned because a left id of 0x8000 or more
// would not fit a signed int.
int CPc::GetWeaponWord() const
{
    const int left = LeftHand(m_worn.weapon) != 0 ? LeftHand(m_worn.weapon) : m_worn.shieldItem;
    return static_cast<int>(static_cast<uint32_t>(left) << 16 | static_cast<uint32_t>(RightHand(m_worn.weapon)));
}

// Works from the stored class, so m_worn.shield must be set first.
void CPc::LoadShield()
{
    const int job = GetDisplayJob();
    LoadLayer(PcLayer::Shield, Session().GetShieldActName(job, GetSex(), m_worn.shield),
              Session().GetShieldSprName(job, GetSex(), m_worn.shield));
}

void CPc::SetImfName()
{
    m_worn.imf = ResMgr().Get<CImfRes>(Session().GetImfName(GetDisplayJob(), GetSex(), m_worn.head));
}

// Palette 0 looks nothing up and leaves hairColours as it was.
void CPc::SetHeadPalette()
{
    if (m_worn.headPalette != 0) {
        m_worn.hairColours = ResMgr().Get<CPaletteRes>(
            Session().GetHairPaletteName(m_worn.head, GetDisplayJob(), GetSex(), m_worn.headPalette));
    }
}

void CPc::SetBodyPalette()
{
    if (m_usePalName != 0)
        m_palName = Session().GetBodyPaletteName(GetDisplayJob(), GetSex(), m_usePalName);
}

void CPc::SetBodyPaletteId(int id)
{
    // The id is checked against the display job, so the job has to be set before this call.
    m_usePalName = ValidBodyPalette(id, GetDisplayJob());
    SetBodyPalette();
}

void CPc::SetHeadPaletteId(int id)
{
    m_worn.headPalette = id;
    SetHeadPalette();
}

void CPc::SetRobe(int robe, bool keep)
{
    if (!keep)
        m_worn.robe = robe;
}
