// The ground items, skill units, names and emblems that a recording saves when it starts.
#include "gamemode/ReplayStoredState.h"

#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "actor/CSkill.h"
#include "base/Chunks.h"
#include "base/CodePage.h"
#include "core/File.h"
#include "core/Paths.h"
#include "gamemode/CGameMode.h"
#include "gamemode/packets/Dispatch.h"
#include "replay/ReplayGroup.h"
#include "session/CGuildInfo.h"
#include "session/EmblemCache.h"
#include "session/SpriteNames.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <fmt/format.h>

namespace {

constexpr int kItemGroup = 15000;
constexpr int kItemRecord = 207;
constexpr uint16_t kItemEntryPacket = 0x009d;
// The sum of what BuildItemBundle writes: 2 + 4 + 2 + 1 + 2 + 2 + 2 + 1 + 1 = 17 bytes. A field
// added there must be added here, or Feed drops the record as too long.
constexpr size_t kItemEntrySize = 17;

constexpr int kSkillUnitGroup = 17000;
constexpr int kSkillUnitRecord = 205;
// Read but not written: BuildSkillUnitBundle makes only plain unit records, while the loader still
// takes this form.
constexpr int kGraffitiUnitRecord = 206;
constexpr uint16_t kSkillUnitPacket = 0x011f;
constexpr uint16_t kGraffitiUnitPacket = 0x01c9;
// Two bytes of packet id, two ids of 4, two coordinates of 2, and two single bytes: 16.
constexpr size_t kSkillUnitSize = 16;
constexpr size_t kGraffitiUnitSize = 97;

// A group is marked with its number at the start and the number plus one at the end. 13001 is
// therefore the end mark, and the records start at 13002.
constexpr int kNameGroup = 13000;
constexpr int kEmblemRecord = 13002;
constexpr int kFullNameRecord = 13003;
constexpr int kGuildIdRecord = 13004;
constexpr int kEmblemVersionRecord = 13005;

// An id and four lengths: the least room a full-name entry takes.
constexpr size_t kLeastFullNameEntry = 4 + 4 * 4;

std::string EmblemPath(std::string_view fileName)
{
    return fmt::format("{}\\{}", kEmblemFolder, fileName);
}

// The amount that an item's label ("Apple: 12 ea.") shows: the number before the label's last three characters.
// Spaces between the number and those characters are passed over.
int AmountOfLabel(std::string_view label)
{
    constexpr size_t kUnitLength = 3;
    // This also keeps the unsigned subtraction below from wrapping round on a short label.
    if (label.size() < kUnitLength)
        return 0;
    // "Apple: 12 ea." becomes "Apple: 12 ", then "Apple: 12" without the space, and the part after
    // the last space is "12".
    std::string_view head = label.substr(0, label.size() - kUnitLength);
    while (!head.empty() && head.back() == ' ')
        head.remove_suffix(1);
    const size_t space = head.rfind(' ');
    const std::string_view digits = space == std::string_view::npos ? head : head.substr(space + 1);
    // A label without an amount ends here: "Apple" is cut to "Ap", which is no number, and gives
    // 0.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    // Digits stop counting once the amount is above 100,000,000. The largest step is then
    // 100,000,000 * 10 + 9, which fits an int however long the number is.
    int amount = 0;
    for (char digit : digits)
        amount = amount > 100'000'000 ? amount : amount * 10 + (digit - '0');
    return amount;
}

// A stored record goes to its handler as the packet it was, placed in a buffer of that packet's length.
void Feed(CGameMode& mode, uint16_t id, ByteView record, size_t packetSize)
{
    // The size test comes before the id is read. A record longer than its packet, or one that
    // starts with another id, is dropped.
    if (record.Size() > packetSize || record.Size() < 2 || record.U16(0) != id)
        return;
    // A shorter record is filled up with zeros, so the handler gets the full length: 12 bytes of
    // an item record are followed by 5 zeros.
    Bytes packet(packetSize, 0);
    std::copy(record.Span().begin(), record.Span().end(), packet.begin());
    DispatchPacket(mode, PacketView(ByteView(packet)));
}

// Writes a 32-bit length and then the bare bytes, the form that ReadText takes apart.
void AppendText(ByteWriter& out, std::string_view text)
{
    out.U32(text.size()).Append(text);
}

std::string ReadText(ByteReader& in)
{
    // The length goes through CheckCount, at one byte per character, before anything is taken.
    // Callers look at in.Ok() before they use the text.
    return WithoutCharMarks(std::string(AsText(in.Take(in.CheckCount(in.U32(), 1)).Span())));
}

// Written back under the emblem folder; a name that would leave it is not written.
void SaveTempEmblem(ByteView body)
{
    // The body is a length-prefixed name followed by the image, which has no length of its own and
    // runs to the end. The name is checked before a path is made from it.
    ByteReader in(body);
    const std::string name = ReadText(in);
    if (!in.Ok() || !IsPlainFileName(name) || !MakeDirectoryPath(kEmblemFolder))
        return;
    SaveFile(EmblemPath(name), in.Take(in.Left()));
}

} // namespace

Bytes BuildItemBundle(const CGameMode& mode)
{
    ChunkWriter chunks;
    chunks.Mark(kItemGroup);
    for (const CItem* item : mode.World().Items()) {
        // The position is split into a cell and a place within it, and both are stored, so the
        // item comes back where it lay and not just in the same cell.
        const auto [cell, sub] = WorldToCellWithSub(item->m_pos.x, item->m_pos.z);
        chunks.Chunk(kItemRecord, ByteWriter()
                                      .U16(kItemEntryPacket)
                                      .U32(item->GetAid())
                                      .U16(item->ItemId())
                                      .U8(item->IsIdentified())
                                      .U16(cell.x)
                                      .U16(cell.y)
                                      .U16(AmountOfLabel(item->Label()))
                                      .U8(sub.x)
                                      .U8(sub.y)
                                      .Data());
    }
    return chunks.Mark(kItemGroup + 1).Take();
}

int LoadStoredItems(CGameMode& mode, ByteView bytes)
{
    // Records with another tag are passed over.
    return ReadGroup(kItemGroup, bytes, [&](const TaggedChunk& chunk) {
        if (chunk.tag == kItemRecord)
            Feed(mode, kItemEntryPacket, chunk.data, kItemEntrySize);
    });
}

// Graffiti too are stored as plain units.
Bytes BuildSkillUnitBundle(const CGameMode& mode)
{
    // Every unit is written with this same value, whatever its state when the recording starts.
    constexpr int kVisible = 1;
    ChunkWriter chunks;
    chunks.Mark(kSkillUnitGroup);
    for (const CSkill* unit : mode.World().Skills()) {
        const Point cell = WorldToCell(unit->m_pos.x, unit->m_pos.z);
        chunks.Chunk(kSkillUnitRecord, ByteWriter()
                                           .U16(kSkillUnitPacket)
                                           .U32(unit->Gid())
                                           .U32(unit->m_sourceId)
                                           .U16(cell.x)
                                           .U16(cell.y)
                                           .U8(unit->GetJob())
                                           .U8(kVisible)
                                           .Data());
    }
    return chunks.Mark(kSkillUnitGroup + 1).Take();
}

int LoadStoredSkillUnits(CGameMode& mode, ByteView bytes)
{
    return ReadGroup(kSkillUnitGroup, bytes, [&](const TaggedChunk& chunk) {
        if (chunk.tag == kSkillUnitRecord)
            Feed(mode, kSkillUnitPacket, chunk.data, kSkillUnitSize);
        else if (chunk.tag == kGraffitiUnitRecord)
            Feed(mode, kGraffitiUnitPacket, chunk.data, kGraffitiUnitSize);
    });
}

// Returns the number of names. With none, out is left untouched, so the caller must test the
// result before it uses the body.
size_t BuildFullNameBody(const CGameMode& mode, Bytes& out)
{
    const std::map<uint32_t, ActorFullName>& names = mode.m_names.actorFullNames;
    if (names.empty())
        return 0;
    ByteWriter body;
    body.U32(names.size());
    for (const auto& [id, full] : names) {
        body.U32(id);
        // The order of these four texts is the file format; RestoreFullNames lists them in the
        // same order. An entry with the name "Bob" and three empty texts takes 4 + 7 + 4 + 4 + 4 =
        // 23 bytes.
        for (const std::string* text : {&full.name, &full.party, &full.guild, &full.position})
            AppendText(body, *text);
    }
    out = body.Take();
    return names.size();
}

size_t RestoreFullNames(CGameMode& mode, ByteView body)
{
    std::map<uint32_t, ActorFullName>& names = mode.m_names.actorFullNames;
    // The names known so far are dropped first, so a body without entries leaves the map empty.
    names.clear();
    ByteReader in(body);
    // The count is read together with the least size of an entry, 20 bytes, since it can't exceed
    // what the body has room for.
    const size_t count = in.Count(kLeastFullNameEntry);
    for (size_t i = 0; i < count; ++i) {
        const uint32_t id = in.U32();
        ActorFullName full;
        for (std::string* text : {&full.name, &full.party, &full.guild, &full.position})
            *text = ReadText(in);
        // An entry that is cut short is thrown away whole and ends the reading; the complete ones
        // before it stay.
        if (!in.Ok())
            break;
        names[id] = std::move(full);
    }
    // The size of the map, not the stored count: an id that occurs twice is held once, with its
    // later texts.
    return names.size();
}

// Fills out with one emblem record and returns true only for a guild whose file was read and is
// not in done yet. On false, out keeps its old content and must not be written again.
bool LoadTempEmblem(Bytes& out, std::set<std::string>& done, int guildId, int emblemVersion)
{
    if (guildId < 1)
        return false;
    const std::string name = GetGraffitiFileName(guildId, emblemVersion);
    if (done.contains(name))
        return false;
    // A name goes into done only after its file was read, so a missing emblem is looked for again
    // with the next actor of that guild.
    const std::optional<Bytes> emblem = LoadFile(EmblemPath(name), FileRoot::Client, FileSource::Disk);
    if (!emblem)
        return false;
    ByteWriter body;
    // Name first, then the image up to the end, as SaveTempEmblem reads it.
    AppendText(body, name);
    out = body.Append(*emblem).Take();
    done.insert(name);
    return true;
}

Bytes BuildNameBundle(const CGameMode& mode)
{
    ChunkWriter chunks;
    chunks.Mark(kNameGroup);
    Bytes body;
    if (BuildFullNameBody(mode, body) > 0)
        chunks.Chunk(kFullNameRecord, body);

    std::set<std::string> done;
    // Without a player both values are 0. No emblem is written for guild 0, but the two number
    // records below still are.
    const CGameActor* player = mode.Player();
    const int guildId = player ? player->GetGuildId() : 0;
    const int emblemVersion = player ? player->GetEmblemVersion() : 0;
    if (LoadTempEmblem(body, done, guildId, emblemVersion))
        chunks.Chunk(kEmblemRecord, body);
    // The player's emblem goes in before these numbers, so on loading its file is saved before
    // SetGuildInfo is called. The id must stay ahead of the version, which is what triggers that
    // call.
    chunks.U32(kGuildIdRecord, guildId).U32(kEmblemVersionRecord, emblemVersion);
    // The set is shared with the player's emblem above, so ten actors of one guild with the same
    // emblem version add at most one record.
    for (const CGameActor* actor : mode.World().Actors()) {
        if (LoadTempEmblem(body, done, actor->GetGuildId(), actor->GetEmblemVersion()))
            chunks.Chunk(kEmblemRecord, body);
    }
    return chunks.Mark(kNameGroup + 1).Take();
}

// The guild id comes before its emblem version; a version alone gives the player guild 0.
int LoadStoredNames(CGameMode& mode, ByteView bytes)
{
    // Lives outside the lambda, because the id arrives in one record and is used when a later one
    // brings the version.
    int guildId = 0;
    return ReadGroup(kNameGroup, bytes, [&](const TaggedChunk& chunk) {
        switch (chunk.tag) {
        case kEmblemRecord:
            SaveTempEmblem(chunk.data);
            break;
        case kFullNameRecord:
            RestoreFullNames(mode, chunk.data);
            break;
        case kGuildIdRecord:
            guildId = chunk.Int();
            break;
        case kEmblemVersionRecord:
            // The version record applies both values. The guild information is set even when there
            // is no player to carry them.
            if (CGameActor* player = mode.Player())
                player->SetGuildInfo(guildId, chunk.Int());
            g_guildInfo.m_guildId = guildId;
            g_guildInfo.m_emblemVersion = chunk.Int();
            break;
        default:
            break;
        }
    });
}
