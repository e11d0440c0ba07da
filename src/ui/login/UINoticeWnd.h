// The patch notice, page by page. It remembers how far the player has read, and stays shut once that is all of it.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIScrollBar;
class UIStaticText;

class UINoticeWnd : public UIFrameWnd {
public:
    static constexpr int kShownLines = 19;

    std::string_view ShownLine(int row) const;

    void OnCreate(int width, int height) override;
    void OnOpened() override;
    void OnDraw() override;
    void OnWheel(int notches) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ReadNotice();
    int LastTopLine() const;
    int ScrollBy(int lines);
    void ShowPage();

    std::vector<TextLines> m_pages{1};
    std::array<UIStaticText*, kShownLines> m_rows{};
    UIScrollBar* m_bar = nullptr;
    int m_page = 0;
    int m_topLine = 0; // within the page
    bool m_hasNews = true;
};
