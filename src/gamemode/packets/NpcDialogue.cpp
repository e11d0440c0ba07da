// An NPC's side of a conversation: lines, buttons, choices, prompts, pictures and books.
#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/File.h"
#include "gamemode/packets/Answers.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/LanguageIds.h"

namespace {

// The bytes before the terminator: a line holds its charset tag too, a menu all of its choices.
constexpr size_t kMostLineBytes = 2051;
constexpr size_t kMostMenuBytes = 2047;

void TalkTo(CGameMode& mode, uint32_t npcId)
{
    // The flag and the id are set together, so that the dialogue state names the NPC who speaks.
    mode.m_isNpcTalking = true;
    mode.m_npcDialogNpcId = npcId;
}

void Zc_NpcSay(CGameMode& mode, const PacketView& packet)
{
    TalkTo(mode, packet.U32(4));
    std::string text;
    // The tag is a bar and two hexadecimal digits, zero-padded so that its length stays at three:
    // a charset of 10 would give |0a.
    if (IsService(ServiceType::Germany))
        text = fmt::format("|{:02x}", CharsetFromLangId(LanguageId::Turkish));
    text += packet.Text(8);
    // The cut comes after the tag is in front, so a tagged line keeps at most 2051 - 3 = 2048
    // bytes of the NPC's text.
    text = std::string(CutToBytes(text, kMostLineBytes));
    WindowMgr().MakeAndSend(WindowId::SayDialog, WindowMsg::AddTalkText, text, packet.U32(4));
}

void Zc_NpcNext(CGameMode& mode, const PacketView& packet)
{
    TalkTo(mode, packet.U32(2));
    WindowMgr().MakeAndSend(WindowId::SayDialog, WindowMsg::ShowNextButton);
}

void Zc_NpcClose(CGameMode& mode, const PacketView& packet)
{
    // With the dialogue open, the player still has to read it and press close, so only the buttons
    // change and the talking state stays on. Without it there is nothing to press, and the
    // conversation ends here.
    if (WindowMgr().IsOpen(WindowId::SayDialog)) {
        SendToWindow(WindowId::SayDialog, WindowMsg::HideAnswerButton);
        SendToWindow(WindowId::SayDialog, WindowMsg::ShowCloseButton);
        return;
    }
    mode.m_isNpcTalking = false;
    mode.m_npcDialogNpcId = packet.U32(2);
    CloseWindows({WindowId::SayDialog, WindowId::Choose, WindowId::NpcTalkExtra});
}

void Zc_NpcMenu(CGameMode& mode, const PacketView& packet)
{
    // Unlike TalkTo, this leaves the dialogue's NPC id as it was; the menu window gets the id in a
    // message of its own.
    mode.m_isNpcTalking = true;
    // The window is reopened rather than reused, because the messages below add choices one by
    // one.
    ReopenWindow(WindowId::Choose);
    // The loop below works on views into this string, so it has to outlive the loop.
    const std::string choices(CutToBytes(packet.Text(8), kMostMenuBytes));
    for (std::string_view choice : Split(choices, ':')) {
        // Empty pieces produce no row: "Yes:No:" gives two choices, and so does "a::b".
        if (!choice.empty())
            SendToWindow(WindowId::Choose, WindowMsg::AddChoice, choice);
    }
    SendToWindow(WindowId::Choose, WindowMsg::SetNpcId, packet.U32(4));
    SendToWindow(WindowId::SayDialog, WindowMsg::HideAnswerButton);
}

void Zc_NpcNumberInput(CGameMode& mode, const PacketView& packet)
{
    // A number is asked for only while the NPC exists as an actor.
    if (const uint32_t npcId = packet.U32(2); mode.FindActor(npcId))
        WindowMgr().MakeAndSend(WindowId::NpcNumberInput, WindowMsg::SetNpcId, npcId);
}

void Zc_NpcTextInput(CGameMode& mode, const PacketView& packet)
{
    // Id 0 passes without an actor, which the number prompt does not allow.
    if (const uint32_t npcId = packet.U32(2); npcId == 0 || mode.FindActor(npcId))
        WindowMgr().MakeAndSend(WindowId::NpcTextInput, WindowMsg::SetNpcId, npcId);
}

// Two packets share this layout and differ in the width of the name. The position byte follows it,
// at 18 for a width of 16 and at 66 for 64.
template <size_t kNameWidth> void Zc_NpcIllust(CGameMode& mode, const PacketView& packet)
{
    constexpr int kRemove = 255;
    const std::string name = packet.Text(2, kNameWidth);
    const int position = packet.U8(2 + kNameWidth);
    // The illustration window keeps the picture inside its folders.
    mode.SendMsg(GameMsg::SetNpcImage, name, position == kRemove ? NpcImage::kNone : position);
}

void Zc_OpenBook(CGameMode&, const PacketView& packet)
{
    const std::string id = std::to_string(packet.U32(2));
    // Only the German service puts a language folder in front. Elsewhere id 12 leads to
    // book\12.txt.
    const std::string folder = IsService(ServiceType::Germany) ? Language().LanguageFolder() : "";
    // The file is looked for first, so that a missing book gives a chat line instead of a window.
    if (IsFileExist(fmt::format("{}book\\{}.txt", folder, id)))
        WindowMgr().MakeAndSend(WindowId::Book, WindowMsg::OpenBook, id, ButtonId::Read, packet.U32(6));
    else
        ShowAndPrintChat("책이 없습니다"_kotext, kChatRed);
}

void Zc_WarpList(CGameMode&, const PacketView& packet)
{
    ReopenWindow(WindowId::ChooseWarp);
    SendToWindow(WindowId::ChooseWarp, WindowMsg::SetWarpSkill, packet.U16(2));
    // Slots with an empty map name are skipped.
    for (const ByteView& field : packet.Records(4, kMapNameSize)) {
        if (const std::string map = field.Text(0); !map.empty())
            SendToWindow(WindowId::ChooseWarp, WindowMsg::AddChoice, map);
    }
    // This entry comes last and does not depend on the records, so the list has a way out even
    // when no map was named.
    SendToWindow(WindowId::ChooseWarp, WindowMsg::AddChoice, "cancel");
}

const PacketHandlers kHandlers{
    {0x00b4, Zc_NpcSay},         {0x00b5, Zc_NpcNext},      {0x00b6, Zc_NpcClose},      {0x00b7, Zc_NpcMenu},
    {0x0142, Zc_NpcNumberInput}, {0x01d4, Zc_NpcTextInput}, {0x0145, Zc_NpcIllust<16>}, {0x01b3, Zc_NpcIllust<64>},
    {0x0294, Zc_OpenBook},       {0x011c, Zc_WarpList},
};

} // namespace
