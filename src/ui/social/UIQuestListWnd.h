// The left list of the quest book: the player's quests on tabs 0 and 1, and on tabs 2 to 5 one quest list as a tree of
// episode pages, chapter rows and quest rows.
#pragma once

#include "ui/framework/RowScroller.h"
#include "ui/framework/UIWindow.h"

class UICheckBox;
class UIQuestFild;
class UITextButton;

// The two tabs of the player's own quests; the others show the list of the same kind.
constexpr int kActiveQuestsTab = 0;
constexpr int kInactiveQuestsTab = 1;

class UIQuestListWnd : public UIWindow {
public:
    static constexpr int kRowHeight = 20;

    explicit UIQuestListWnd(int tab) : m_kind(tab) {}

    int Kind() const { return m_kind; }
    bool IsQuestList() const { return m_kind > kInactiveQuestsTab; }

    // Builds the rows anew from the quest scripts or the player's quests.
    void Rebuild();
    // Enters the rows of the open pages and chapters, in display order.
    void Layout();

    // A quest row: the text cut to 150 pixels, the whole text as a tooltip. A child of this list.
    UITextButton* AddQuestRow(std::string_view title, int questId);

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnWheel(int notches) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    struct Row {
        UIWindow* window;
        int depth; // steps of 10 pixels to the right
    };

    void PlaceRows();

    int m_kind;
    std::vector<UIQuestFild*> m_pages;
    std::vector<UIWindow*> m_ownRows; // tabs 0 and 1
    std::vector<Row> m_rows;
    int m_rowCount = 0; // of chapters and quests
    RowScroller m_scroller;
};

// A chapter of an episode: an open box, the title, and the quest rows, which belong to the list.
class UIQuestItem : public UIWindow {
public:
    UIQuestItem(UIQuestListWnd& list, int episode, int chapter);

    bool IsOpen() const { return m_isOpen; }
    int HeldCount() const { return m_heldCount; }
    const std::vector<UITextButton*>& QuestRows() const { return m_questRows; }

    void SetOpen(bool open);

    void OnCreate(int width, int height) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void FillQuests();
    void ShowTitle();

    UIQuestListWnd& m_list;
    int m_episode;
    int m_chapter;
    std::string m_title;
    UICheckBox* m_openBox = nullptr;
    UITextButton* m_titleButton = nullptr;
    std::vector<UITextButton*> m_questRows;
    int m_heldCount = 0;
    bool m_isOpen = false;
};
