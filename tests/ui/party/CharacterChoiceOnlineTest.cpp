// With the sample server: after a merge of servers the account's characters are offered, and the ticked ones kept.
#include "sample/server/Reply.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UISelCharForUServerWnd.h"

namespace {

// A scripted reply answers request 0x0065 with three characters, and the test then goes through
// server choice and login until the merge window opens. It points at one character for its
// balloon, ticks the first and third, confirms, and reads the request that reached the server. The
// scripted slot order ties both halves together: the gids 700 and 702 expected at the end are
// those of slots 0 and 2.
constexpr size_t kHeaderSize = 24, kRecordSize = 144;

// The character server answers the entry with the characters of the merged servers.
void OfferMergedCharacters(sample::Visitor& visitor, ByteView request)
{
    const char* const names[] = {"Orla", "Tamsin", "Bryn"};
    sample::Reply list = sample::Reply::Variable(0x028b, kHeaderSize + kRecordSize * std::size(names));
    for (size_t slot = 0; slot < std::size(names); ++slot) {
        // Records follow the header without gaps, so slot 2 starts at 24 + 144 * 2 = 312.
        const size_t at = kHeaderSize + kRecordSize * slot;
        list.U32(at, 700 + slot).U32(at + 42, 80).U16(at + 58, 2).U16(at + 62, 12).Text(at + 78, 24, names[slot]);
        list.U8(at + 108, slot);
    }
    visitor.Send(request.Sub(2, 4).Span());
    visitor.Send(list);
}

TEST_F(Online, AfterAMergeTheTickedCharactersAreKept)
{
    m_server.Script(0x0065, OfferMergedCharacters);
    UntilOpen(WindowId::SelectServer);
    Press(Key::Return);
    UntilOpen(WindowId::Login);
    Type("marrow");
    Press(Key::Tab);
    Type("secret");
    Press(Key::Return);
    UntilOpen(WindowId::SelectServer);
    Press(Key::Return);
    UntilOpen(WindowId::SelectCharAfterMerge);
    auto* window = WindowMgr().GetWindow<UISelCharForUServerWnd>(WindowId::SelectCharAfterMerge);
    EXPECT_EQ(window->Width(), 540);

    // x is 27 + 162 + 20 = 209, inside the third 81-pixel slot, which holds Bryn.
    MoveMouse(window->GetGlobalCoor({27 + 81 * 2 + 20, 150}));
    Play(50);
    ASSERT_TRUE(window->Balloon());
    EXPECT_THAT(TextsOf(window->Balloon()), testing::Contains("Bryn"));
    Click(window->GetGlobalCoor({63 + 5, 77 + 5}));
    Click(window->GetGlobalCoor({63 + 81 * 2 + 5, 77 + 5}));
    WhenBox(*this, ButtonId::Yes, GetMsgString(1211));
    ClickButton(*this, window, ButtonId::Ok);
    Until([this] { return RequestCount(0x028c) == 1; });
    // The request is looked up by the id in its first two bytes, so it need not be the latest one.
    const auto sent =
        std::ranges::find(m_server.Requests(), uint16_t{0x028c}, [](const Bytes& r) { return ByteView(r).U16(0); });
    ASSERT_NE(sent, m_server.Requests().end());
    const ByteView keep(*sent);
    // The count stands at offset 6 and the gids follow from 10, four bytes each; the unticked 701
    // is left out.
    EXPECT_EQ(keep.U32(6), 2u);
    EXPECT_EQ(keep.U32(10), 700u);
    EXPECT_EQ(keep.U32(14), 702u);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::SelectCharAfterMerge));
}

} // namespace
