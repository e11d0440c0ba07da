// The small windows that tell the player something: the level, job level and quest icons, the item-obtained notice,
// and the display of attack and defence before and after wearing an item.
#pragma once

#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

// One icon in a corner of the screen that opens a window. The game deletes it.
class UINotifyLevelUpWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};

// The same icon, for a job level: it opens the skill tree.
class UINotifyJobLevelUpWnd : public UINotifyLevelUpWnd {
protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};

class UINotifyQuestWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};

// What was picked up or paid, for five seconds after its last news.
class UINotifyItemObtainWnd : public UIFrameWnd {
public:
    static constexpr uint32_t kShownMs = 5000;

    bool IsHitTarget() const override { return false; }
    void OnProcess() override;
    void OnDraw() override;

    const std::string& Text() const { return m_text; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void SetText(bool isMoney, int amount, const std::string& itemName);

    std::string m_iconName; // the item id in decimal; empty for money
    std::string m_text;
    uint32_t m_updated = 0;
    bool m_isMoney = false;
    ITEM_INFO m_item;
    bool m_isIdentified = false;
};

// Attack and defence summed over the equipment, and what they would be with one item worn in its place.
class UIItemParamChangeDisplayWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    int m_atk = 0;
    int m_resultAtk = 0;
    int m_def = 0;
    int m_resultDef = 0;
    int m_selectedAtk = 0;
    int m_selectedDef = 0;
    int m_sameSlotAtk = 0;
    int m_sameSlotDef = 0;
    std::string m_itemName{"512"};

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void Compare(bool takeSelected);
    void DrawSign(int x, int before, int after);
};
