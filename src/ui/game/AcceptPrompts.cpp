// The deal-type prompt and the accept prompts, which are rows of one table.
#include "ui/game/AcceptPrompts.h"

#include "base/Chunks.h"
#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "net/Send.h"
#include "replay/ReplayGroup.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UITextViewer.h"
#include "ui/framework/UIPicture.h"
#include "ui/framework/UIWindowMgr.h"

#include <array>

// What the fill message carries.
enum class Filling {
    Trade,          // (name, character id, level)
    SubjectAndName, // (party, guild or character id, name)
    FriendRequest,  // (account id, character id, name)
    StarPlaceKind,  // (kind)
    WearRequest,    // (inventory index, wear location)
    // Nothing is stored from the message; it only puts the row's question in place of the text
    // OnCreate left.
    Nothing,
};

// What OK and Cancel send.
enum class Answering {
    TradeCode,        // the reply with 3 or 4
    SubjectAndAnswer, // the reply with the subject id and 1 or 0
    IdsAndAnswer,     // the reply with both ids of a friend request and 1 or 0
    KindOnAccept,     // OK sends the reply with the kind; Cancel sends nothing
    WearPacket,       // OK sends the wear request itself; Cancel sends nothing
    NextStep,         // OK asks the second adoption question; Cancel refuses with the reply
    ExchangeOnAccept, // OK closes the exchange lists and sends the reply; Cancel sends nothing
};

// It stands outside the unnamed namespace because the header declares it by name, and a type
// inside would be a different one. The rows name their fields in the initializers, and C++ demands
// those in the order declared here, so moving a field means reordering the rows too.
struct AcceptPrompt {
    WindowId id;
    WindowMsg fill;
    Filling filling;
    int question;          // a message; it follows "(name)" where the fill message gives a name
    // Read only for Filling::StarPlaceKind, so the other rows leave it at 0.
    int otherQuestion = 0; // the star place of kind 10
    // Stays Ignored where Answer sends no game message, as in the wear row, whose OK sends a
    // packet instead.
    GameMsg reply = GameMsg::Ignored;
    Answering answering = Answering::SubjectAndAnswer;
    std::array<WindowId, 3> alsoClosed = {WindowId::None, WindowId::None, WindowId::None}; // on OK
    // With 21750, for example, the group opens with 21750, closes with 21751 and holds its data in
    // 21752. Rows may share a group only if at most one of them restores from it, as the trade
    // prompt does with 21650.
    int tags = 0;          // the group of the save data: begin; end + 1, data + 2
    // Not looked at for a star place, whose kind is written in any case.
    bool savesData = true; // a data chunk between begin and end
    // If false, RestoreState goes past both prompt classes straight to UIFrameWnd.
    bool restores = true;  // from a replay's save data
    bool records = true;   // the clicks, while a replay is recorded
};

namespace {

constexpr int kTradeTags = 21650;
constexpr int kEndTag = 1;
constexpr int kDataTag = 2;
// This kind asks message 1263; the rest ask 1028.
constexpr int kStarPlaceOtherKind = 10;

constexpr AcceptPrompt kTrade{.id = WindowId::ExchangeAccept,
                              .fill = WindowMsg::SetTradePartner,
                              .filling = Filling::Trade,
                              .question = 93,
                              .reply = GameMsg::TradeReply,
                              .answering = Answering::TradeCode,
                              .tags = kTradeTags};
constexpr AcceptPrompt kParty{.id = WindowId::JoinPartyAccept,
                              .fill = WindowMsg::SetPartyInvitation,
                              .filling = Filling::SubjectAndName,
                              .question = 94,
                              .reply = GameMsg::PartyReply,
                              .tags = 21750};
// Accepting also closes the three guild windows listed here; refusing leaves them open.
constexpr AcceptPrompt kGuild{.id = WindowId::JoinGuildAccept,
                              .fill = WindowMsg::SetGuildInvitation,
                              .filling = Filling::SubjectAndName,
                              .question = 377,
                              .reply = GameMsg::GuildReply,
                              .alsoClosed = {WindowId::GuildTip, WindowId::CreateGuild, WindowId::GuildHelper},
                              .tags = 21800};
// Saves under the trade prompt's tags, which is harmless to the trade prompt's own restore only
// while restores stays false here.
constexpr AcceptPrompt kMarriage{.id = WindowId::CoupleAccept,
                                 .fill = WindowMsg::SetMarriageRequest,
                                 .filling = Filling::SubjectAndName,
                                 .question = 737,
                                 .reply = GameMsg::MarriageReply,
                                 .tags = kTradeTags,
                                 .restores = false,
                                 .records = false};
// It keeps the trade prompt's save data and neither records nor restores.
constexpr AcceptPrompt kAlliance{.id = WindowId::AllyGuildAccept,
                                 .fill = WindowMsg::SetAllianceRequest,
                                 .filling = Filling::SubjectAndName,
                                 .question = 393,
                                 .reply = GameMsg::GuildAllyReply,
                                 .tags = kTradeTags,
                                 .restores = false,
                                 .records = false};
constexpr AcceptPrompt kAdoption{.id = WindowId::BabyAccept,
                                 .fill = WindowMsg::SetAdoptionRequest,
                                 .filling = Filling::SubjectAndName,
                                 .question = 794,
                                 .reply = GameMsg::AdoptionReply,
                                 .answering = Answering::NextStep,
                                 .tags = 21500};
// Reached through OK on the first adoption prompt, which sends the fill message without arguments.
// The subject id therefore stays 0, and the reply carries 0 with 1 or 0. With savesData off, the
// saved group is just its two marks.
constexpr AcceptPrompt kAdoptionConfirm{.id = WindowId::BabyConfirm,
                                        .fill = WindowMsg::SetAdoptionRequest,
                                        .filling = Filling::Nothing,
                                        .question = 888,
                                        .reply = GameMsg::AdoptionReply,
                                        .tags = 21550,
                                        .savesData = false};
constexpr AcceptPrompt kFriend{.id = WindowId::JoinFriendAccept,
                               .fill = WindowMsg::SetFriendRequest,
                               .filling = Filling::FriendRequest,
                               .question = 818,
                               .reply = GameMsg::FriendReply,
                               .answering = Answering::IdsAndAnswer,
                               .tags = 21600};
constexpr AcceptPrompt kStarPlace{.id = WindowId::StarPlaceAccept,
                                  .fill = WindowMsg::SetStarPlaceKind,
                                  .filling = Filling::StarPlaceKind,
                                  .question = 1028,
                                  .otherQuestion = 1263,
                                  .reply = GameMsg::AgreeStarPlace,
                                  .answering = Answering::KindOnAccept,
                                  .tags = 21700};
constexpr AcceptPrompt kWear{.id = WindowId::WearConfirm,
                             .fill = WindowMsg::SetWearRequest,
                             .filling = Filling::WearRequest,
                             .question = 1327,
                             .answering = Answering::WearPacket,
                             .tags = kTradeTags,
                             .restores = false,
                             .records = false};
// Its fill message is the one the adoption prompts use. That causes no mix-up, because a window
// compares messages with its own row only.
constexpr AcceptPrompt kExchangeDeal{.id = WindowId::MixAccept,
                                     .fill = WindowMsg::SetAdoptionRequest, // 91, with nothing
                                     .filling = Filling::Nothing,
                                     .question = 1584,
                                     .reply = GameMsg::ExchangeList,
                                     .answering = Answering::ExchangeOnAccept,
                                     .alsoClosed = {WindowId::ItemExchangeSource, WindowId::ItemExchangeList},
                                     .tags = kTradeTags,
                                     .restores = false,
                                     .records = false};

constexpr int kMsgBuyOrSell = 92;
constexpr int kLineBytes = 38;
constexpr int kOutlinedLines = TextSplit::kOutlined; // what the trade prompt's fill gives the viewer
constexpr size_t kRestoredNameBuffer = 260;
constexpr int kDealTags = 20850;

constexpr WindowId kShopLists[] = {WindowId::ItemShop, WindowId::ItemPurchase, WindowId::ItemSell};

// The character id, digit by digit as letters, so that players can tell apart two of the same name.
std::string IdentityLine(int characterId, int level)
{
    // The position of a letter is the digit it stands for: R is 0, O is 1, up to W for 9.
    // Character 150001 at level 50 gives "PN : ONRRRO     Lv.50".
    constexpr std::string_view kDigitLetters = "ROHUTNASEW";
    std::string line = "PN : ";
    bool isLeading = true;
    // Nine steps, from the hundred millions to the ones. The id must not be negative, since a
    // negative quotient would index outside the letters; FillTrade lets only ids above 0 through.
    for (int divisor = 100'000'000; divisor > 0; divisor /= 10) {
        const int quotient = characterId / divisor;
        characterId %= divisor;
        // For 1234567890 the first quotient is 12: it gets no letter, and the remaining 34567890
        // becomes UTNASEWR. Clearing isLeading keeps the zeros that follow such a quotient.
        if (quotient >= 10) { // the digits above the ninth have no letter, but the rest are written
            isLeading = false;
            continue;
        }
        // Leading zeros are dropped, but a zero after the first written digit is kept, or 101 and
        // 11 would read the same.
        if (quotient != 0 || !isLeading) {
            line += kDigitLetters[static_cast<size_t>(quotient)];
            isLeading = false;
        }
    }
    // Here the whole identity part goes, label and letters, and only the level remains.
    if (IsService(ServiceType::Indonesia))
        line.clear();
    return line + (IsService(ServiceType::Brazil) ? "     Nv." : "     Lv.") + std::to_string(level);
}

// The merchant's dialog is taken up again only at the group's closing chunk, not at data cut short.
bool IsWholeGroup(int openTag, ByteView state)
{
    ChunkReader reader(state);
    // Data that opens with another tag is refused as well, so the caller changes nothing for it.
    if (!reader.Enter(openTag))
        return false;
    while (const std::optional<TaggedChunk> chunk = reader.Next()) {
        if (chunk->tag == openTag + kEndTag)
            return true;
    }
    return false;
}

// Joined without a space, so any gap after the closing bracket has to come from the message
// itself.
std::string NameText(std::string_view name, int question)
{
    return "(" + std::string(name) + ")" + GetMsgString(question);
}

} // namespace

void UIChooseSellBuyWnd::OnCreate(int width, int height)
{
    AddButtons({{"btn_buy", ButtonId::Buy, {144, 96}},
                {"btn_sell", ButtonId::Sell, {189, 96}},
                {"btn_cancel", ButtonId::Cancel, {234, 96}}});
    m_enterButton = ButtonId::Buy;
    // The viewer has to exist before Ask, which writes to it without a null check. The same holds
    // in the accept prompts' OnCreate.
    m_text = AddChild<UITextViewer>({10, 22, width - 20, height - 55});
    m_text->m_background = BodyColour();
    Ask(GetMsgString(kMsgBuyOrSell), kLineBytes);
}

void UIChooseSellBuyWnd::OnDraw()
{
    DrawPicture({0, 0}, "win_msgbox.bmp");
}

void UIChooseSellBuyWnd::Ask(std::string_view question, int bytesPerLine)
{
    m_text->ClearItems();
    AddQuestionText(question, bytesPerLine);
}

// Appends without clearing, which lets FillTrade put the identity line under the question that Ask
// has just set.
void UIChooseSellBuyWnd::AddQuestionText(std::string_view text, int bytesPerLine)
{
    m_text->AddText(text, {.bytesPerLine = bytesPerLine});
    m_text->Invalidate();
}

MsgArg UIChooseSellBuyWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetNpcId) {
        m_subjectId = args[0].UInt();
    } else if (msg == WindowMsg::RestoreState) {
        // Checked before anything is touched: an incomplete group leaves the mode, the id and the
        // open shop lists as they are.
        if (!IsWholeGroup(kDealTags, args[0].Record<Bytes>()))
            return {};
        if (CGameMode* mode = ModeMgr().GetGameMode())
            mode->m_isNpcTalking = true;
        // The save data holds no id, so a restored prompt has no NPC to name in its answer.
        m_subjectId = 0;
        for (const WindowId list : kShopLists)
            WindowMgr().DeleteWindow(list);
    } else {
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIChooseSellBuyWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    // Recorded before the id is looked at, so commands of other buttons are recorded too; the
    // accept prompts drop those first.
    RecordReplayMsg(args);
    if (id == ButtonId::Buy || id == ButtonId::Sell) {
        SendToGame(id == ButtonId::Buy ? GameMsg::DealBuy : GameMsg::DealSell, m_subjectId);
        // Buy and Sell only hide the window, while Cancel deletes it.
        SetShow(false); // until the merchant's dialog ends
        Session().ClearShopLists();
    } else if (id == ButtonId::Cancel) {
        SendToGame(GameMsg::CloseNpcWnds);
        WindowMgr().DeleteWindow(WindowId::ChooseSellBuy);
        Session().ClearShopLists();
    }
}

std::vector<uint8_t> UIChooseSellBuyWnd::GetSaveData()
{
    // Two marks without data: that the group is there and closed is all that RestoreState needs.
    return ChunkWriter().Mark(kDealTags).Mark(kDealTags + kEndTag).Take();
}

// The window keeps a reference to its row, not a copy, so a row must outlive its window. The
// constants above do, as they have static storage; a row built on the spot would not.
UIExchangeAcceptWnd::UIExchangeAcceptWnd() : m_row(kTrade) {}
UIJoinPartyAcceptWnd::UIJoinPartyAcceptWnd() : UIExchangeAcceptWnd(kParty) {}
UIJoinGuildAcceptWnd::UIJoinGuildAcceptWnd() : UIExchangeAcceptWnd(kGuild) {}
UICoupleAcceptWnd::UICoupleAcceptWnd() : UIExchangeAcceptWnd(kMarriage) {}
UIAllyGuildAcceptWnd::UIAllyGuildAcceptWnd() : UIExchangeAcceptWnd(kAlliance) {}
UIBabyAcceptWnd::UIBabyAcceptWnd() : UIExchangeAcceptWnd(kAdoption) {}
UIBabyAcceptWnd2::UIBabyAcceptWnd2() : UIExchangeAcceptWnd(kAdoptionConfirm) {}
UIJoinFriendAcceptWnd::UIJoinFriendAcceptWnd() : UIExchangeAcceptWnd(kFriend) {}
UIStarPlaceAcceptWnd::UIStarPlaceAcceptWnd() : UIExchangeAcceptWnd(kStarPlace) {}
UIYourItemWnd::UIYourItemWnd() : UIExchangeAcceptWnd(kWear) {}
UIMixAcceptWnd::UIMixAcceptWnd() : UIExchangeAcceptWnd(kExchangeDeal) {}

// Does not call the parent's OnCreate, which would add the buy and sell buttons. The word "deal"
// is a placeholder that stands until the fill message replaces it.
void UIExchangeAcceptWnd::OnCreate(int width, int height)
{
    AddButtons({{"btn_ok", ButtonId::Ok, {189, 96}}, {"btn_cancel", ButtonId::Cancel, {234, 96}}});
    m_enterButton = ButtonId::Ok;
    m_text = AddChild<UITextViewer>({10, 22, width - 20, height - 55});
    m_text->m_background = BodyColour();
    Ask("deal", kLineBytes);
}

// The order of the tests matters. SetNpcId, and RestoreState for a row that does not restore, must
// be caught before the last branch: the parent would take the first as the subject id, and on the
// second could mark an NPC as talking and delete the shop lists.
MsgArg UIExchangeAcceptWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == m_row.fill)
        Fill(args);
    else if (msg == WindowMsg::RestoreState && m_row.restores)
        Restore(args[0].Record<Bytes>());
    else if (msg == WindowMsg::SetNpcId || msg == WindowMsg::RestoreState)
        return UIFrameWnd::OnMsg(sender, msg, args); // not the deal type's
    else
        return UIChooseSellBuyWnd::OnMsg(sender, msg, args);
    return {};
}

// Serves both the live message and RestoreData, which rebuilds the arguments in the same order
// with 0 for the ids. A change to the order here must be made there too.
void UIExchangeAcceptWnd::Fill(const MsgArgs& args)
{
    switch (m_row.filling) {
    case Filling::Trade:
        return FillTrade(args);
    case Filling::SubjectAndName:
        m_subjectId = args[0].UInt();
        m_name = args[1].Text();
        return Ask(NameText(m_name, m_row.question), kLineBytes);
    case Filling::FriendRequest:
        m_accountId = args[0].UInt();
        m_subjectId = args[1].UInt();
        m_name = args[2].Text();
        // The name goes into the message through FormatMsg, not in brackets before it as NameText
        // does.
        return Ask(FormatMsg(m_row.question, m_name), kLineBytes);
    case Filling::StarPlaceKind:
        // Only the low byte is kept, and it is that byte which picks the question, goes into the
        // reply and is saved.
        m_kind = static_cast<uint8_t>(args[0].Int());
        return Ask(GetMsgString(m_kind == kStarPlaceOtherKind ? m_row.otherQuestion : m_row.question), kLineBytes);
    case Filling::WearRequest:
        m_itemIndex = args[0].Int();
        m_wearLocation = args[1].UInt();
        return Ask(GetMsgString(m_row.question), kLineBytes);
    case Filling::Nothing:
        return Ask(GetMsgString(m_row.question), kLineBytes);
    }
}

void UIExchangeAcceptWnd::FillTrade(const MsgArgs& args)
{
    constexpr int kHighestLevel = 99;
    m_name = args[0].Text();
    const int characterId = args[1].Int();
    const int level = args[2].Int();
    Ask(NameText(m_name, m_row.question), kOutlinedLines);
    // Without a positive id and a level from 1 to 99 the prompt shows the question alone: level 99
    // gets the line, level 100 does not. A restored prompt passes 0 as the id and so never has it.
    if (characterId > 0 && level >= 1 && level <= kHighestLevel)
        AddQuestionText(IdentityLine(characterId, level), kOutlinedLines);
}

void UIExchangeAcceptWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id != ButtonId::Ok && id != ButtonId::Cancel)
        return;
    // A row that does not record still answers in the same way.
    if (m_row.records)
        RecordReplayMsg(args);
    Answer(id == ButtonId::Ok);
}

// The row decides what is sent. If guild 7 invites, OK sends GuildReply with 7 and 1 and closes
// the row's other windows; Cancel sends 7 and 0 and leaves them open. In both cases the prompt
// itself goes.
void UIExchangeAcceptWnd::Answer(bool accepted)
{
    constexpr int kTradeAccept = 3;
    constexpr int kTradeRefuse = 4;
    UIWindowMgr& windows = WindowMgr();
    const auto closeOthers = [&] {
        for (const WindowId other : m_row.alsoClosed) {
            if (other != WindowId::None)
                windows.DeleteWindow(other);
        }
    };
    // The exchange's lists go, then the deal is sent from them, and only then does the prompt go.
    if (accepted && m_row.answering == Answering::ExchangeOnAccept) {
        closeOthers();
        SendToGame(m_row.reply);
        windows.DeleteWindow(m_row.id);
        Session().ClearShopLists();
        // Returns here so that the steps below do not close the windows a second time. Cancel of
        // an exchange does go through them, and so leaves the exchange lists open and the
        // session's shop lists uncleared.
        return;
    }
    // The wear request goes before its prompt does.
    if (accepted && m_row.answering == Answering::WearPacket)
        SendPacket(Packet(0x0998).U16(m_itemIndex & 0xffff).U32(m_wearLocation));
    windows.DeleteWindow(m_row.id);
    if (accepted)
        closeOthers();
    switch (m_row.answering) {
    case Answering::TradeCode:
        SendToGame(m_row.reply, accepted ? kTradeAccept : kTradeRefuse);
        break;
    case Answering::SubjectAndAnswer:
        SendToGame(m_row.reply, m_subjectId, accepted ? 1 : 0);
        break;
    case Answering::IdsAndAnswer:
        SendToGame(m_row.reply, m_accountId, m_subjectId, accepted ? 1 : 0);
        break;
    case Answering::KindOnAccept:
        if (accepted)
            SendToGame(m_row.reply, m_kind);
        break;
    case Answering::WearPacket: // sent above; Cancel sends nothing
        break;
    // OK sends no reply yet, as the second prompt's own answer does that. Refusing ends the matter
    // here with a 0.
    case Answering::NextStep:
        if (accepted)
            windows.MakeAndSend(WindowId::BabyConfirm, WindowMsg::SetAdoptionRequest);
        else
            SendToGame(m_row.reply, m_subjectId, 0);
        break;
    case Answering::ExchangeOnAccept: // Cancel sends nothing
        break;
    }
}

// Only the name or the star place's kind is kept. The ids are not, so after a restore they are 0.
// The kind is tested first because a star place has no name to write.
std::vector<uint8_t> UIExchangeAcceptWnd::GetSaveData()
{
    ChunkWriter state;
    state.Mark(m_row.tags);
    if (m_row.filling == Filling::StarPlaceKind)
        state.U8(m_row.tags + kDataTag, m_kind);
    else if (m_row.savesData)
        state.Text(m_row.tags + kDataTag, m_name);
    return state.Mark(m_row.tags + kEndTag).Take();
}

void UIExchangeAcceptWnd::Restore(const std::vector<uint8_t>& state)
{
    ReadGroup(m_row.tags, state, [this](const TaggedChunk& chunk) {
        // Chunks with any other tag in the group are passed over.
        if (chunk.tag == m_row.tags + kDataTag)
            RestoreData(chunk);
    });
}

void UIExchangeAcceptWnd::RestoreData(const TaggedChunk& chunk)
{
    const std::string name = BufferedText(chunk.data, kRestoredNameBuffer);
    switch (m_row.filling) {
    case Filling::Trade:
        Fill(MsgArgs(name, 0));
        // Fill only sets the prompt's own text and fields, so the mode has to be given the
        // partner's name separately.
        if (CGameMode* mode = ModeMgr().GetGameMode())
            mode->SetTradePartnerName(name);
        break;
    case Filling::SubjectAndName:
        Fill(MsgArgs(0, name));
        break;
    case Filling::FriendRequest:
        Fill(MsgArgs(0, 0, name));
        break;
    case Filling::StarPlaceKind:
        Fill(MsgArgs(static_cast<int>(chunk.data.U8(0))));
        break;
    // Neither gets here with data to use: the wear row does not restore, the second adoption
    // prompt saves no data chunk, and the exchange row does not restore either.
    case Filling::WearRequest:
    case Filling::Nothing:
        break;
    }
}
