// The signs over the owners of shops and chat rooms. The actor makes its sign and keeps it above itself.
#pragma once

#include "ui/framework/UIWindow.h"
#include "ui/framework/WindowRecords.h"

class UIStaticText;

class UISignboard : public UIWindow {
public:
    static constexpr Size kSize{140, 34};

    void OnCreate(int width, int height) override;
    void OnMouseShape(Point at) override;

    // Whole, as it was told; the sign may show it cut short.
    const std::string& Title() const { return m_titleText; }

protected:
    void SetTitle(std::string_view title, int fontStyle);

private:
    UIStaticText* m_title = nullptr;
    std::string m_titleText;
};

// Takes SetNpcId with the owner's account id, and SetShopTitle.
class UIMerchantShopTitle : public UISignboard {
public:
    explicit UIMerchantShopTitle(bool isBuyingStore = false);

    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnRBtnDown(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void EnterShop();

    bool m_isBuyingStore = false;
    uint32_t m_ownerId = 0;
};

// Takes SetChatRoomInfo.
class UIChatRoomTitle : public UISignboard {
public:
    const CHAT_ROOM_INFO& Room() const { return m_room; }

    void OnDraw() override;
    void OnLBtnDblClk(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void DrawRow(std::string_view side, bool atBottom);

    CHAT_ROOM_INFO m_room;
};
