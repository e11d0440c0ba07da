// The mailbox, with its pages of letters and its writing form, and the window of one opened letter.
//
// Both only ask the in-game mode for what the server should do; its answers refill the session and come back as
// Refresh (the list), ShowLetter and RefreshItems (the letter).
#pragma once

#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIChatHisBox3;
class UIEditCtrl2;
class UIEditCtrl3;
class UIStaticText;
class UITextButton;

class UIMailListWnd : public UIFrameWnd {
public:
    static constexpr int kRowsPerPage = 7;

    // The messenger opens the mailbox only to write to a friend.
    void SetWriteOnly(bool writeOnly) { m_isWriteOnly = writeOnly; }
    bool IsWriteOnly() const { return m_isWriteOnly; }
    bool IsWriting() const { return m_isWriting; }

    // A new list, an opened or a deleted letter leave the form, unless the mailbox is only for writing.
    void ReturnToList();
    void ClearWriteForm(bool all);

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseHover(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ArrangeControls();
    void PlaceRows();
    void StartWriting(std::string_view recipient);
    void SendLetter();
    void SetZeny();
    void AttachDraggedItem();
    void Rearrange() { SendMsg(this, WindowMsg::Refresh); }

    std::array<UITextButton*, kRowsPerPage> m_senders{};
    std::array<UITextButton*, kRowsPerPage> m_titles{};
    UITextButton* m_previousPage = nullptr;
    UITextButton* m_nextPage = nullptr;
    UIEditCtrl2* m_recipient = nullptr;
    UIEditCtrl2* m_title = nullptr;
    UIEditCtrl2* m_zeny = nullptr;
    UIEditCtrl3* m_text = nullptr;
    UIStaticText* m_zenyText = nullptr;
    bool m_isWriting = false;
    bool m_isWriteOnly = false;
    int m_page = 1; // from 1
    int m_pageCount = 0;
    bool m_isZenyInputOpen = false;
    ITEM_INFO m_attached; // index 0 when nothing is attached
};

class UIMailViewWnd : public UIFrameWnd {
public:
    // The text of a letter comes either whole behind its length byte, or in short pieces with line breaks.
    static std::string DecodeLetter(std::string_view text);

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseShape(Point at) override;
    void OnMouseHover(Point at) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ShowLetter(std::string_view text);
    bool HasAttachment() const { return m_attached.m_itemIndex != 0 || m_attachedZeny != 0; }

    UIChatHisBox3* m_textBox = nullptr;
    ITEM_INFO m_attached;
    uint32_t m_attachedZeny = 0;
    Bgr m_frameColour = Bgr::Of(255, 253, 246);
};
