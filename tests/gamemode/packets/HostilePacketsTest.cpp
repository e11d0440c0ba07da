// No packet harms the client, whatever it holds and whenever it comes.
#include "base/Numeric.h"
#include "core/ModeMgr.h"
#include "gamemode/packets/Dispatch.h"
#include "session/CSession.h"
#include "support/HostileBytes.h"
#include "support/InGame.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace {

using hostile::kFillings;
using hostile::kLeavingIds;
using hostile::Plant;
using hostile::SweptIds;

constexpr int kShares = 12;

// The client folder is made inside a folder of its own, so that whatever a packet leads the client to write beside
// it is seen.
class PrivateTempRoot {
protected:
    PrivateTempRoot() : m_previous(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "")
    {
        m_root = (fs::temp_directory_path() / "vornakel-root-XXXXXX").string();
        if (!mkdtemp(m_root.data()))
            throw std::runtime_error("Cannot create " + m_root);
        setenv("TMPDIR", m_root.c_str(), 1);
    }
    ~PrivateTempRoot()
    {
        if (m_previous.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_previous.c_str(), 1);
        std::error_code error;
        fs::remove_all(m_root, error);
    }

    // Everything under the root, but what lies in the client folder.
    std::set<std::string> EntriesBeside(const std::string& clientFolder) const
    {
        std::set<std::string> entries;
        for (auto it = fs::recursive_directory_iterator(m_root); it != fs::recursive_directory_iterator(); ++it) {
            if (it->path() == clientFolder)
                it.disable_recursion_pending();
            else
                entries.insert(it->path().string());
        }
        return entries;
    }

    std::string m_root;

private:
    std::string m_previous;
};

class Hostile : public PrivateTempRoot, public InGame {
protected:
    void SetUp() override
    {
        ASSERT_EQ(fs::path(m_folder.Path()).parent_path(), m_root);
        EnterMap();
        m_besideBefore = EntriesBeside(m_folder.Path());
    }

    // Also after a packet has led the client off the map.
    void EnterMap()
    {
        InGame::SetUp();
        // Chat lines are written to the log as well.
        Session().m_options.autoSaveChat = true;
    }

    void TearDown() override { EXPECT_EQ(EntriesBeside(m_folder.Path()), m_besideBefore); }

    Bytes Fill(uint16_t id, int filling) { return hostile::Fill(id, filling, m_random); }

    std::mt19937 m_random{1};

private:
    std::set<std::string> m_besideBefore;
};

class HostilePackets : public Hostile, public testing::WithParamInterface<int> {
protected:
    HostilePackets() { m_random.seed(static_cast<uint32_t>(GetParam())); }
};

TEST_P(HostilePackets, LeaveTheClientSound)
{
    // Noise hardly ever names somebody in sight, so known ids go where the packets have their subjects.
    constexpr std::pair<size_t, size_t> kSubjects[] = {{2, 2}, {2, 6}, {3, 3}, {4, 8}, {5, 5}, {10, 6}, {12, 8}};
    const std::vector<uint16_t> all = SweptIds();
    std::vector<uint16_t> ids;
    for (size_t index = GetParam(); index < all.size(); index += kShares)
        ids.push_back(all[index]);
    // Out of the order in which a server would send them: a trade's end before its start, a list before its window.
    std::ranges::shuffle(ids, m_random);

    for (const uint16_t id : ids) {
        for (uint32_t subject : {kPlayerId, kOtherPlayerId, kMonsterId}) {
            if (!Mode().FindActor(kOtherPlayerId))
                SpawnPc(kOtherPlayerId, {kStart.x + 1, kStart.y});
            if (!Mode().FindActor(kMonsterId))
                SpawnMonster(kMonsterId, {kStart.x - 1, kStart.y});
            for (int filling = 0; filling < kFillings; ++filling) {
                ASSERT_TRUE(DispatchPacket(Mode(), Fill(id, filling)));
                for (const auto& [first, second] : kSubjects) {
                    Bytes bytes = Fill(id, filling);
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

// Each of these ends the stay on the map, so the client is put back on it after each one.
TEST_F(Hostile, PacketsThatLeaveTheMapLeaveTheClientSound)
{
    constexpr uint32_t kLoopback = 0x0100007F; // 127.0.0.1 as it lies on the wire
    constexpr uint16_t kClosedPort = 9;
    for (const uint16_t id : kLeavingIds) {
        for (int filling = 0; filling < kFillings; ++filling) {
            Bytes bytes = Fill(id, filling);
            // A new map server is sought only on this machine.
            if (id == 0x0092) {
                Plant(bytes, 22, kLoopback);
                Plant(bytes, 26, kClosedPort, 2);
            }
            ASSERT_TRUE(DispatchPacket(Mode(), bytes));
            m_boxTexts.clear();
            Frames(3);
            EnterMap();
        }
    }
}

} // namespace
