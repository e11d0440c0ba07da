// The mode from the title screen to the map server's acceptance.
//
// It is a state machine. Entering a state closes all windows, opens that step's own, and connects or sends where the
// step needs it. Windows (through LoginMsg) and packets only ask for the next state. A message box runs frames, so
// after one the lists here may have changed.
#pragma once

#include "core/Mode.h"
#include "net/LoginMsg.h"
#include "net/LoginProgress.h"

#include <span>

struct CONNECTION_ENTRY;
enum class ButtonId : int;

// The six stats, the hair colour and the hair style of the character last being made.
using MakeCharParams = std::array<int, 8>;

class CLoginMode : public CMode {
public:
    static constexpr size_t kMostServers = 100;
    static constexpr size_t kMostCharacters = 42;

    CLoginMode();
    ~CLoginMode() override;

    void OnInit(std::string_view worldName) override;
    void OnExit() override;
    void OnUpdate() override;
    void OnExternalUpdate(bool poll); // a frame from outside the run loop

    LoginState CurrentState() const { return static_cast<LoginState>(State()); }
    const std::vector<CHARACTER_INFO>& Characters() const { return m_chars; }
    CHARACTER_INFO* FindCharacter(int slot);
    int GetLastCharSlot() const; // -1 without characters

    // Whether the connection list, or the sub-connections of one connection, is offered. The connections are the
    // client information's; a list that is not offered leaves the connection chosen before.
    // Takes the connections in, unless they are held from before.
    bool ReadConnectionList(); // false without connections
    // Takes the sub-connections of that connection in, unless a list is held from before.
    bool ReadSubConnectionList(int connectionIndex);

    // The character window's menu, at the pointer: MarkSlot, MoveToSlot and Rename, whose choice goes back to that
    // window as a click. False when there is nothing to offer.
    bool ShowCharSelectWnd(std::span<const ButtonId> entries);

protected:
    MsgArg OnMsg(int msg, const MsgArgs& args) override;
    void OnChangeState(int state) override;

private:
    struct OfferedMap {
        int index = 0; // in the server's list
        std::string name;
    };

    // The frame (CLoginMode.cpp)
    void RunOneFrame(bool withCornerText);
    void Draw(bool withCornerText);
    void PollNetwork();
    bool HandlePacket(const PacketView& packet);
    void SendKeepAlive();
    void CheckStateTimeout();
    void GoTo(LoginState state) { SetPendingState(static_cast<int>(state)); }
    void StartOver();
    void StartOverAfter(int message); // disconnects and tells the player first

    // Entering the states (LoginStates.cpp)
    void ShowConnections(const std::vector<CONNECTION_ENTRY>& entries, LoginMsg reply);
    void ShowServers();
    void ShowMaps();
    void EnterAccountStep();
    bool ConnectTo(const SERVER_ADDR& address);
    void FailToConnect();
    void ConnectAccountServer();
    void ConnectCharServer();
    void ConnectMapServer();
    bool SendLoginRequest(); // false when it could not be made
    void RequestDeleteChar();
    void EnterReplayState(LoginState state);
    void ShowReplayFiles();
    void StartReplay();

    // The windows' messages (LoginMessages.cpp)
    void OnCommand(LoginCommand command);
    void OnCancelList();
    void SelectServer(int row);
    void ChooseConnection(int row);
    void AdoptCharacter();

    // The account and map servers (AccountPackets.cpp)
    void Ac_AcceptLogin(const PacketView& packet);
    void Ac_RefuseLogin(const PacketView& packet);
    void RefuseLogin(std::string_view text, int code);
    bool RefuseInOwnWords(std::string_view text, int code);
    void Sc_NotifyBan(const PacketView& packet);
    void Ac_RemainingTime(const PacketView& packet);
    void Ac_AskBillingSwitch(const PacketView& packet);
    void Ac_NoEncryption(const PacketView& packet);
    void Ac_PasswordSalt(const PacketView& packet);
    void Ac_NotifyText(const PacketView& packet);
    void Ac_NotifyUnclaimedItems(const PacketView& packet);
    void Ac_ShutdownNotice(const PacketView& packet);
    void Zc_AcceptEnter(const PacketView& packet);
    void Zc_AcceptEnter2(const PacketView& packet);
    void Zc_RefuseEnter(const PacketView& packet);

    // The character server (CharacterPackets.cpp)
    void SetCharacters(std::vector<CHARACTER_INFO> characters);
    void SetDeleteTime(uint32_t gid, int64_t time);
    void Hc_AcceptEnter(const PacketView& packet);
    void Hc_AcceptEnterHeader(const PacketView& packet);
    void Hc_RefuseEnter(const PacketView& packet);
    void Hc_CharListPageCount(const PacketView& packet);
    void Hc_CharListPage(const PacketView& packet);
    void Hc_CharList2(const PacketView& packet);
    void Hc_MergedCharList(const PacketView& packet);
    void Hc_BlockCharacter(const PacketView& packet);
    void Hc_AcceptMakeChar(const PacketView& packet);
    void Hc_RefuseMakeChar(const PacketView& packet);
    void Hc_AcceptDeleteChar(const PacketView& packet);
    void Hc_RefuseDeleteChar(const PacketView& packet);
    void Hc_DeleteReserveResult(const PacketView& packet);
    void Hc_DeleteResult(const PacketView& packet);
    void Hc_DeleteCancelResult(const PacketView& packet);
    void Hc_NotifyZoneServer(const PacketView& packet);
    void Hc_RefuseSelectChar(const PacketView& packet);
    void Hc_MapStates(const PacketView& packet);
    void Hc_RenameCheck(const PacketView& packet);
    void Hc_RenameResult(const PacketView& packet);
    void Hc_RenameResult2(const PacketView& packet);
    void Hc_UpdateCharInfo(const PacketView& packet);
    void Hc_SlotMoveResult(const PacketView& packet);

    // The second password (SecondPasswordPackets.cpp)
    void Hc_SecondPwdState(const PacketView& packet);
    void Hc_SecondPwdResult(const PacketView& packet); // of making, deleting, changing and switching it

    std::string m_accountName;
    std::string m_password;
    std::string m_newCharName;
    std::string m_deleteCharText;
    MakeCharParams m_makeCharParams{5, 5, 5, 5, 5, 5, 0, 1};

    std::vector<SERVER_INFO> m_servers;
    int m_selectedServer = 0;     // the row last chosen in the server list, -1 included
    int m_subConnectionIndex = 0; // the row last chosen in the sub-connection list
    // The connection list as offered, held for as long as the mode runs.
    std::vector<CONNECTION_ENTRY> m_connections;
    // The sub-connection list as offered; a choice from it empties it, so that the next connection brings its own.
    std::vector<CONNECTION_ENTRY> m_subConnections;
    std::vector<CHARACTER_INFO> m_chars;
    std::vector<CHARACTER_INFO> m_pagedChars; // of a list whose last page is still to come
    std::vector<OfferedMap> m_mapStates;
    std::vector<ButtonId> m_charMenuCodes; // the character-window buttons that the menu entries stand for
    BillingInfo m_billingInfo;
    bool m_charDeleted = false; // the server is about to send the new list
    int m_secondPwdFailures = 0;

    uint32_t m_stateStartTime = 0; // may lie in the future
    uint32_t m_nextKeepAlive = 0;
    bool m_savedMultiLang = false;
};
