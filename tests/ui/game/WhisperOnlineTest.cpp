// Whispers against the sample server: blocking, and a whisper to a name that nobody plays.
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

using Whispers = Online;

// Into the chat's line, which keeps the keys once it has them.
void Say(Client& client, std::string_view line)
{
    client.Type(line);
    client.Press(Key::Return);
}

TEST_F(Whispers, BlockingIsConfirmedAndAWhisperFindsNobody)
{
    EnterWorld();
    Press(Key::Return);
    Say(*this, "/ex Bren");
    Until([this] { return RequestCount(0x00cf) == 1; });
    Frames(3);
    Say(*this, "/exall");
    Until([this] { return RequestCount(0x00d0) == 1; });
    Frames(3);
    EXPECT_THAT(TextsOf(WindowId::Chat), IsSupersetOf({"Bren is now blocked.", "All whispers are now refused."}));

    WindowMgr().SelectWhisperName("Bren");
    Say(*this, "are you there?");
    Until([this] { return RequestCount(0x0096) == 1; });
    Frames(3);
    EXPECT_THAT(TextsOf(WindowId::Chat), Contains("(Bren) is not online."));
}

} // namespace
