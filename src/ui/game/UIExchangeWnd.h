// The trade with another player: the player's offer on the left, the partner's on the right, each locked on its own,
// and the exchange button once both are.
#pragma once

#include "base/Bytes.h"
#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;

class UIExchangeWnd : public UIFrameWnd {
public:
    static constexpr int kRowCount = 10;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnMouseHover(Point at) override;
    void OnRBtnDown(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;
    std::vector<uint8_t> GetSaveData() override;

    bool HasMoneyField() const { return m_money != nullptr; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    struct Flags {
        bool mineLocked = false;
        bool theirsLocked = false;
        bool okPressed = false;
        bool exchangePressed = false;
        bool cancelPressed = false;
    };
    struct Hit {
        const ITEM_INFO* item;
        bool isTheirs;
        int row;
    };

    void Refresh();
    void SendMoney();
    void DropMoneyField();
    void PlaceButtons();
    void Lock(bool& flag);
    void Restore(const Bytes& state);
    std::optional<Hit> ItemAt(Point at) const;
    void DrawOffer(const std::vector<ITEM_INFO>& items, int iconX);
    void DrawMoney(int right, int amount);

    UIEditCtrl* m_money = nullptr; // gone once this side is locked
    Flags m_flags;
    // Only the entries that are drawn, so that a row under the pointer is the item drawn there.
    std::vector<ITEM_INFO> m_mine;
    std::vector<ITEM_INFO> m_theirs;
    std::string m_partnerName;
    uint32_t m_partnerId = 0;
    int m_partnerLevel = 0;
    bool m_takesScreenshot = false;
};
