// The bank counter and the bargain-sale tool: a balance that deposits and withdrawals move, and sales that are
// always accepted.
#include "sample/server/Answers.h"
#include "sample/server/MapServer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sample {
namespace {

constexpr int64_t kMostMoney = 2'147'483'647;

struct Bank {
    int64_t balance = 1'000;
};

Reply BankAnswer(uint16_t id, int code, const Bank& bank, const Character& who)
{
    return Reply(id, 16).U16(2, code).U32(4, bank.balance & 0xFFFFFFFF).U32(8, bank.balance >> 32).U32(12, who.money);
}

void OpenBank(Visitor& player, ByteView)
{
    const Bank& bank = player.m_character->State<Bank>();
    player.Send(Reply(0x09a6, 12).U32(2, bank.balance & 0xFFFFFFFF).U32(6, bank.balance >> 32).U16(10, 0));
}

void Deposit(Visitor& player, ByteView request)
{
    constexpr int kTooPoor = 2, kBankFull = 3;
    Character& who = *player.m_character;
    Bank& bank = who.State<Bank>();
    const int64_t amount = request.U32(6);
    const int code = amount > who.money ? kTooPoor : bank.balance + amount > kMostMoney ? kBankFull : 0;
    if (code == 0) {
        who.money -= static_cast<int>(amount);
        bank.balance += amount;
    }
    player.Send(BankAnswer(0x09a8, code, bank, who));
}

void Withdraw(Visitor& player, ByteView request)
{
    constexpr int kBalanceTooLow = 1, kPurseFull = 3;
    Character& who = *player.m_character;
    Bank& bank = who.State<Bank>();
    const int64_t amount = request.U32(6);
    const int code = amount > bank.balance ? kBalanceTooLow : who.money + amount > kMostMoney ? kPurseFull : 0;
    if (code == 0) {
        who.money += static_cast<int>(amount);
        bank.balance -= amount;
    }
    player.Send(BankAnswer(0x09aa, code, bank, who));
}

void OpenSaleTool(Visitor& player, ByteView)
{
    player.Send(Reply(0x09b5, 2));
}

// Found by their names in any letter case.
void FindSaleItem(Visitor& player, ByteView request)
{
    struct Goods {
        std::string_view name;
        uint16_t id;
        uint32_t price;
    };
    constexpr Goods kGoods[] = {{"apple", 512, 15}, {"tonic", 501, 50}, {"sword", 1101, 1'200}};
    constexpr size_t kNameAt = 8;
    std::string name;
    for (size_t at = kNameAt; at < request.Size(); ++at)
        name += static_cast<char>(std::tolower(request.U8(at)));
    const auto found = std::ranges::find(kGoods, name, &Goods::name);
    const bool isKnown = found != std::end(kGoods);
    player.Send(
        Reply(0x09ad, 10).U16(2, isKnown ? 0 : 1).U16(4, isKnown ? found->id : 0).U32(6, isKnown ? found->price : 0));
}

void RegisterSale(Visitor& player, ByteView)
{
    player.Send(Reply(0x09af, 4).U16(2, 0));
}

void RemoveSale(Visitor& player, ByteView)
{
    player.Send(Reply(0x09b1, 4).U16(2, 0));
}

void CloseSaleTool(Visitor& player, ByteView)
{
    player.Send(Reply(0x09bd, 2));
}

const Answers kAnswers{Stage::Map,
                       {{0x09ab, OpenBank},
                        {0x09a7, Deposit},
                        {0x09a9, Withdraw},
                        {0x09b4, OpenSaleTool},
                        {0x09ac, FindSaleItem},
                        {0x09ae, RegisterSale},
                        {0x09b0, RemoveSale},
                        {0x09bc, CloseSaleTool}}};

} // namespace
} // namespace sample
