// The connection against a real socket on loopback.
#include "net/Connection.h"

#include "net/Send.h"
#include "support/SteppedClock.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

using testing::ElementsAre;

namespace {

// Checks the packet table, the builder, the key generator and the connection, the last with both
// ends of a loopback socket in one thread. Since nothing runs in the background, the client moves
// only when a test polls it, and the helpers alternate polling with reading at the server's end.
// Tests of pure framing skip the socket and feed bytes directly. Time comes from a stepped clock,
// so delays are exact.
constexpr uint16_t kKeepAlive = 0x0187; // 6 bytes
constexpr uint16_t kChat = 0x008e;      // variable
constexpr uint16_t kFirstKey = 0x46d;
constexpr uint16_t kThirdKey = 0x5b20;

// Holds both ends of the wire, together with the clock, the connection and the packet manager that
// the code under test reaches through global accessors.
class Wire : public testing::Test {
protected:
    // Binds but does not listen, so a connection to this port is refused until Connect listens.
    // The refusal test depends on that.
    Wire()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_address = {"127.0.0.1", ntohs(address.sin_port)};
    }

    ~Wire() override
    {
        close(m_server);
        close(m_listener);
    }

    // The system completes the handshake from the backlog, so accept can follow in the same thread
    // without a deadlock.
    void Connect()
    {
        listen(m_listener, 1);
        ASSERT_TRUE(Connection().Connect(m_address));
        m_server = accept(m_listener, nullptr, nullptr);
    }

    void ServerSends(ByteSpan bytes) { ASSERT_EQ(send(m_server, bytes.data(), bytes.size(), 0), std::ssize(bytes)); }
    // The exchange leaves -1 behind, so the destructor does not close a descriptor number that may
    // have been given out again.
    void ServerCloses() { close(std::exchange(m_server, -1)); }

    // A closed peer counts as input too, since poll then reports the end of the stream.
    bool ServerHasInput(int waitMs)
    {
        pollfd input{.fd = m_server, .events = POLLIN};
        return poll(&input, 1, waitMs) > 0;
    }

    // Steps the client until so many bytes have reached the server.
    Bytes ServerReads(size_t count)
    {
        // The result is shorter than asked for when the connection is lost or nothing arrives for
        // five seconds, so callers compare the size or the contents.
        Bytes bytes(count);
        size_t done = 0;
        // Polling the client inside the loop is what pushes out the bytes it still holds; waiting
        // for the server alone would stall.
        while (done < count && Connection().Poll() && ServerHasInput(5000))
            done += std::max<ssize_t>(0, recv(m_server, bytes.data() + done, count - done, 0));
        bytes.resize(done);
        return bytes;
    }

    bool PollUntilLost()
    {
        // Gives up after at least five seconds, so a loss that is never reported fails the test
        // and does not hang it.
        for (int step = 0; step < 5000; ++step) {
            if (!Connection().Poll())
                return true;
            usleep(1000);
        }
        return false;
    }

    std::vector<Bytes> TakePackets()
    {
        std::vector<Bytes> packets;
        for (Bytes packet; Connection().RecvPacket(packet);)
            packets.push_back(packet);
        return packets;
    }

    SteppedClock m_clock;
    CVorConnection m_connection;
    // Owns the packet keys too. A second manager is refused while one lives, so it has to go with
    // its test.
    std::unique_ptr<CReassemblyPacketMgr> m_packetMgr = CReassemblyPacketMgr::CreateInstance();
    SERVER_ADDR m_address;
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_server = -1;
};

TEST(PacketLength, TheTableIsWhole)
{
    int fixed = 0, variable = 0, recorded = 0;
    // The counter is an int because a 16-bit one would wrap from 65535 to 0 and never end the
    // loop.
    for (int id = 0; id <= UINT16_MAX; ++id) {
        fixed += GetPacketLenInfo(id).framing == Framing::Fixed;
        variable += GetPacketLenInfo(id).framing == Framing::Variable;
        recorded += GetPacketRecordFlag(id);
    }
    EXPECT_EQ(std::tuple(fixed, variable, recorded), std::tuple(988, 217, 550));
    for (auto [id, size] :
         {std::pair{0x0001, 4u}, {0x0069, 47u}, {0x022d, 19u}, {0x02bf, 12u}, {0x09c5, 1042u}, {0x0a13, 2u}})
        EXPECT_EQ(CVorConnection::GetPacketSize(id), size) << id;
}

TEST(PacketBuilder, TheTableFramesARequest)
{
    // The byte is placed at offset 3, and the gap before it and the rest up to 6 bytes are filled
    // with zeros.
    EXPECT_THAT(Packet(kKeepAlive).At(3).U8(-1).Build(), ElementsAre(0x87, 1, 0, 0xff, 0, 0));
    // Eight bytes of text are cut to the four that the fixed length leaves after the id.
    EXPECT_THAT(Packet(kKeepAlive).Text("abcdefg", 8).Build(), ElementsAre(0x87, 1, 'a', 'b', 'c', 'd'));
    // Id and length take 4 bytes and the text with its terminator 3, so the length field says 7.
    EXPECT_THAT(Packet(kChat).TerminatedText("hi").Build(), ElementsAre(0x8e, 0, 7, 0, 'h', 'i', 0));
    EXPECT_THAT(Packet::Unframed(kChat).U8(5).Build(), ElementsAre(0x8e, 0, 5));
    EXPECT_EQ(Packet(0x02bf).Build().size(), 12u);
    EXPECT_EQ(Packet(kChat).At(65535).Build().size(), 65535u);
    // A length of 65536 does not fit the 16-bit field, and the builder gives an empty result.
    EXPECT_THAT(Packet(kChat).At(65536).Build(), ElementsAre());
}

TEST_F(Wire, PacketsComeOutWholeHoweverTheBytesArrive)
{
    // Fixed, id alone, variable, below its least length, unlisted, and larger than the queue's first storage.
    const std::vector<Bytes> packets = {{0x87, 1, 1, 2, 3, 4},     {0x7d, 0},
                                        {0x8e, 0, 6, 0, 'h', 'i'}, {0x69, 0, 4, 0},
                                        {0xbf, 2, 5, 0, 9},        Packet(kChat).At(65534).U8(1).Build()};
    ByteWriter stream;
    for (const Bytes& packet : packets)
        stream.Append(packet);

    // Pieces of 1 split every id and length field, and 100000 brings the whole stream of 65558
    // bytes at once.
    for (size_t piece : {1, 7, 2048, 100000}) {
        std::vector<Bytes> taken;
        for (size_t offset = 0; offset < stream.Size(); offset += piece) {
            Connection().Feed(ByteView(stream.Data()).Sub(offset, piece).Span());
            for (Bytes& packet : TakePackets())
                taken.push_back(std::move(packet));
        }
        EXPECT_TRUE(taken == packets) << "in pieces of " << piece;
        Connection().ResetQueues();
    }
    // The last packet here claims 4 bytes where the table lists 47 for its id. It comes out whole
    // all the same, so readers have to ask HasFixedPart first.
    EXPECT_TRUE(PacketView(packets[2]).HasFixedPart() && !PacketView(packets[3]).HasFixedPart());
}

TEST_F(Wire, ALengthBelowTheHeaderEmptiesTheQueues)
{
    for (uint8_t length : {0, 1, 3}) {
        // The packet behind the bad length is dropped with it, because its start can no longer be
        // known. Bytes fed afterwards are framed afresh, which the second half shows.
        Connection().Feed(Bytes{0x8e, 0, length, 0, 0x7d, 0});
        EXPECT_THAT(TakePackets(), ElementsAre());
        Connection().Feed(Bytes{0x7d, 0});
        EXPECT_EQ(TakePackets().size(), 1u);
    }
}

TEST_F(Wire, AStepReadsOneChunkAndWhatArrivedOutlastsTheClose)
{
    Connect();
    ByteWriter stream;
    // Four raw bytes, a packet of 3000 and the first 3 bytes of a packet of 6. The unfinished one
    // never comes out, even after the close.
    stream.U32(2000001).Append(Packet(kChat).At(3000).Build()).U16(kKeepAlive).U8(1);
    ServerSends(stream.Data());
    ServerCloses();

    Bytes echo;
    while (Connection().Recv(echo, 4, true) == 0)
        ASSERT_TRUE(Connection().Poll());
    EXPECT_EQ(ByteView(echo).U32(0), 2000001u);
    // One step has brought in the raw bytes but not yet the whole packet of 3000.
    EXPECT_THAT(TakePackets(), ElementsAre());

    ASSERT_TRUE(PollUntilLost());
    EXPECT_FALSE(Connection().IsOpen() || Connection().WasRefused());
    EXPECT_TRUE(Connection().Poll()) << "the loss is told once";
    EXPECT_THAT(TakePackets(), ElementsAre(testing::SizeIs(3000)));
}

TEST_F(Wire, RawBytesAreTakenExactlyOrAsFarAsTheyGo)
{
    // The last argument of Recv asks for the exact count or nothing; without it, Recv takes what
    // there is, so the third call gets the single byte left.
    Connection().Feed(Bytes{1, 2, 3});
    Bytes taken{9};
    EXPECT_EQ(Connection().Recv(taken, 4, true), 0u);
    EXPECT_THAT(taken, ElementsAre(9));
    EXPECT_EQ(Connection().Recv(taken, 2, false), 2u);
    EXPECT_THAT(taken, ElementsAre(1, 2));
    EXPECT_EQ(Connection().Recv(taken, 4, false), 1u);
    EXPECT_THAT(taken, ElementsAre(3));
    EXPECT_EQ(Connection().Recv(taken, 4, false), 0u);
}

TEST_F(Wire, TheErrorFlagHoldsTheOutcomeOfTheLastMarkedStep)
{
    Connection().PollAndMark();
    EXPECT_FALSE(Connection().ErrorFlag()) << "without a socket nothing is marked";
    Connect();
    ServerCloses();
    while (Connection().IsOpen())
        Connection().PollAndMark();
    EXPECT_TRUE(Connection().ErrorFlag());
    Connection().PollAndMark();
    EXPECT_TRUE(Connection().ErrorFlag()) << "a step without a socket leaves it";
    // A marked step records the loss without using it up, so the next plain Poll still reports it.
    EXPECT_FALSE(Connection().Poll()) << "the pump still hears of the loss";
    Connection().Disconnect();
    EXPECT_FALSE(Connection().ErrorFlag());
}

TEST_F(Wire, ARefusalIsToldEvenWhenARequestMeetsItFirst)
{
    // Text that is no address fails at once, while a refusal shows only in later steps.
    EXPECT_FALSE(Connection().Connect({"no address", 1}));
    ASSERT_TRUE(Connection().Connect(m_address));
    // Either request may be the first to meet the socket's error, and it must not hide that the
    // cause was a refusal.
    SendPacket(Packet(kKeepAlive));
    SendPacket(Packet(kKeepAlive));
    EXPECT_TRUE(PollUntilLost());
    EXPECT_TRUE(Connection().WasRefused());
}

TEST_F(Wire, AnAddressMayBeWrittenInTheShortDottedForm)
{
    listen(m_listener, 1);
    ASSERT_TRUE(Connection().Connect({"127.1", m_address.port}));
    m_server = accept(m_listener, nullptr, nullptr);
    SendPacket(Packet(kKeepAlive));
    EXPECT_EQ(ServerReads(6).size(), 6u);
}

TEST_F(Wire, SendingToAServerThatIsGoneIsALossNotASignal)
{
    Connect();
    ServerCloses();
    // The first sends after the close may still succeed; the reset that answers them makes a later
    // one fail. By default such a send raises SIGPIPE and would end the test process.
    while (Connection().IsOpen())
        SendPacket(Packet(kKeepAlive));
    EXPECT_FALSE(Connection().Poll());
    EXPECT_FALSE(Connection().WasRefused());
}

TEST_F(Wire, KeysFollowTheOrderOfRequests)
{
    const auto nextKey = [&] {
        SendPacket(Packet(kKeepAlive));
        // The key is mixed into the id by exclusive or, so doing it again with the plain id gives
        // the key back.
        return ByteView(ServerReads(6)).U16(0) ^ kKeepAlive;
    };
    CPacketKeyGenerator::GetInstance().Generate(CPacketKeyGenerator::kSwitchOn);
    SendPacket(Packet(kKeepAlive));
    SendPacket(Packet(kKeepAlive));
    Connect();
    EXPECT_EQ(nextKey(), kThirdKey) << "requests without a socket use up their keys";
    // The call above took the third key and these 28 take the fourth to the 31st, so the next one
    // is the 32nd.
    for (int request = 3; request < 31; ++request)
        nextKey();
    EXPECT_EQ(nextKey(), 0x16dc);
    CPacketKeyGenerator::GetInstance().Generate(CPacketKeyGenerator::kSwitchOn);
    EXPECT_EQ(nextKey(), kFirstKey);
    for (int mode : {CPacketKeyGenerator::kSwitchOff, -1, 7}) {
        CPacketKeyGenerator::GetInstance().Generate(CPacketKeyGenerator::kSwitchOn);
        nextKey();
        EXPECT_EQ(CPacketKeyGenerator::GetInstance().Generate(mode), 0);
        // A key of 0 leaves the id as it is.
        EXPECT_EQ(nextKey(), 0) << "mode " << mode << " switches off";
    }

    Connection().DisableSending();
    SendPacket(Packet(kKeepAlive));
    EXPECT_FALSE(ServerHasInput(20));
}

TEST(PacketKeys, OneGeneratorIsMadeByItsManagerAndASecondIsRefused)
{
    std::unique_ptr<CReassemblyPacketMgr> manager = CReassemblyPacketMgr::CreateInstance();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance());
    CPacketKeyGenerator& keys = CPacketKeyGenerator::GetInstance();
    EXPECT_FALSE(CPacketKeyGenerator::CreateInstance());
    EXPECT_EQ(&CPacketKeyGenerator::GetInstance(), &keys) << "the first generator stays";
    manager.reset();
    EXPECT_FALSE(CPacketKeyGenerator::Exists()) << "the manager takes its generator with it";
    EXPECT_EQ(GeneratePacketKey(CPacketKeyGenerator::kNextKey), 0);

    const std::unique_ptr<CPacketKeyGenerator> alone = CPacketKeyGenerator::CreateInstance();
    // The generator made just above is still alive, so the manager cannot make one, and none is
    // left behind half built.
    EXPECT_FALSE(CReassemblyPacketMgr::CreateInstance()) << "a manager without a generator of its own fails";
    EXPECT_FALSE(CReassemblyPacketMgr::Exists());
}

TEST_F(Wire, HeldAndDelayedRequestsLeaveInOrder)
{
    Connect();
    // Puts the clock 500 ms before its 32-bit wrap, so the deadline 1000 ms later wraps to 499. A
    // plain comparison of the two numbers would release the requests at once.
    m_clock.Advance(UINT32_MAX - SteppedClock::kStartMs - 500);
    Connection().DelayFlush(1000);
    SendPacket(Packet(kKeepAlive).U32(1));
    // The first request was sent before the hold, so it waits for the deadline alone; the other
    // two also wait for the hold to end.
    Connection().SetHold(true);
    SendPacket(Packet(kKeepAlive).U32(2));
    SendPacket(Packet(kKeepAlive).U32(3));
    Connection().Poll();
    EXPECT_FALSE(ServerHasInput(20));

    m_clock.Advance(1000);
    Connection().Poll();
    EXPECT_FALSE(ServerHasInput(20)) << "the deadline itself still holds them";
    m_clock.Advance(1);
    EXPECT_EQ(ByteView(ServerReads(6)).U32(2), 1u);
    EXPECT_FALSE(ServerHasInput(20));
    Connection().SetHold(false);
    EXPECT_THAT(ServerReads(12), ElementsAre(0x87, 1, 2, 0, 0, 0, 0x87, 1, 3, 0, 0, 0));
}

TEST_F(Wire, AServerThatDoesNotReadHoldsUpNoFrameAndLosesNoByte)
{
    Connect();
    ByteWriter sent;
    for (int request = 0; request < 200; ++request) {
        // 200 requests of 60000 bytes make 12 million, far more than the socket buffers take, and
        // the server reads nothing meanwhile. A blocking send would hang here; the number in each
        // request shows a lost or misplaced one.
        const Packet packet = Packet(kChat).U32(request).At(60000);
        sent.Append(packet.Build());
        SendPacket(packet);
    }
    EXPECT_TRUE(ServerReads(sent.Size()) == sent.Data());
}

} // namespace
