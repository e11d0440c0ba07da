// A chat room of the player's own: Odile comes in as soon as it opens, and it closes when its owner leaves.
#include "sample/server/MapServer.h"

namespace sample {
namespace {

constexpr size_t kNameWidth = 24;
constexpr size_t kPasswordWidth = 8;
constexpr char kGuest[] = "Odile";

struct Room {
    uint32_t id = 0; // 0 while the player has none
    int limit = 0;
    int type = 0;
    std::string title;
    int users = 0;
};

Room& RoomOf(Visitor& player)
{
    return player.State<Room>();
}

// The settings of the creation and of a change share one layout.
void ReadSetting(Room& room, ByteView request)
{
    constexpr size_t kTitleAt = 7 + kPasswordWidth;
    room.limit = request.U16(4);
    room.type = request.U8(6);
    room.title = request.Text(kTitleAt);
}

// 0x00d7 over the owner's head and 0x00df to those inside share it too.
Reply Setting(uint16_t id, Visitor& player, const Room& room)
{
    constexpr size_t kTitleAt = 17;
    Reply setting = Reply::Variable(id, kTitleAt + room.title.size()).U32(4, player.m_account->id).U32(8, room.id);
    setting.U16(12, room.limit).U16(14, room.users).U8(16, room.type);
    for (size_t i = 0; i < room.title.size(); ++i)
        setting.U8(kTitleAt + i, static_cast<uint8_t>(room.title[i]));
    return setting;
}

void Create(Visitor& player, ByteView request)
{
    constexpr int kMade = 0, kAlreadyInOne = 1;
    Room& room = RoomOf(player);
    if (room.id)
        return player.Send(Reply(0x00d6, 3).U8(2, kAlreadyInOne));
    room.id = player.m_server.NewId();
    ReadSetting(room, request);
    room.users = 1;
    player.Send(Reply(0x00d6, 3).U8(2, kMade));
    ++room.users;
    player.Send(Reply(0x00dc, 28).U16(2, room.users).Text(4, kNameWidth, kGuest));
    player.Send(Setting(0x00d7, player, room));
    Report(player, "opens the chat room " + room.title);
}

void Change(Visitor& player, ByteView request)
{
    Room& room = RoomOf(player);
    if (!room.id)
        return;
    ReadSetting(room, request);
    player.Send(Setting(0x00df, player, room));
    player.Send(Setting(0x00d7, player, room));
}

void Expel(Visitor& player, ByteView request)
{
    constexpr int kExpelled = 1;
    Room& room = RoomOf(player);
    if (!room.id || room.users < 2 || request.Text(2, kNameWidth) != kGuest)
        return;
    --room.users;
    player.Send(Reply(0x00dd, 29).U16(2, room.users).Text(4, kNameWidth, kGuest).U8(28, kExpelled));
    player.Send(Setting(0x00d7, player, room));
}

void Leave(Visitor& player, ByteView)
{
    constexpr int kLeft = 0;
    const Room room = std::exchange(RoomOf(player), {});
    if (!room.id)
        return;
    Reply left(0x00dd, 29);
    player.Send(left.U16(2, room.users - 1).Text(4, kNameWidth, player.m_character->name).U8(28, kLeft));
    player.Send(Reply(0x00d8, 6).U32(2, room.id));
    Report(player, "closes the chat room");
}

// Leaving the map leaves the room.
void Forget(Visitor& player)
{
    RoomOf(player) = {};
}

const Answers kAnswers{Stage::Map, {{0x00d5, Create}, {0x00de, Change}, {0x00e2, Expel}, {0x00e3, Leave}}};
const Hook kWarp{Event::MapLoaded, Forget};

} // namespace
} // namespace sample
