// The quest book's pages: the header of an episode, and the front page.
#pragma once

#include "ui/framework/UIWindow.h"

class UIBitmapButton;
class UIQuestItem;
class UIQuestListWnd;
class UIStaticText;

// The top row of an episode: a picture button with the title, which opens and closes the chapter rows.
class UIQuestFild : public UIWindow {
public:
    UIQuestFild(UIQuestListWnd& list, int episode) : m_list(list), m_episode(episode) {}

    bool IsOpen() const { return m_isOpen; }
    const std::vector<UIQuestItem*>& Chapters() const { return m_chapters; }
    void SetOpen(bool open);

    void OnCreate(int width, int height) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UIQuestListWnd& m_list;
    int m_episode;
    UIBitmapButton* m_header = nullptr;
    std::vector<UIQuestItem*> m_chapters; // children of the list
    bool m_isOpen = false;
};

// The front page of tab 6: a picture, a welcome text and a bobbing button that leads to the first quest list.
class UIQuestFildMain : public UIWindow {
public:
    void OnCreate(int width, int height) override;
    void OnProcess() override; // run by the quest book while the page is shown
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UIBitmapButton* m_button = nullptr;
    size_t m_bob = 0;
    uint32_t m_lastStep = 0;
};
