// The list in which the player ticks the kinds of line that one chat tab or detached chat window shows.
#pragma once

#include "ui/framework/UIFrameWnd.h"
#include "ui/game/chat/ChatTabs.h"

class UICheckBox;

// It edits the session's record in place; TellChatOptions says which.
class UIBattleMsgOptionWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point at) override;
    void OnWheel(int notches) override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    std::optional<int> RowAt(Point at) const;
    void OnRequest(ChatTabKey key, ChatOptionRequest request);
    void OnOptionsChanged();
    void DrawRow(int kind, int y, bool isOn);

    ChatTabKey m_key;
    std::optional<int> m_hoveredRow;
    UICheckBox* m_allOn = nullptr;
};
