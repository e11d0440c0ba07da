// The account server. Any name of four letters or more gets in, whatever its password, and finds a character waiting.
#include "sample/server/Answers.h"

namespace sample {
namespace {

constexpr size_t kShortestName = 4;

Character Veteran(uint32_t id, std::string name)
{
    Character character;
    character.id = id;
    character.name = std::move(name);
    character.name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(character.name[0])));
    character.job = 1;
    character.hairStyle = 2;
    character.hairColour = 3;
    character.level = 12;
    character.jobLevel = 7;
    character.exp = 540;
    character.jobExp = 130;
    character.money = 12'500;
    character.statusPoints = 14;
    character.skillPoints = 3;
    character.hp = character.maxHp = 310;
    character.sp = character.maxSp = 42;
    character.stats = {18, 12, 14, 5, 11, 6};
    return character;
}

Account& OpenAccount(Server& server, const std::string& name)
{
    if (const auto known = std::ranges::find(server.m_accounts, name, &Account::name); known != server.m_accounts.end())
        return *known;
    Account& account = server.m_accounts.emplace_back(server.NewId(), name);
    account.characters.push_back(Veteran(server.NewId(), name));
    return account;
}

void Admit(Visitor& visitor, const std::string& name)
{
    constexpr int kUnknownAccount = 0;
    Server& server = visitor.m_server;
    if (name.size() < kShortestName)
        return visitor.Send(Reply(0x006a, 23).U8(2, kUnknownAccount));

    Account& account = OpenAccount(server, name);
    account.loginKey = server.NewId();
    visitor.m_account = &account;
    visitor.Send(Reply::Variable(0x0069, 47 + 32)
                     .U32(4, account.loginKey)
                     .U32(8, account.id)
                     .U8(46, account.sex)
                     .Address(47, server.Port(Stage::Character))
                     .Text(53, 20, "Tarnwick")
                     .U16(73, std::ssize(server.Players())));
}

void LogIn(Visitor& visitor, ByteView request)
{
    Admit(visitor, request.Text(6, 23));
}

// From a launcher, with a token that is not checked.
void LogInWithToken(Visitor& visitor, ByteView request)
{
    Admit(visitor, request.Text(9, 50));
}

// Asked for when the client information says "passwordencrypt". The digest that follows is not checked either.
void GiveSalt(Visitor& visitor, ByteView)
{
    constexpr std::string_view kSalt = "tarnwick-salt"; // the rest of the packet, without a zero byte
    Reply salt = Reply::Variable(0x01dc, 4 + kSalt.size());
    for (size_t i = 0; i < kSalt.size(); ++i)
        salt.U8(4 + i, kSalt[i]);
    visitor.Send(salt);
}

// The plain request and the three with a digest all begin with the version and the account name.
const Answers kAnswers{
    Stage::Account,
    {{0x0064, LogIn}, {0x01db, GiveSalt}, {0x01dd, LogIn}, {0x01fa, LogIn}, {0x027c, LogIn}, {0x0825, LogInWithToken}}};

} // namespace
} // namespace sample
