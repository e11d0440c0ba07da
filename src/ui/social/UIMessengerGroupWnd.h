// The contact list: friends in one tab and party members in the other, with their maps, on-line marks and, for the
// party, small HP gauges. From here the player whispers, writes, removes and invites friends and runs the party. It
// changes no list itself: the server's answers come back as a refresh.
#pragma once

#include "session/SocialState.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIFrameWnd.h"

class UIBitmapButton;
class UIPcGage;
class UIRadioBtn;
class UIResizer;
class UIStaticText;

class UIMessengerGroupWnd : public UIFrameWnd {
public:
    enum Tab { kFriends = 0, kParty = 1 };
    static constexpr int kMostRows = 40;
    static constexpr int kRowHeight = 23;
    static constexpr ButtonId kMail{194}, kWhisper{195}, kBlock{196}, kOptions{197}, kRemove{198}, kLeave{199};
    static constexpr ButtonId kLock{340}, kFoundParty{408}, kLeaveParty{409}, kInvite{410};

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnMouseMove(Point at) override;
    void OnRBtnUp(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnWheel(int notches) override;
    void StoreInfo() override;

    int CurrentTab() const { return m_tab; }
    int SelectedRow() const { return m_selected; }
    int VisibleRows() const { return m_scroller.Visible(); }
    // Where the name of a row is shown, on the screen, while it is in view.
    std::optional<Point> NameAt(int row) const;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { PlaceGauges(); }

private:
    enum class Command {
        Expel = 0,
        Block = 3,
        Invite = 5,
        Mail = 6,
        Whisper = 7,
        Leave = 9,
        Remove = 19,
        HandOverLead = 43,
    };

    void Reload();
    void SelectTab(int tab);
    void SetTitle();
    void UpdateTooltips();
    void PlaceGauges();
    void PlaceButtons();
    void PlaceDocked();
    UIWindow* DockedWindow() const;
    bool Resized(int width, int height);
    // False for a point outside the list, which leaves the selection as it was.
    bool HitRow(Point at);
    const MEMBER_INFO* Selected() const;
    bool IsLocked() const;
    int NameWidth(int row) const;
    void Press(ButtonId id, UIWindow* sender);
    void WriteMailTo(std::string name);
    void Run(Command command);
    void OpenMenu();
    bool SetPartyHp(uint32_t accountId, int hp, int maxHp);

    std::vector<MEMBER_INFO> m_rows;
    int m_tab = kParty;
    int m_selected = -1;
    std::array<UIPcGage*, kMostRows> m_gauges{};
    std::array<UIRadioBtn*, 2> m_tabs{};
    std::array<UIBitmapButton*, 10> m_buttons{};
    UIStaticText* m_title = nullptr;
    UIResizer* m_grip = nullptr;
    ContextMenu<Command> m_menu;
};
