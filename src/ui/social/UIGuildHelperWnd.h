// The small windows around the guild: the helper for players without one, the naming of a new guild and the
// confirmation of its end, the tips, and the reasons asked for before leaving or expelling.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIEditCtrl;
class UITextViewer;

class UIGuildHelperWnd : public UIFrameWnd {
public:
    static constexpr ButtonId kCreate{411};

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnMouseMove(Point at) override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void PlaceCreationWindow();
};

// Names a new guild, or in its second form asks for the guild's name before it is disbanded.
class UICreateGuildWnd : public UIGuildHelperWnd {
public:
    enum class Purpose { Create = 0, Disband = 1 };

    explicit UICreateGuildWnd(int purpose) : m_purpose(static_cast<Purpose>(purpose)) {}

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    // It neither moves by itself nor keeps a place: it follows the helper.
    void StoreInfo() override {}
    void OnLBtnDown(Point) override {}
    void OnLBtnUp(Point) override {}
    void OnMouseMove(Point) override {}

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    WindowId OwnId() const { return m_purpose == Purpose::Create ? WindowId::CreateGuild : WindowId::DisbandGuild; }

    Purpose m_purpose;
    UIEditCtrl* m_name = nullptr;
};

class UIGuildTipWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    UITextViewer* m_viewer = nullptr;
};

// Asks why the player leaves the guild.
class UIGuildLeaveReasonDescWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    virtual int CaptionMessage() const { return 523; }

    UIEditCtrl* m_reason = nullptr;
};

// Asks why a member is expelled; the member page names the member first.
class UIGuildBanReasonDescWnd : public UIGuildLeaveReasonDescWnd {
protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    int CaptionMessage() const override { return 524; }

private:
    int m_guildId = 0;
    int m_accountId = 0;
    int m_charId = 0;
};
