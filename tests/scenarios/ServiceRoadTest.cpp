// Players of the Thai, Russian and Japanese services log in under names in their own letters, chat, talk to the guide,
// buy and fight, and read the windows of that road in their language: the sample world has the message tables of the
// first two in their code pages.
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "core/FrameTimer.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/ContactSheet.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UINewChatWnd.h"
#include "ui/item/UIItemBaseWnd.h"
#include "world/CWorld.h"
#include "world/Scene.h"

#include <gmock/gmock.h>

namespace {

using enum ServiceType;
using testing::IsEmpty;

struct Service {
    ServiceType type;
    CodePage page;
    std::string_view name;    // in the sample world's services folder
    std::string_view account; // UTF-8, as the player types them
    std::string_view line;
    std::string_view dealDone; // the message that ends a purchase, from the service's table
};

const Service kServices[] = {
    {Thailand, CodePage::Thai, "thailand", "สมชาย", "สวัสดีครับ", "การซื้อขายเสร็จสิ้น"},
    {Russia, CodePage::Cyrillic, "russia", "Марья", "Привет всем", "Сделка совершена."},
    {Japan, CodePage::Japanese, "japan", "はなこ", "こんにちは", "The deal is done."},
};

// Some services offer these on the log-in window: the first ends the program for a web page, the second plays the
// opening film.
constexpr ButtonId kSignUp{230}, kIntro{248};

class InService : public Online, public testing::WithParamInterface<Service> {
protected:
    // A client folder of the service: its own message table comes before the archive's.
    InService()
    {
        const std::string table = m_folder.Read(fmt::format("services/{}/msgStringTable.txt", GetParam().name));
        if (!table.empty())
            m_folder.Write("data/msgStringTable.txt", table);
        const auto sample = m_setup.configure;
        m_setup.configure = [sample, hasTable = !table.empty()](ClientInfo& config) {
            sample(config);
            config.serviceType = GetParam().type;
            config.readFolder = hasTable;
        };
    }

    std::string InPage(std::string_view utf8) const { return FromUtf8(utf8, GetParam().page); }

    void Look(std::string_view sheetName, std::initializer_list<SheetWindow> windows)
    {
        WindowSheet(*this, [this](int frames) {
            Play(frames * kTickMs);
        }).LookAtAll(fmt::format("{}-{}", GetParam().name, sheetName), windows);
    }

    static std::vector<std::string> ChatTexts()
    {
        const UIChatHisBox& all = *WindowMgr().GetWindow<UINewChatWnd>(WindowId::Chat)->History(0);
        std::vector<std::string> lines;
        for (int line = 0; line < all.LineCount(); ++line)
            lines.emplace_back(all.LineText(line));
        return lines;
    }
};

TEST_P(InService, LogsInUnderANameInItsLetters)
{
    LogIn(GetParam().account);
    // The sample server names the character after the account.
    EXPECT_THAT(TextsOf(WindowId::SelectChar), testing::Contains(InPage(GetParam().account)));
    Look("login", {WINDOW(Notice, {.unclicked = {ButtonId::Back, ButtonId::Next}}), WINDOW(MakeChar),
                   WINDOW(SelectServer, {.unclicked = {ButtonId::Ok}}),
                   WINDOW(Login, {.unclicked = {ButtonId::Exit, kSignUp, kIntro}}),
                   WINDOW(SelectChar, {.unclicked = {ButtonId::Cancel}})});
}

TEST_P(InService, ChatsBuysAndFights)
{
    EnterWorld();
    WindowMgr().m_typingMode = false;
    Press(Key::Return);
    Type(GetParam().line);
    EXPECT_EQ(Language().InputLine(), InPage(GetParam().line));
    Press(Key::Return);
    Play(300);

    auto [goods, picks] = OpenGuideShop();
    Drag(goods.GetGlobalCoor({56, 33}), picks.GetGlobalCoor({56, 33}));
    Play(50);
    Type("4");
    Screenshot(fmt::format("/tmp/{}-buying.png", GetParam().name));
    ClickButton(*this, WindowId::ItemCount, ButtonId::Ok);
    ClickButton(*this, picks, ButtonId::Ok);
    Until([] { return Session().FindInventoryItemById(501).m_count == 4; });
    Play(100);
    EXPECT_THAT(ChatTexts(), testing::IsSupersetOf(
                                 {InPage(fmt::format("Marrow : {}", GetParam().line)), InPage(GetParam().dealDone)}));

    Look("main", {WINDOW(BasicInfo), WINDOW(Chat), WINDOW(Inventory), WINDOW(Equip), WINDOW(Status), WINDOW(SkillTree),
                  WINDOW(SoundOption), WINDOW(DetailLevel), WINDOW(SayDialog), WINDOW(Choose), WINDOW(ChooseSellBuy),
                  WINDOW(ItemShop), WINDOW(ItemPurchase)});

    AskGuide(1);
    Until([] { return FindActor(sample::kFirstMonsterId) != nullptr; });
    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    Session().m_options.noCtrl = true;
    Click(FindActor(sample::kFirstMonsterId)->m_screenPos - Point{0, 12});
    Until([] { return !GameMode()->World().Items().empty(); });
    Play(1500);
    Screenshot(fmt::format("/tmp/{}-fight.png", GetParam().name));
    EXPECT_THAT(ChatTexts(), testing::Each(testing::Not(testing::HasSubstr(std::string(kNoMessage)))));
    EXPECT_THAT(Reports(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Services, InService, testing::ValuesIn(kServices),
                         [](const testing::TestParamInfo<Service>& info) { return std::string(info.param.name); });

} // namespace
