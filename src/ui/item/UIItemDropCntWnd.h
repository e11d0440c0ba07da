// The prompt that asks how many pieces of a dragged stack to move. It is made once, then shown and hidden.
#pragma once

#include "ui/framework/UIFrameWnd.h"
#include "ui/item/ItemMoves.h"

class UIEditCtrl;
class UIStaticText;

// On OK it writes the count into the drag record and sends FinishDrop to the window that the purpose names.
class UIItemDropCntWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void SetShow(bool show) override;
    void OnDraw() override { DrawSysBox(); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    UIEditCtrl* m_edit = nullptr;
    UIStaticText* m_label = nullptr;

private:
    void ShowDraggedItem();

    CountPurpose m_purpose = CountPurpose::Ground;
};
