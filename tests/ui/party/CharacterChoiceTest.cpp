// The windows of the character selection: keeping characters after a server merge, and renaming one.
#include "base/Clock.h"
#include "graphics/CDC.h"
#include "net/LoginMsg.h"
#include "net/LoginRecords.h"
#include "resource/ActRes.h"
#include "sample/kit/Writers.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/CUIResourceMgr.h"
#include "session/DataTables.h"
#include "support/Client.h"
#include "support/StageMode.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/party/UIChangeNameWnd.h"
#include "ui/party/UISelCharForUServerWnd.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace {

using testing::IsEmpty;

// Runs the merge window and the rename window on a client whose stage is answered by the fixture.
// AddCharacters fills m_characters and the session's merge count; the stage handler then hands out
// records by slot, and the tests read the windows' state, their pixels or the packets that Sent
// picks from the record. The map and the count are separate, so a test can set them apart to make
// gaps. Both must be set before a merge window is made, because the window takes its width and its
// empty slots from them at that time.
class CharacterChoice : public Client {
protected:
    void SetUp() override
    {
        Client::SetUp();
        // The answer carries a pointer into the map, not a copy. A std::map keeps its elements in
        // place when others are added, so the pointer holds until that slot is erased. An unknown
        // slot, like another message, gets an empty answer.
        Stage().onMessage = [this](int msg, const MsgArgs& args) {
            if (msg != static_cast<int>(LoginMsg::FindCharacter))
                return MsgArg();
            const auto found = m_characters.find(args[0].Int());
            return found != m_characters.end() ? MsgArg(&found->second) : MsgArg();
        };
    }

    // Fills slots 0 to count - 1 and overwrites what was there, but removes nothing: a smaller
    // count after a larger one leaves the higher slots in the map.
    void AddCharacters(int count)
    {
        for (int slot = 0; slot < count; ++slot)
            m_characters[slot] = {.gid = static_cast<uint32_t>(100 + slot),
                                  .name = "Hero" + std::to_string(slot),
                                  .slot = slot,
                                  .level = 10 + slot};
        Session().m_roster.mergeCount = count;
    }

    // Compares the id in the first two bytes and returns copies in the order of sending. The
    // result is a temporary, so a caller that wants a lasting view must keep a packet first.
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> found;
        for (const Bytes& packet : m_record.sent) {
            if (ByteView(packet).U16(0) == id)
                found.push_back(packet);
        }
        return found;
    }

    std::map<int, CHARACTER_INFO> m_characters;
};

TEST_F(CharacterChoice, TheMergeWindowHasSixOrNineSlotsARow)
{
    // Twelve characters fit rows of six, 27 + 81 * 6 + 27 = 540 pixels; the thirteenth calls for
    // rows of nine, 27 + 81 * 9 + 27 = 783.
    for (auto [count, width] : {std::pair{12, 540}, {13, 783}}) {
        AddCharacters(count);
        // The window of the previous count has to go first, so that the width read belongs to one
        // made for this count.
        WindowMgr().DeleteWindow(WindowId::SelectCharAfterMerge);
        Frames();
        EXPECT_EQ(WindowMgr().MakeWindow(WindowId::SelectCharAfterMerge)->Width(), width) << count;
    }
    auto* window = WindowMgr().GetWindow<UISelCharForUServerWnd>(WindowId::SelectCharAfterMerge);
    // x is 27 + 648 + 5 = 680, the ninth column, and y lies in the second row, so the slot is 9 +
    // 8 = 17.
    EXPECT_EQ(window->GetCharacterAt({27 + 81 * 8 + 5, 260}), &m_characters[17]);
    // x is 783 - 27 = 756, which equals 27 + 81 * 9, so the right edge itself still counts as the
    // ninth slot.
    EXPECT_EQ(window->GetCharacterAt({window->Width() - 27, 100}), &m_characters[8]) << "the last pixel of a row";
    // One pixel left of the row, one past its inclusive right edge, and a height between the two
    // rows.
    for (const Point miss : {Point{26, 100}, Point{window->Width() - 26, 100}, Point{100, 230}})
        EXPECT_EQ(window->GetCharacterAt(miss), nullptr) << miss.x << "," << miss.y;
}

TEST_F(CharacterChoice, TheBalloonShowsTheFactsOfTheCharacterUnderThePointer)
{
    AddCharacters(3);
    auto* window = WindowMgr().MakeWindow<UISelCharForUServerWnd>(WindowId::SelectCharAfterMerge);
    Frames();
    MoveMouse(window->GetGlobalCoor({27 + 81 + 10, 150}));
    Frames();
    ASSERT_TRUE(window->Balloon());
    EXPECT_EQ(window->Balloon()->Width(), 140);
    EXPECT_THAT(TextsOf(window->Balloon()), testing::Contains("Hero1"));
    MoveMouse(window->GetGlobalCoor({27 + 81 * 4 + 10, 150})); // an empty slot
    Frames();
    EXPECT_FALSE(window->Balloon());

    MoveMouse(window->GetGlobalCoor({27 + 10, 150}));
    Frames();
    // A handle turns false once its window is destroyed, which a plain pointer could not show.
    const Handle<UICharInfoBalloonText> balloon = window->Balloon();
    ASSERT_TRUE(balloon);
    WindowMgr().DeleteWindow(WindowId::SelectCharAfterMerge);
    Frames(2);
    EXPECT_FALSE(balloon) << "it goes with its window";
}

TEST_F(CharacterChoice, TwoTickedCharactersAreKept)
{
    AddCharacters(3);
    UIWindow* window = WindowMgr().MakeWindow(WindowId::SelectCharAfterMerge);
    Frames();
    // Each answer is prepared before the click that brings up its box. With nothing ticked, No
    // ends at the question, while Yes leads on to message 1217; neither way sends a request.
    WhenBox(*this, ButtonId::No);
    ClickButton(*this, window, ButtonId::Ok);
    WhenBox(*this, ButtonId::Yes);
    WhenBox(*this, ButtonId::Ok, GetMsgString(1217));
    ClickButton(*this, window, ButtonId::Ok);
    EXPECT_THAT(Sent(0x028C), IsEmpty());

    // The tick boxes repeat every 81 pixels from x 63, and 5 more lands inside: slot 0 at 68, slot
    // 2 at 230.
    Click(window->GetGlobalCoor({63 + 5, 77 + 5}));
    Click(window->GetGlobalCoor({63 + 81 * 2 + 5, 77 + 5}));
    WhenBox(*this, ButtonId::Yes);
    ClickButton(*this, window, ButtonId::Ok);
    ASSERT_EQ(Sent(0x028C).size(), 1u);
    // Copied out of the temporary vector, since the view below needs bytes that stay alive.
    const Bytes sent = Sent(0x028C)[0];
    const ByteView keep(sent);
    EXPECT_EQ(keep.U32(6), 2u);
    EXPECT_EQ(keep.U32(10), 100u);
    EXPECT_EQ(keep.U32(14), 102u);
    // The place after the last ticked gid stays zero.
    EXPECT_EQ(keep.U32(18), 0u);
}

TEST_F(CharacterChoice, ATenthTickIsTakenBack)
{
    AddCharacters(12);
    auto* window = WindowMgr().MakeWindow<UISelCharForUServerWnd>(WindowId::SelectCharAfterMerge);
    Frames();
    // Twelve characters make rows of six, so slot 6 wraps to x 68, y 77 + 149 + 5 = 231, and the
    // ninth tick is slot 8 in the second row.
    for (int slot = 0; slot < 9; ++slot)
        Click(window->GetGlobalCoor({63 + 81 * (slot % 6) + 5, 77 + 149 * (slot / 6) + 5}));
    WhenBox(*this, ButtonId::Ok, GetMsgString(1212));
    // Slot 9 is the fourth of the second row. Its tick brings message 1212 and the count stays at
    // nine.
    Click(window->GetGlobalCoor({63 + 81 * 3 + 5, 77 + 149 + 5}));
    EXPECT_EQ(window->TickedCount(), 9);
}

TEST_F(CharacterChoice, ANameIsCheckedBeforeTheRenameIsAsked)
{
    CHARACTER_INFO character{.gid = 77, .name = "Ansa"};
    // Three characters are too few and 24 too many; a leading blank has its own message. The
    // silent refusals cover one name in differing letter case, and "a[gmX", although "abc[gm"
    // passes, so holding "[gm" is not enough to be refused.
    const struct {
        std::string name;
        int refusal; // 0 for a silent one, -1 for none
    } cases[] = {
        {"abc", 21},      {"abcdefghijklmnopqrstuvwx", 531},
        {" Lead", 199},   {"a[gmX", 0},
        {"myTamsery", 0}, {"xtaMSERYx", 0},
        {"abc[gm", -1},
    };
    for (const auto& [name, refusal] : cases) {
        WindowMgr().DeleteWindow(WindowId::ChangeName);
        Frames();
        UIWindow* window = WindowMgr().MakeWindow(WindowId::ChangeName);
        window->SendMsg(nullptr, WindowMsg::SetCharacter, &character);
        // The edit field is expected as the last child; the cast and the assertion stop the test
        // if that order changes.
        auto* edit = dynamic_cast<UIEditCtrl*>(window->Children().back());
        ASSERT_TRUE(edit);
        edit->SetText(name);
        // A positive number is the message in the refusal's box. The accepted name brings a
        // question showing it, answered No here, so no round of the loop may send a rename.
        if (refusal > 0)
            WhenBox(*this, ButtonId::Ok, GetMsgString(refusal));
        else if (refusal < 0)
            WhenBox(*this, ButtonId::No, "abc[gm");
        ClickButton(*this, window, ButtonId::Ok);
        EXPECT_THAT(Sent(0x08FC), IsEmpty()) << name;
        // Only the name that is too long is wiped from the field; the others stay for correction.
        EXPECT_EQ(edit->GetText(), refusal == 531 ? "" : name);
    }

    // This is the window of the loop's last round, still holding "abc[gm". The accepted name must
    // therefore stay last in the table.
    UIWindow* window = WindowMgr().GetWindow(WindowId::ChangeName);
    WhenBox(*this, ButtonId::Yes);
    ClickButton(*this, window, ButtonId::Ok);
    ASSERT_EQ(Sent(0x08FC).size(), 1u);
    const Bytes sent = Sent(0x08FC)[0];
    // The gid stands at offset 2 and the name in the 24 bytes from 6.
    EXPECT_EQ(ByteView(sent).U32(2), 77u);
    EXPECT_EQ(ByteView(sent).Text(6, 24), "abc[gm");
    EXPECT_EQ(Session().m_roster.renameName, "abc[gm");
}

TEST_F(CharacterChoice, TheRenameOutlivesTheListItWasOpenedFrom)
{
    UIWindow* window = WindowMgr().MakeWindow(WindowId::ChangeName);
    {
        // The record dies with this block, so the name and the gid 78 found afterwards must be
        // what the window took over when the message arrived.
        auto character = std::make_unique<CHARACTER_INFO>(CHARACTER_INFO{.gid = 78, .name = "Bryn"});
        window->SendMsg(nullptr, WindowMsg::SetCharacter, character.get());
    } // a new list of characters came meanwhile
    auto* edit = dynamic_cast<UIEditCtrl*>(window->Children().back());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetText(), "Bryn");
    edit->SetText("Brynja");
    WhenBox(*this, ButtonId::Yes);
    ClickButton(*this, window, ButtonId::Ok);
    ASSERT_EQ(Sent(0x08FC).size(), 1u);
    EXPECT_EQ(ByteView(Sent(0x08FC)[0]).U32(2), 78u);
}

TEST_F(CharacterChoice, NameWidthCountsDoubleByteCharactersTwice)
{
    // The limit is exclusive: 23 single bytes are below 24, and 24 are not.
    EXPECT_TRUE(UIChangeNameWnd::IsNameWidthBelow(std::string(23, 'a'), 24));
    EXPECT_FALSE(UIChangeNameWnd::IsNameWidthBelow(std::string(24, 'a'), 24));
    // Twelve pairs weigh 24 and fail the limit; cutting one pair leaves 22, which passes.
    const std::string twelveHangul = std::string(24, '\xB0'); // lead and trail bytes alike
    EXPECT_FALSE(UIChangeNameWnd::IsNameWidthBelow(twelveHangul, 24));
    EXPECT_TRUE(UIChangeNameWnd::IsNameWidthBelow(twelveHangul.substr(0, 22), 24));
    // A lead byte before a byte that cannot trail it makes a broken pair, which is not drawn.
    EXPECT_TRUE(UIChangeNameWnd::IsNameWidthBelow("\xB0 \xB0\xB0", 3));
    // Here 0x41 can trail the lead byte, so both pairs count, and 2 + 2 = 4 is not below 4.
    EXPECT_FALSE(UIChangeNameWnd::IsNameWidthBelow("\xB0\x41\xB0\xB0", 4));
}

} // namespace

namespace {

TEST_F(CharacterChoice, TheMergeWindowKnowsItsEmptySlotsAndWhenItWasMade)
{
    AddCharacters(3);
    // Slot 1 becomes a gap inside the list, and the count of 4 adds slot 3, which has no record.
    m_characters.erase(1);
    Session().m_roster.mergeCount = 4;
    m_clock.Advance(500);
    // Read between two advances of the clock, so the time of making differs from the time of the
    // checks.
    const uint32_t made = Now();
    auto* window = WindowMgr().MakeWindow<UISelCharForUServerWnd>(WindowId::SelectCharAfterMerge);
    m_clock.Advance(500);
    // This record comes after the window was made. Slot 1 must still be reported empty, because
    // emptiness is settled at the making.
    m_characters[1] = {.gid = 101, .name = "Late", .slot = 1};
    for (auto [slot, isEmpty] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}, {17, true}})
        EXPECT_EQ(window->IsSlotEmpty(slot), isEmpty) << slot;
    EXPECT_EQ(window->AnimationStart(), made);
}

} // namespace

namespace {

// Looks 181 and 197 sit seven pixels higher as a record's second headgear only, not as its first or third.
TEST_F(CharacterChoice, OnlyTheSecondHeadgearOfATallLookIsLifted)
{
    std::vector<std::string>& looks = Session().Tables().spriteNames.accessoryNames;
    ASSERT_GT(looks.size(), 197u);
    looks[180] = looks[181] = looks[197] = "_straw_hat"; // one picture, so that only the place can differ
    // Makes a fresh window with these looks in slot 0 and returns its pixels. The arguments go
    // lower, upper, middle, while the record's fields are accessory, accessory2 and accessory3 in
    // that order.
    const auto drawn = [&](int lower, int upper, int middle) {
        WindowMgr().DeleteWindow(WindowId::SelectCharAfterMerge);
        Frames();
        // The whole record is replaced, so no headgear of an earlier call remains.
        CHARACTER_INFO& character = m_characters[0] = {.gid = 100, .name = "Hero"};
        character.look.accessory = lower;
        character.look.accessory2 = upper;
        character.look.accessory3 = middle;
        Session().m_roster.mergeCount = 3;
        UIWindow* window = WindowMgr().MakeWindow(WindowId::SelectCharAfterMerge);
        Frames(2);
        const Image surface = window->Surface()->Pixels();
        // The pixels are copied out because the next call deletes this window before the two
        // pictures are compared.
        return std::vector<Argb>(surface.Pixels().begin(), surface.Pixels().end());
    };
    // Each row pairs a tall look with look 180 in the same place. As they share one picture, the
    // surfaces can differ only if the tall one is moved.
    const struct {
        std::array<int, 3> tall, plain; // lower, upper, middle
        bool lifted;
    } cases[] = {
        {{0, 181, 0}, {0, 180, 0}, true},
        {{0, 197, 0}, {0, 180, 0}, true},
        {{181, 0, 0}, {180, 0, 0}, false},
        {{0, 0, 197}, {0, 0, 180}, false},
    };
    for (const auto& [tall, plain, lifted] : cases) {
        EXPECT_EQ(drawn(tall[0], tall[1], tall[2]) != drawn(plain[0], plain[1], plain[2]), lifted)
            << tall[0] << " " << tall[1] << " " << tall[2];
    }
}

} // namespace

namespace {

// A slot's body and robe lie at their images' own size and offset from the picture's place, whatever their layers'
// scale and a baby's size.
TEST_F(CharacterChoice, EachPictureOfASlotKeepsItsImageSize)
{
    constexpr Size kImage{10, 10};
    constexpr Argb kBodyColour{0xFF2C5A7E}, kRobeColour{0xFF7E2C5A};
    constexpr int kNovice = 0, kBabyNovice = 4023, kCloak = 1;
    // Writes a sprite of one solid 10 by 10 image and an action with a single layer at the given
    // offset. The layer's scale of 2 would give 20 by 20 pixels if the window applied it.
    const auto write = [&](std::string stem, Argb colour, Point offset) {
        sample::SpriteData sprite;
        sprite.palette[1] = colour;
        sprite.paletteImages.push_back({kImage, Bytes(kImage.width * kImage.height, 1)});
        ActData act;
        act.actions.push_back(
            {.motions = {{.layers = {{.x = offset.x, .y = offset.y, .spriteIndex = 0, .scaleX = 2, .scaleY = 2}}}}});
        // The resource paths use backslashes, while the test folder is written with forward
        // slashes.
        std::ranges::replace(stem, '\\', '/');
        m_folder.Write(stem + ".spr", sample::WriteSpr(sprite));
        m_folder.Write(stem + ".act", sample::WriteAct(act));
    };
    // Cuts the four characters of ".spr", so that both files can be named from one stem.
    const auto stem = [](std::string name) { return name.substr(0, name.size() - 4); };
    // Below the feet, clear of the head, and the robe clear of the body.
    constexpr Point kBodyOffset{-5, 20}, kRobeOffset{-5, 40};
    // The body path is relative to data/sprite, the robe path below only to data. Both pairs are
    // written before a window asks for them.
    write("data/sprite/" + stem(UIResourceMgr().GetBodyPath(SpriteFile::Spr, kNovice, kFemale)), kBodyColour,
          kBodyOffset);
    write("data/" + stem(UIResourceMgr().GetRobePath(SpriteFile::Spr, kBabyNovice, kFemale, kCloak, false)),
          kRobeColour, kRobeOffset);

    const struct {
        CharacterLook look;
        Argb colour;
        Point offset;
    } cases[] = {
        {{.job = kNovice, .sex = kFemale}, kBodyColour, kBodyOffset},
        {{.job = kBabyNovice, .sex = kFemale, .robe = kCloak}, kRobeColour, kRobeOffset},
    };
    for (const auto& [look, colour, offset] : cases) {
        WindowMgr().DeleteWindow(WindowId::SelectCharAfterMerge);
        Frames();
        m_characters[0] = {.gid = 100, .name = "Hero", .look = look};
        Session().m_roster.mergeCount = 1;
        UIWindow* window = WindowMgr().MakeWindow(WindowId::SelectCharAfterMerge);
        Frames();
        const Image& pixels = window->Surface()->Pixels();
        // The edges start inside out, so the first matching pixel sets all four. If the colour is
        // nowhere, they stay inverted and the comparison fails.
        int left = pixels.Width(), top = pixels.Height(), right = 0, bottom = 0;
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                if (pixels.At({x, y}) == colour) {
                    left = std::min(left, x), top = std::min(top, y);
                    // Right and bottom are exclusive, hence the added 1: ten pixels from x 63 end
                    // at 73.
                    right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                }
        // The picture's place is 68, 191. The body's offset of -5, 20 puts its corner at 63, 211,
        // and the robe's -5, 40 at 63, 231.
        EXPECT_EQ(Rect::FromEdges(left, top, right, bottom), Rect::Of(Point{68, 191} + offset, kImage)) << look.job;
    }
}

} // namespace
