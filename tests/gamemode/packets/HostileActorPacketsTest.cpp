// No packet about actors harms the client, whatever it holds.
#include "gamemode/packets/Dispatch.h"
#include "support/InGame.h"

#include <random>

namespace {

// Dispatches packets about actors with zeros, ones, noise and small numbers in them, to see that
// the client survives. The ids are split into shares, one for each test parameter, and Fill makes
// a packet of the right size for an id. Plant then writes known actor ids over it, so that
// handlers also reach actors who are really there. Frames run after each id let the client act on
// what it was told.
constexpr uint16_t kIds[] = {
    0x0078, 0x0079, 0x007b, 0x007c, 0x0080, 0x008a, 0x008b, 0x0095, 0x009d, 0x009e, 0x00a0, 0x00c0, 0x00c3,
    0x0106, 0x010c, 0x0114, 0x0115, 0x0117, 0x0119, 0x011a, 0x011f, 0x0131, 0x0132, 0x013d, 0x013e, 0x0148,
    0x0191, 0x0194, 0x0195, 0x0196, 0x019b, 0x01ab, 0x01ac, 0x01b0, 0x01b4, 0x01b9, 0x01c9, 0x01cf, 0x01d0,
    0x01d1, 0x01d2, 0x01d7, 0x01d8, 0x01d9, 0x01da, 0x01de, 0x01e1, 0x01ea, 0x01ec, 0x0229, 0x022a, 0x022b,
    0x022c, 0x0284, 0x028a, 0x029a, 0x02c1, 0x02d4, 0x02dd, 0x02e0, 0x02e1, 0x02ec, 0x02ed, 0x02ee, 0x02ef,
    0x02f0, 0x02f2, 0x043f, 0x0440, 0x07f7, 0x07f8, 0x07f9, 0x07fb, 0x080e, 0x0814, 0x0816, 0x084b, 0x0856,
    0x0857, 0x0858, 0x08b3, 0x08c7, 0x08c8, 0x08cf, 0x08d2, 0x08ff, 0x090f, 0x0914, 0x0915, 0x0977, 0x0983,
    0x0984, 0x0990, 0x099f, 0x09ca, 0x09cb, 0x09d1, 0x09db, 0x09dc, 0x09dd, 0x0a0e,
};
constexpr int kShares = 4;

class HostileActorPackets : public InGame, public testing::WithParamInterface<int> {
protected:
    enum Filling { kZeros, kOnes, kNoise, kSmallNumbers, kFillings };

    Bytes Fill(uint16_t id, int filling)
    {
        const PACKET_LEN_INFO info = GetPacketLenInfo(id);
        // A variable packet gets either its table length alone or 300 bytes more, so both a bare
        // header and a long body occur.
        Bytes bytes(info.length + (info.framing == Framing::Variable ? m_random() % 2 * 300 : 0));
        for (size_t at = 0; at < bytes.size(); ++at) {
            const uint8_t noise = static_cast<uint8_t>(m_random());
            // The order must match the Filling enum, which indexes it. The last choice clears odd
            // offsets, so a 16-bit field at an even offset holds 0 to 255.
            const uint8_t choices[] = {0, 0xFF, noise, static_cast<uint8_t>(at % 2 ? 0 : noise)};
            bytes[at] = choices[filling];
        }
        // The id goes in last because the filling has overwritten it.
        Plant(bytes, 0, id, 2);
        return bytes;
    }

    // Writes the low byte first and stops at the end of the buffer, so a packet too short for the
    // offset is left partly or wholly as it was.
    static void Plant(Bytes& bytes, size_t offset, uint32_t value, size_t width = 4)
    {
        for (size_t index = 0; index < width && offset + index < bytes.size(); ++index)
            bytes[offset + index] = static_cast<uint8_t>(value >> 8 * index);
    }

    std::mt19937 m_random{static_cast<uint32_t>(GetParam())};
};

TEST_P(HostileActorPackets, LeaveTheClientSound)
{
    // Noise hardly ever names somebody in sight, so known ids go where the packets have their subjects.
    constexpr std::pair<size_t, size_t> kSubjects[] = {{2, 2}, {2, 6}, {3, 3}, {4, 8}, {5, 5}, {10, 6}, {12, 8}};
    // Share 1, for example, takes the indexes 1, 5, 9 and so on, so the shares never overlap.
    for (size_t index = GetParam(); index < std::size(kIds); index += kShares) {
        for (uint32_t subject : {kPlayerId, kOtherPlayerId, kMonsterId}) {
            // An earlier packet may have removed these actors, so they are put back before each
            // subject.
            if (!Mode().FindActor(kOtherPlayerId))
                SpawnPc(kOtherPlayerId, {kStart.x + 1, kStart.y});
            if (!Mode().FindActor(kMonsterId))
                SpawnMonster(kMonsterId, {kStart.x - 1, kStart.y});
            for (int filling = 0; filling < kFillings; ++filling) {
                ASSERT_TRUE(DispatchPacket(Mode(), Fill(kIds[index], filling)));
                for (const auto& [first, second] : kSubjects) {
                    Bytes bytes = Fill(kIds[index], filling);
                    Plant(bytes, second, kMonsterId);
                    // The subject is planted second, so it wins where both offsets are the same,
                    // as in {2, 2}.
                    Plant(bytes, first, subject);
                    DispatchPacket(Mode(), bytes);
                }
            }
        }
        Frames();
    }
    Frames(10);
}

INSTANTIATE_TEST_SUITE_P(, HostileActorPackets, testing::Range(0, kShares));

} // namespace
