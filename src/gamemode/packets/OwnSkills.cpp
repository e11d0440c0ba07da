// Single changes of the player's skills, the shortcut bar, and the windows that a skill or a search opens.
#include "gamemode/packets/Answers.h"
#include "session/SkillRules.h"

namespace {

// Reads single skills, shortcut slots and the contents of several windows from packets and hands
// them to the session or the window concerned. ReadSkillValues takes the fields that the three
// skill packets have in common: an update lays them over the skill already known, while
// ReadNamedSkill starts from an empty one and adds the name. The list handlers open their window
// only when there is something to put in it. The bargain tool's answers all go out as one message,
// told apart by the request they belong to.
void ReadSkillValues(SKILL_INFO& skill, const PacketView& packet)
{
    skill.m_isValid = true;
    skill.m_skillId = packet.U16(2);
    skill.m_type = packet.I32(4);
    skill.m_level = packet.I16(8);
    skill.m_spCost = packet.I16(10);
    skill.m_attackRange = packet.I16(12);
}

SKILL_INFO ReadNamedSkill(const PacketView& packet)
{
    SKILL_INFO skill;
    ReadSkillValues(skill, packet);
    skill.m_level = packet.U16(8); // unsigned in these two, unlike the update
    skill.m_name = packet.Text(14, kNameSize);
    skill.m_upgradable = packet.U8(38) != 0;
    return skill;
}

void Zc_SkillUpdate(CGameMode& mode, const PacketView& packet)
{
    CSession& session = Session();
    // The wait for an update ends here, whichever list the skill belongs to.
    mode.m_pending.skillUpdate = false;
    // It starts from the stored skill because the packet has no name; a fresh one would lose what
    // the packet leaves out.
    SKILL_INFO skill = session.GetSkillInfo(packet.U16(2));
    ReadSkillValues(skill, packet);
    skill.m_upgradable = packet.U8(14) != 0;
    session.UpdateIdRange(skill);
    // The id decides which one of the three lists takes the skill, and only the windows of that
    // list are refreshed.
    if (IsHomunSkill(skill.m_skillId)) {
        session.AddHomunSkill(skill, true);
        session.RefreshHomunSkillWnds();
    } else if (IsMerSkill(skill.m_skillId)) {
        session.AddMerSkill(skill, true);
        session.RefreshMerSkillWnds();
    } else {
        session.AddPlayerSkillWithType(skill, true);
        session.RefreshSkillWnds();
    }
}

void Zc_SkillAdd(CGameMode&, const PacketView& packet)
{
    const SKILL_INFO skill = ReadNamedSkill(packet);
    Session().StartIdRange(skill);
    // The flag is only raised here, and skill 336 still joins the list like the others.
    if (skill.m_skillId == 336)
        Session().m_player.hasSkill336 = true;
    Session().AddPlayerSkill(skill, true);
    Session().RefreshSkillWnds();
}

// An item grants it for one use, at once.
void Zc_ItemSkill(CGameMode& mode, const PacketView& packet)
{
    SKILL_INFO skill = ReadNamedSkill(packet);
    // The session knows the skill before the message that uses it is sent.
    Session().SetPacketSkill(skill);
    // The message gets the address of a local, which is valid for the length of this call.
    mode.SendMsg(GameMsg::UseShortcutSkill, &skill, skill.m_level, true);
}

void Zc_ShortcutList(CGameMode&, const PacketView& packet)
{
    ShortcutState& bar = Session().m_shortcuts;
    ByteReader in(packet.Sub(2)); // the older list is shorter, and what it lacks reads as empty
    // A braced list is evaluated from left to right, so the fields are read in the order of the
    // bytes: one for the flag, four for the id and two for the level, seven for each slot.
    const auto next = [&] { return SHORTCUT_SLOT{.isSkill = in.U8() != 0, .id = in.U32(), .level = in.U16()}; };
    // Both calls draw on the same reader, so the quick slots continue where the ordinary ones end.
    // Swapping the calls would mix up the two bars.
    std::ranges::generate(bar.slots, next);
    std::ranges::generate(bar.quickSlots, next);
}

void Zc_SpellList(CGameMode&, const PacketView& packet)
{
    for (const ByteView& id : packet.Records(2, 4)) {
        // Zero marks an unused place. A list of nothing but zeros opens no window.
        if (id.I32(0) == 0)
            continue;
        // The first real id creates the window, and the ones after it join the same list.
        if (!WindowMgr().IsOpen(WindowId::SpellList))
            WindowMgr().MakeWindow(WindowId::SpellList);
        SendToWindow(WindowId::SpellList, WindowMsg::AddListId, id.I32(0));
    }
}

void Zc_SpellList2(CGameMode&, const PacketView& packet)
{
    const std::vector<ByteView> ids = packet.Records(8, 2);
    // The kind is sent before the ids, and an empty list leaves the window as it was.
    if (!ids.empty())
        WindowMgr().MakeAndSend(WindowId::SpellList, WindowMsg::SetSpellListKind, packet.I32(4));
    for (const ByteView& id : ids)
        SendToWindow(WindowId::SpellList, WindowMsg::AddListId, id.I16(0));
}

void Zc_MonsterInfo(CGameMode&, const PacketView& packet)
{
    MONSTER_INFO monster{.job = packet.U16(2),
                         .level = packet.I16(4),
                         .size = packet.I16(6),
                         .hp = packet.I32(8),
                         .defence = packet.I16(12),
                         .race = packet.I16(14),
                         .elementLevel = packet.I16(16),
                         .element = packet.I16(18)};
    // The size of the array sets how many bytes are copied from offset 20 on.
    std::ranges::copy(packet.Sub(20, monster.resistances.size()).Span(), monster.resistances.begin());
    const bool isCastleGuard = IsOneOf(monster.job, 1285, 1286, 1287, 1829, 1830);
    // For these five jobs the packet is read but nothing is shown.
    if (!isCastleGuard)
        WindowMgr().MakeAndSend(WindowId::MonsterInfo, WindowMsg::SetMonsterInfo, &monster);
}

void Zc_StoreSearchOpen(CGameMode&, const PacketView& packet)
{
    // The kind and the remaining searches are stored before the window is created.
    Session().m_storeSearch.kind = packet.U16(2);
    Session().m_storeSearch.searchesLeft = packet.U8(4);
    WindowMgr().MakeWindow(WindowId::SearchStore);
}

void Zc_StoreSearchFailure(CGameMode&, const PacketView& packet)
{
    constexpr int kStatus = 1;
    SendToWindow(WindowId::SearchStore, WindowMsg::StoreSearchResult, kStatus, packet.U8(2));
}

// The value tells the tool which of its requests an answer belongs to, since all three answers
// arrive as the same window message.
enum BargainRequest { kLookUp, kRegister, kRemove };

void Zc_BargainToolOpen(CGameMode&, const PacketView&)
{
    WindowMgr().ToggleWindow(WindowId::BargainSaleTool);
}

void Zc_BargainToolItem(CGameMode&, const PacketView& packet)
{
    const bool isUnknown = packet.U16(2) == 1;
    // An unknown item is reported as id 0, whatever id the packet holds; the last value is passed
    // on in both cases.
    SendToWindow(WindowId::BargainSaleTool, WindowMsg::BargainSaleResult, kLookUp, isUnknown ? 0 : packet.U16(4),
                 packet.U32(6));
}

// Registering and removing have the same answer layout. The template makes a separate handler for
// each, so the table alone decides the request.
template <BargainRequest kRequest> void Zc_BargainToolResult(CGameMode&, const PacketView& packet)
{
    SendToWindow(WindowId::BargainSaleTool, WindowMsg::BargainSaleResult, kRequest, packet.U16(2));
}

const PacketHandlers kHandlers{
    {0x07e1, Zc_SkillUpdate},
    {0x0111, Zc_SkillAdd},
    {0x0147, Zc_ItemSkill},
    {0x02b9, Zc_ShortcutList},
    {0x07d9, Zc_ShortcutList},
    {0x01cd, Zc_SpellList},
    {0x0442, Zc_SpellList2},
    {0x018c, Zc_MonsterInfo},
    {0x083a, Zc_StoreSearchOpen},
    {0x0837, Zc_StoreSearchFailure},
    {0x09b5, Zc_BargainToolOpen},
    {0x09ad, Zc_BargainToolItem},
    {0x09af, Zc_BargainToolResult<kRegister>},
    {0x09b1, Zc_BargainToolResult<kRemove>},
};

} // namespace
