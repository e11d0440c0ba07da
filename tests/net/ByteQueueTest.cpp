// The byte queue: what a read, a peek or a skip takes, and when a write moves or grows the storage.
#include "net/ByteQueue.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Copies out what has not been read yet, so that the tests can compare contents as well as sizes.
// They drive a small queue through reads, skips and writes whose sizes are chosen to hit the end
// of its 8 bytes.
Bytes Unread(const CByteQueue& queue)
{
    return Bytes(queue.Unread().begin(), queue.Unread().end());
}

TEST(ByteQueue, ATakeOfMoreThanIsUnreadChangesNothing)
{
    CByteQueue queue(8);
    queue.Write(Bytes{1, 2, 3});
    Bytes taken{9};
    // Each call has to return false for the next to run, so a pass means that all three refused.
    EXPECT_FALSE(queue.Read(4, taken) || queue.Peek(4, taken) || queue.Skip(4));
    EXPECT_THAT(taken, ElementsAre(9));
    EXPECT_TRUE(queue.Read(0, taken) && queue.Peek(0, taken) && queue.Skip(0));

    EXPECT_TRUE(queue.Peek(2, taken));
    EXPECT_THAT(taken, ElementsAre(1, 2));
    EXPECT_EQ(queue.GetSize(), 3u);
    EXPECT_TRUE(queue.Skip(1) && queue.Read(2, taken));
    EXPECT_THAT(taken, ElementsAre(2, 3));
    EXPECT_EQ(queue.GetSize(), 0u);
}

TEST(ByteQueue, AWriteCompactsAtTheEndAndDoublesOnlyWhenThatIsNotEnough)
{
    CByteQueue queue(8);
    queue.Write(Bytes{1, 2, 3, 4, 5, 6});
    queue.Skip(4);
    // Two bytes are unread and two are free at the end, so three more fit only after the unread
    // ones move to the front: 2 + 3 = 5 of 8.
    queue.Write(Bytes{7, 8, 9});
    EXPECT_EQ(queue.Capacity(), 8u);
    EXPECT_THAT(Unread(queue), ElementsAre(5, 6, 7, 8, 9));

    // 5 + 20 = 25 bytes need 8 to become 16 and then 32.
    queue.Write(Bytes(20, 0xee));
    EXPECT_EQ(queue.Capacity(), 32u) << "doubled twice";
    EXPECT_EQ(queue.GetSize(), 25u);
    const Bytes unread = Unread(queue);
    EXPECT_THAT(ByteSpan(unread).first(6), ElementsAre(5, 6, 7, 8, 9, 0xee));

    queue.Reset(8);
    EXPECT_EQ(std::pair(queue.GetSize(), queue.Capacity()), std::pair(size_t{0}, size_t{8}));
}

TEST(ByteQueue, AQueueWithoutStorageTakesItsFirstWrite)
{
    CByteQueue queue;
    EXPECT_EQ(queue.Capacity(), 0u);
    // Doubling a capacity of zero would never grow it, so the first write needs a start of its
    // own.
    queue.Write(Bytes{1, 2, 3});
    EXPECT_THAT(Unread(queue), ElementsAre(1, 2, 3));
}

} // namespace
