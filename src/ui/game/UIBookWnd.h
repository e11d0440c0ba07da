// A book read page by page, with a book mark kept for each character and book, or read aloud line by line.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UITextViewer;
class UITransBalloonText;

class UIBookWnd : public UIFrameWnd {
public:
    static constexpr int kLinesPerPage = 19;

    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override; // drags by the title strip only

    int PageCount() const { return m_pageCount; }
    int Page() const { return m_page; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void OnButton(ButtonId id);
    void Open(const std::string& itemId, ButtonId how, int page);
    void ShowPage(int page);
    void ToggleReadingAloud(int page);
    void ReadNextLine();
    void EndBook();
    void RemoveBalloon();
    void Turn(int by);
    void SaveBookMark() const;
    int BookMark() const;
    int PageInBook(int page) const; // 0 is the book mark; outside the book is the first page

    UITextViewer* m_text = nullptr;
    Handle<UITransBalloonText> m_balloon;
    std::string m_title;
    int m_lineCount = 0;
    int m_pageCount = 0;
    int m_page = 1;
    int m_nextLine = -1; // read aloud next
    uint32_t m_lastLineTime = 0;
    bool m_isReadingAloud = false;
    Bgr m_pageColour;
    std::vector<std::string> m_lines;
};
