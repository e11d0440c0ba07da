// The player's own state in a replay: groups 1000 (chunk 3) and 2000 (chunk 4).
#include "replay/ReplaySaveData.h"

#include "replay/ReplayGroup.h"
#include "session/CSession.h"

namespace {

// The group opens with tag 1000 and closes with 1001, so its fields start at 1010, clear of both.
// Group 2000 is laid out the same way, with 2001 as its close and 2010 as its first field.
constexpr int kGroup1000 = 1000;
constexpr int kGroup2000 = 2000;
// Saving and restoring both take this width from the one entry for tag 1081, so a change here
// alters both sides alike, but not the recordings already made.
constexpr size_t kViewedNameWidth = 24;

using S = CSession;

// One list serves both directions, so a field cannot be saved under one tag and read under
// another. The tag identifies a value in existing recordings, so a new member needs a new tag,
// never a reused one. Stats run from 1024 to 1029 and their raise costs from 1030 to 1035 in the
// same order: the cost of a stat is its tag plus 6. Watch the pairs that change order: body
// palette comes before head palette for the player (1063, 1064) but after it for the viewed player
// (1080, 1079), and the maximum magic attack (1043) precedes the minimum (1044).
constexpr GroupField kGroup1000Fields[] = {
    {1010, [](S& s) -> FieldMember { return &s.m_account.aid; }},
    {1011, [](S& s) -> FieldMember { return &s.m_player.gid; }},
    {1012, [](S& s) -> FieldMember { return &s.m_replayExtras.accountValue; }},
    {1013, [](S& s) -> FieldMember { return &s.m_replayExtras.cellDiagonal; }},
    {1014, [](S& s) -> FieldMember { return &s.m_player.look.job; }},
    {1015, [](S& s) -> FieldMember { return &s.m_status.exp; }},
    {1016, [](S& s) -> FieldMember { return &s.m_status.level; }},
    {1017, [](S& s) -> FieldMember { return &s.m_status.statusPoint; }},
    {1018, [](S& s) -> FieldMember { return &s.m_status.nextExp; }},
    {1019, [](S& s) -> FieldMember { return &s.m_status.jobLevel; }},
    {1020, [](S& s) -> FieldMember { return &s.m_status.skillPoint; }},
    {1021, [](S& s) -> FieldMember { return &s.m_skills.guildSkillPoint; }},
    {1022, [](S& s) -> FieldMember { return &s.m_homun.skillPoint; }},
    {1023, [](S& s) -> FieldMember { return &s.m_mercenary.skillPoint; }},
    {1024, [](S& s) -> FieldMember { return &s.m_status.stat[kStr]; }},
    {1025, [](S& s) -> FieldMember { return &s.m_status.stat[kAgi]; }},
    {1026, [](S& s) -> FieldMember { return &s.m_status.stat[kVit]; }},
    {1027, [](S& s) -> FieldMember { return &s.m_status.stat[kInt]; }},
    {1028, [](S& s) -> FieldMember { return &s.m_status.stat[kDex]; }},
    {1029, [](S& s) -> FieldMember { return &s.m_status.stat[kLuk]; }},
    {1030, [](S& s) -> FieldMember { return &s.m_status.raiseCost[kStr]; }},
    {1031, [](S& s) -> FieldMember { return &s.m_status.raiseCost[kAgi]; }},
    {1032, [](S& s) -> FieldMember { return &s.m_status.raiseCost[kVit]; }},
    {1033, [](S& s) -> FieldMember { return &s.m_status.raiseCost[kInt]; }},
    {1034, [](S& s) -> FieldMember { return &s.m_status.raiseCost[kDex]; }},
    {1035, [](S& s) -> FieldMember { return &s.m_status.raiseCost[kLuk]; }},
    {1036, [](S& s) -> FieldMember { return &s.m_status.attackDelay; }},
    {1037, [](S& s) -> FieldMember { return &s.m_status.attack; }},
    {1038, [](S& s) -> FieldMember { return &s.m_status.magicDefence; }},
    {1039, [](S& s) -> FieldMember { return &s.m_status.attackDelayBonus; }},
    {1040, [](S& s) -> FieldMember { return &s.m_status.defence; }},
    {1041, [](S& s) -> FieldMember { return &s.m_status.defenceBonus; }},
    {1042, [](S& s) -> FieldMember { return &s.m_status.attackBonus; }},
    {1043, [](S& s) -> FieldMember { return &s.m_status.maxMagicAttack; }},
    {1044, [](S& s) -> FieldMember { return &s.m_status.minMagicAttack; }},
    {1045, [](S& s) -> FieldMember { return &s.m_status.magicDefenceBonus; }},
    {1046, [](S& s) -> FieldMember { return &s.m_status.hit; }},
    {1047, [](S& s) -> FieldMember { return &s.m_status.flee; }},
    {1048, [](S& s) -> FieldMember { return &s.m_status.critical; }},
    {1049, [](S& s) -> FieldMember { return &s.m_status.fleeBonus; }},
    {1050, [](S& s) -> FieldMember { return &s.m_equipedArrowIndex; }},
    {1051, [](S& s) -> FieldMember { return &s.m_status.money; }},
    {1052, [](S& s) -> FieldMember { return &s.m_status.speed; }},
    {1053, [](S& s) -> FieldMember { return &s.m_status.manner; }},
    {1054, [](S& s) -> FieldMember { return &s.m_status.nextJobExp; }},
    {1055, [](S& s) -> FieldMember { return &s.m_status.jobExp; }},
    {1056, [](S& s) -> FieldMember { return &s.m_status.standing; }},
    {1057, [](S& s) -> FieldMember { return &s.m_replayExtras.statusFlag; }},
    {1058, [](S& s) -> FieldMember { return &s.m_replayExtras.clockOffset; }},
    {1059, [](S& s) -> FieldMember { return &s.m_player.recordByte; }},
    {1060, [](S& s) -> FieldMember { return &s.m_player.look.headStyle; }},
    {1061, [](S& s) -> FieldMember { return &s.m_player.look.weapon; }},
    {1062, [](S& s) -> FieldMember { return &s.m_player.look.shield; }},
    {1063, [](S& s) -> FieldMember { return &s.m_player.look.bodyPalette; }},
    {1064, [](S& s) -> FieldMember { return &s.m_player.look.headPalette; }},
    {1065, [](S& s) -> FieldMember { return &s.m_player.look.accessory; }},
    {1066, [](S& s) -> FieldMember { return &s.m_player.look.accessory2; }},
    {1067, [](S& s) -> FieldMember { return &s.m_player.look.accessory3; }},
    {1068, [](S& s) -> FieldMember { return &s.m_player.bodyState; }},
    {1069, [](S& s) -> FieldMember { return &s.m_player.healthState; }},
    {1070, [](S& s) -> FieldMember { return &s.m_player.option; }},
    {1071, [](S& s) -> FieldMember { return &s.m_player.look.robe; }},
    {1072, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.job; }},
    {1073, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.headStyle; }},
    {1074, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.weapon; }},
    {1075, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.shield; }},
    {1076, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.accessory; }},
    {1077, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.accessory2; }},
    {1078, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.accessory3; }},
    {1079, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.headPalette; }},
    {1080, [](S& s) -> FieldMember { return &s.m_viewPlayer.look.bodyPalette; }},
    {1081,
     [](S& s) -> FieldMember {
         // The wrapper carries the width along with the address, which a bare pointer cannot do;
         // the shop title under 1097 is given as a bare pointer and so has no width here.
         // ByteField and ByteFlagField below likewise choose a form other than the one that the
         // member's own type would select.
         return FixedTextField{&s.m_viewPlayer.name, kViewedNameWidth};
     }},
    {1082, [](S& s) -> FieldMember { return ByteField{&s.m_player.team}; }},
    {1083, [](S& s) -> FieldMember { return &s.m_map.worldValues[0]; }},
    {1084, [](S& s) -> FieldMember { return &s.m_map.worldValues[1]; }},
    {1085, [](S& s) -> FieldMember { return ByteField{&s.m_player.enterByte}; }},
    {1086, [](S& s) -> FieldMember { return &s.m_cart.count; }},
    {1087, [](S& s) -> FieldMember { return &s.m_cart.maxCount; }},
    {1088, [](S& s) -> FieldMember { return &s.m_cart.weight; }},
    {1089, [](S& s) -> FieldMember { return &s.m_cart.maxWeight; }},
    {1090, [](S& s) -> FieldMember { return &s.m_ownShop.vendingSlots; }},
    {1091, [](S& s) -> FieldMember { return &s.m_ownShop.buyingSlots; }},
    {1092, [](S& s) -> FieldMember { return &s.m_replayExtras.chatWindowValue; }},
    {1093, [](S& s) -> FieldMember { return &s.m_replayExtras.replayValue; }},
    {1094, [](S& s) -> FieldMember { return &s.m_party.expShare; }},
    {1095, [](S& s) -> FieldMember { return &s.m_party.itemPickup; }},
    {1096, [](S& s) -> FieldMember { return &s.m_party.itemShare; }},
    {1097, [](S& s) -> FieldMember { return &s.m_ownShop.title; }},
    {1098, [](S& s) -> FieldMember { return ByteFlagField{&s.m_options.showEmblem}; }},
    {1099, [](S& s) -> FieldMember { return &s.m_replayExtras.chatMode; }},
};

// The getters capture nothing and form an address from the session they are handed, so the table
// holds no pointer into a particular session. They take a mutable session although saving starts
// from a const one; an entry must therefore only name a member and never change it. The tags jump
// from 2018 to 2029, so they must not be worked out from an entry's position. The stat bonuses in
// 2010 to 2015 keep the order of the stats in 1024 to 1029. The three spare values hold the places
// 2033, 2035 and 2037 between fields in use.
constexpr GroupField kGroup2000Fields[] = {
    {2010, [](S& s) -> FieldMember { return &s.m_status.statBonus[kStr]; }},
    {2011, [](S& s) -> FieldMember { return &s.m_status.statBonus[kAgi]; }},
    {2012, [](S& s) -> FieldMember { return &s.m_status.statBonus[kVit]; }},
    {2013, [](S& s) -> FieldMember { return &s.m_status.statBonus[kInt]; }},
    {2014, [](S& s) -> FieldMember { return &s.m_status.statBonus[kDex]; }},
    {2015, [](S& s) -> FieldMember { return &s.m_status.statBonus[kLuk]; }},
    {2016, [](S& s) -> FieldMember { return &s.m_status.attackRange; }},
    {2017, [](S& s) -> FieldMember { return &s.m_status.weight; }},
    {2018, [](S& s) -> FieldMember { return &s.m_status.maxWeight; }},
    {2029, [](S& s) -> FieldMember { return &s.m_status.hp; }},
    {2030, [](S& s) -> FieldMember { return &s.m_status.maxHp; }},
    {2031, [](S& s) -> FieldMember { return &s.m_status.sp; }},
    {2032, [](S& s) -> FieldMember { return &s.m_status.maxSp; }},
    {2033, [](S& s) -> FieldMember { return &s.m_replayExtras.spare[0]; }},
    {2034, [](S& s) -> FieldMember { return &s.m_shortcuts.page; }},
    {2035, [](S& s) -> FieldMember { return &s.m_replayExtras.spare[1]; }},
    {2036, [](S& s) -> FieldMember { return &s.m_shortcuts.letterKeys; }},
    {2037, [](S& s) -> FieldMember { return &s.m_replayExtras.spare[2]; }},
    {2038, [](S& s) -> FieldMember { return &s.m_replayExtras.mapEntryText; }},
};

} // namespace

// The field's type comes from the pointer that its getter returns, so changing a member's type in
// CSession can also change what is written for its tag.
Bytes SaveReplayGroup1000(const CSession& session)
{
    return SaveGroupFields(kGroup1000, kGroup1000Fields, session);
}

// Values go straight into the members through the addresses from the table, without passing
// through any setter of the session. Bytes that start with group 2000 give -1 here, because the
// opening tag has to be 1000.
int RestoreReplayGroup1000(CSession& session, ByteView bytes)
{
    return RestoreGroupFields(kGroup1000, kGroup1000Fields, session, bytes);
}

Bytes SaveReplayGroup2000(const CSession& session)
{
    return SaveGroupFields(kGroup2000, kGroup2000Fields, session);
}

// This group is read after group 1000, once the in-game mode starts, and overwrites the spare
// values that ResetReplayPlaybackState has emptied.
int RestoreReplayGroup2000(CSession& session, ByteView bytes)
{
    // Storing through bare addresses tells no window that hit points, weight or the shortcut page
    // have changed, so the refresh is handed over with the fields. Group 1000 passes no such step:
    // it is read in the log-in mode, before the in-game mode starts.
    return RestoreGroupFields(kGroup2000, kGroup2000Fields, session, bytes, [&] { session.RefreshAllWindows(); });
}

// Call this before the groups are restored. Run after group 2000, it would wipe the spare values
// just read from 2033, 2035 and 2037. The roster counts and the entered count have no tag in
// either table above, so neither of these groups gives them a value.
void ResetReplayPlaybackState(CSession& session)
{
    // The character choice is not shown in a playback; its counts read as one of each.
    CharacterRoster& roster = session.m_roster;
    // The list holds pointers so that the loop writes to the roster itself and not to copies. All
    // of them must have the same type, so a count that is not an int cannot simply be added here.
    for (int* count : {&roster.characterCount, &roster.normalSlots, &roster.premiumSlots, &roster.billingSlots,
                       &roster.firstBound, &roster.secondBound, &roster.mergeCount})
        *count = 1;
    // Neither table has an entry for the pet, so restoring these two groups would not replace one
    // left from earlier play.
    session.ClearPetInfo();
    session.m_map.enteredCount = 0;
    session.m_replayExtras.spare = {};
}
