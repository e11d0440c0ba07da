// No packet harms the client, whatever it holds.
#include "base/Numeric.h"
#include "gamemode/packets/Dispatch.h"
#include "support/InGame.h"

#include <random>

namespace {

constexpr int kShares = 12;

// Every id that has a handler, but for those that end the stay on the map.
std::vector<uint16_t> SweptIds()
{
    std::vector<uint16_t> ids;
    for (int id = 0; id <= UINT16_MAX; ++id) {
        if (FindPacketHandler(id) && !IsOneOf(id, 0x0073, 0x02eb, 0x0081, 0x0091, 0x0092, 0x00b3, 0x018b))
            ids.push_back(id);
    }
    return ids;
}

class HostilePackets : public InGame, public testing::WithParamInterface<int> {
protected:
    enum Filling { kZeros, kOnes, kNoise, kSmallNumbers, kFillings };

    Bytes Fill(uint16_t id, int filling)
    {
        const PACKET_LEN_INFO info = GetPacketLenInfo(id);
        Bytes bytes(info.length + (info.framing == Framing::Variable ? m_random() % 2 * 300 : 0));
        for (size_t at = 0; at < bytes.size(); ++at) {
            const uint8_t noise = static_cast<uint8_t>(m_random());
            const uint8_t choices[] = {0, 0xFF, noise, static_cast<uint8_t>(at % 2 ? 0 : noise)};
            bytes[at] = choices[filling];
        }
        Plant(bytes, 0, id, 2);
        return bytes;
    }

    static void Plant(Bytes& bytes, size_t offset, uint32_t value, size_t width = 4)
    {
        for (size_t index = 0; index < width && offset + index < bytes.size(); ++index)
            bytes[offset + index] = static_cast<uint8_t>(value >> 8 * index);
    }

    std::mt19937 m_random{static_cast<uint32_t>(GetParam())};
};

TEST_P(HostilePackets, LeaveTheClientSound)
{
    // Noise hardly ever names somebody in sight, so known ids go where the packets have their subjects.
    constexpr std::pair<size_t, size_t> kSubjects[] = {{2, 2}, {2, 6}, {3, 3}, {4, 8}, {5, 5}, {10, 6}, {12, 8}};
    const std::vector<uint16_t> ids = SweptIds();
    for (size_t index = GetParam(); index < ids.size(); index += kShares) {
        for (uint32_t subject : {kPlayerId, kOtherPlayerId, kMonsterId}) {
            if (!Mode().FindActor(kOtherPlayerId))
                SpawnPc(kOtherPlayerId, {kStart.x + 1, kStart.y});
            if (!Mode().FindActor(kMonsterId))
                SpawnMonster(kMonsterId, {kStart.x - 1, kStart.y});
            for (int filling = 0; filling < kFillings; ++filling) {
                ASSERT_TRUE(DispatchPacket(Mode(), Fill(ids[index], filling)));
                for (const auto& [first, second] : kSubjects) {
                    Bytes bytes = Fill(ids[index], filling);
                    Plant(bytes, second, kMonsterId);
                    Plant(bytes, first, subject);
                    DispatchPacket(Mode(), bytes);
                }
                // Without a frame between them, the harness takes many boxes for one that nobody answers.
                if (!std::exchange(m_boxTexts, {}).empty())
                    Frames();
            }
        }
        Frames();
    }
    Frames(10);
}

INSTANTIATE_TEST_SUITE_P(, HostilePackets, testing::Range(0, kShares));

} // namespace
