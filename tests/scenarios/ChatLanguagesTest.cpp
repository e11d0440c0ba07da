// Korean, Thai and Russian players type a line, send it, hear it back from the server and read it in the chat window.
#include "base/CodePage.h"
#include "core/ClientInfo.h"
#include "support/Online.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UINewChatWnd.h"

namespace {

using enum ServiceType;

class ChatIn : public Online {
protected:
    // Plays onto the map and opens the chat line.
    void StartAs(ServiceType service)
    {
        const auto sample = m_setup.configure;
        m_setup.configure = [sample, service](ClientInfo& config) {
            sample(config);
            config.serviceType = service;
        };
        ASSERT_TRUE(Start());
        EnterWorld();
        WindowMgr().m_typingMode = false;
        Press(Key::Return);
    }

    // Sends the line, in the service's code page, and finds the server's echo as the chat window's last line.
    void ExpectSentAndHeard(std::string_view utf8, CodePage page)
    {
        const std::string said = FromUtf8(fmt::format("Marrow : {}", utf8), page);
        const size_t before = RequestCount(0x00f3);
        Press(Key::Return);
        Until([&] { return RequestCount(0x00f3) > before; });
        EXPECT_EQ(LastRequest(0x00f3).Text(4), said);
        Play(100);
        const UIChatHisBox& all = *WindowMgr().GetWindow<UINewChatWnd>(WindowId::Chat)->History(0);
        ASSERT_GT(all.LineCount(), 0);
        EXPECT_EQ(all.LineText(all.LineCount() - 1), said);
    }

    ByteView LastRequest(uint16_t id) const
    {
        const std::vector<Bytes>& requests = m_server.Requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (ByteView(*request).U16(0) == id)
                return ByteView(*request);
        }
        return {};
    }
};

TEST_F(ChatIn, Russian)
{
    StartAs(Russia);
    Type("Привет"); // from a Russian keyboard
    EXPECT_EQ(Language().InputLine(), FromUtf8("Привет", CodePage::Cyrillic));
    ExpectSentAndHeard("Привет", CodePage::Cyrillic);
}

TEST_F(ChatIn, Thai)
{
    StartAs(Thailand);
    Type("สวัสดี"); // from a Thai keyboard, marks above and below included
    ExpectSentAndHeard("สวัสดี", CodePage::Thai);
}

TEST_F(ChatIn, Korean)
{
    StartAs(Korea);
    // The input method composes each syllable and then hands it over whole.
    for (const char* syllable : {"ㅇ", "아", "안"})
        Post({CompositionEvent{syllable, 1}});
    Post({TextEvent{"안"}});
    for (const char* syllable : {"ㄴ", "녀", "녕"})
        Post({CompositionEvent{syllable, 1}});
    EXPECT_EQ(Language().GetInputText(), FromUtf8("안녕", CodePage::Korean)) << "the unfinished syllable shows";
    Post({TextEvent{"녕"}});
    EXPECT_EQ(Language().InputLine(), FromUtf8("안녕", CodePage::Korean));
    ExpectSentAndHeard("안녕", CodePage::Korean);
}

} // namespace
