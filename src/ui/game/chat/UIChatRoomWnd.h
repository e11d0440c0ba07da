// The window of a chat room that players run: its title, the conversation, the members and a line to type in.
#pragma once

#include "ui/framework/ButtonRow.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIFrameWnd.h"
#include "ui/framework/WindowRecords.h"

#include <map>

class UIChatEditCtrl;
class UIChatHisBox2;
class UIMemberListBox;
class UIStaticText;

class UIChatRoomWnd : public UIFrameWnd {
public:
    static constexpr int kOwner = 0;
    static constexpr int kMember = 1;

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    std::vector<uint8_t> GetSaveData() override;

    const CHAT_ROOM_INFO& Room() const { return m_room; }
    const std::map<std::string, int>& Members() const { return m_members; }

    // Who said a line of the room: the name before " :", or the one in a line that tells of coming or going. Empty
    // for the player's own lines.
    static std::string SpeakerOf(std::string_view line, std::string_view playerName);

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    enum class MenuCommand { Kick = 0, MakeOwner = 1, Settings = 2, Details = 3, SaveLog = 11, AddFriend = 21 };

    void SetRoom(const CHAT_ROOM_INFO& room);
    void SendTypedLine();
    void AddChatLine(std::string_view text, Bgr colour);
    void ResizeTo(const MsgArgs& request);
    void LayOut();

    void AddMember(const std::string& name, int role);
    void RemoveMember(const std::string& name);
    void SetRole(const std::string& name, int role);
    void ClearMembers();
    void RefillMembers();
    std::string SelectedMember() const;

    void OpenMenu();
    void RunMenuEntry(int entry);
    void SaveChatLog();

    void Restore(const std::vector<uint8_t>& state);

    int MemberListWidth() const { return Width() * 56 / 280; }

    CHAT_ROOM_INFO m_room;
    UIChatEditCtrl* m_input = nullptr;
    UIChatHisBox2* m_history = nullptr;
    UIMemberListBox* m_memberList = nullptr;
    UIStaticText* m_title = nullptr;
    std::map<std::string, int> m_members; // name to role, in name order
    ContextMenu<MenuCommand> m_menu;
};
