// The guild's members, five rows at a time, with their heads, positions, jobs and shares. The master assigns positions
// from a drop-down list and sends them together; a right click offers to expel, to leave, or to invite to the party.
#pragma once

#include "session/CGuildInfo.h"
#include "ui/social/UIGuildWnd.h"

class UIBitmapButton;

class UIGuildMemberManageWnd : public UIGuildWnd {
public:
    static constexpr int kVisibleRows = 5;

    int GetPageIndex() const override { return 1; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnRBtnUp(Point at) override;

    int SelectedIndex() const { return m_selected; }
    const std::map<int, MemberPositionRequest>& PendingPositions() const { return m_pending; }

    // The job's name, in the numbered messages of the services that have their own job names.
    static std::string JobNameOf(int job, int sex);

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { Arrange(); }

private:
    enum class Command { PartyInvite = 5, Expel = 16, Leave = 17, MemberInfo = 18 };

    void Arrange(); // the row texts, the position buttons beside the rows, the OK button, the scroll range
    void OpenPositionList(int row);
    void AssignPosition(int positionId);
    void OpenMenu();
    void Perform(Command command);
    void SendPending();
    void DrawMember(GUILD_MEMBER_INFO& member, int row, bool selected);
    // The member whom a menu or a drop-down was opened for, by character id: a refresh may reorder the list.
    GUILD_MEMBER_INFO* ChosenMember();

    std::vector<GUILD_MEMBER_INFO> m_members;
    std::map<int, MemberPositionRequest> m_pending; // by character id
    std::array<UIBitmapButton*, kVisibleRows> m_positionButtons{};
    GuildRowTexts m_names, m_positions, m_jobs, m_memos;
    UIBitmapButton* m_ok = nullptr;
    ContextMenu<Command> m_menu;
    int m_selected = 10; // as the page opens, before any click
    std::optional<int> m_chosenCharId;
};
