// The guild's positions, eleven rows at a time: number, name, three rights and a share. The master edits them in place
// and sends every changed position at once.
#pragma once

#include "session/CGuildInfo.h"
#include "ui/social/UIGuildWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrlVarId;

class UIGuildPositionManageWnd : public UIGuildWnd {
public:
    static constexpr int kVisibleRows = 11;
    static constexpr ButtonId kNameEdit{238};
    static constexpr ButtonId kPercentEdit{239};

    int GetPageIndex() const override { return 2; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    // A redraw also takes the keyboard from the page's edits, which then report what they hold.
    void Invalidate() override;

    int SelectedIndex() const { return m_selected; }
    const std::map<int, GUILD_POSITION_INFO>& PendingChanges() const { return m_pending; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { Arrange(); }

private:
    struct RowControls {
        std::array<UICheckBox*, 3> rights{};
        UIEditCtrlVarId* name = nullptr;
        UIEditCtrlVarId* percent = nullptr;
    };

    void Arrange();
    void ReloadFromStore();
    // The n-th position of the page's list; null when there is none.
    GUILD_POSITION_INFO* GetPositionAt(int n);
    void Change(int row, const std::function<void(GUILD_POSITION_INFO&)>& edit);
    void OnRightToggled(UIWindow* box, bool state);
    void OnEditReported(UIWindow* edit, ButtonId id);
    void SendPending();

    std::vector<GUILD_POSITION_INFO> m_positions;
    std::map<int, GUILD_POSITION_INFO> m_pending; // by position id
    std::array<RowControls, kVisibleRows> m_rows{};
    GuildRowTexts m_nameTexts, m_percentTexts; // for everyone but the master
    UIBitmapButton* m_ok = nullptr;
    int m_selected = 0;
};
