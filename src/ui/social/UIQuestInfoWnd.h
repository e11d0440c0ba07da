// The right half of the quest book: one quest's title, text, objectives, time limit and NPCs.
#pragma once

#include "ui/framework/UIWindow.h"

class UIStaticText;
class UITextViewEX;

// One NPC of a quest: its standing picture over its name. A click guides the player to it.
class UIQuestInfoNpcWnd : public UIWindow {
public:
    static constexpr Size kPictureBox{75, 125};

    void SetNpc(std::string_view label, std::string_view sprite);
    void SetRouteTarget(std::string_view name, int x, int y);

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnMouseShape(Point at) override;
    void OnLBtnUp(Point at) override;

private:
    std::string m_sprite;
    std::string m_routeName;
    Point m_routeCell{-1, -1};
    UIStaticText* m_label = nullptr;
};

class UIQuestInfoWnd : public UIWindow {
public:
    // Shows the quest, unless it is shown already and not forced. A quest that nothing knows changes nothing.
    void ShowQuest(int questId, bool force);
    int ShownQuest() const { return m_shownQuest; }

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UITextViewEX* m_mainText = nullptr;
    UITextViewEX* m_lowerText = nullptr;
    UIStaticText* m_title = nullptr;
    UIStaticText* m_bottomText = nullptr;
    std::array<UIQuestInfoNpcWnd*, 2> m_npcs{};
    int m_shownQuest = 0;
    bool m_hasQuest = false;
};
