// The mailbox and the opened letter.
#include "ui/game/UIMailWnds.h"

#include "base/Clock.h"
#include "base/CodePage.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ModeMgr.h"
#include "core/TextUtil.h"
#include "gamemode/GameMsg.h"
#include "script/CForbiddenWordList.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/ItemRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/controls/UIEditCtrl3.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextButton.h"
#include "ui/framework/CLanguage.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/ItemDrawing.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/ListLinks.h"
#include "ui/item/ItemMoves.h"

namespace {

// Message numbers for GetMsgString, FormatMsg and PrintChatMsg, so no wording for these stands in
// the code.
constexpr int kMsgNameAndCount = 183;
constexpr int kMsgListTitle = 1025;
constexpr int kMsgWriteTitle = 1026;
constexpr int kMsgLetterTitle = 1027;
constexpr int kMsgPrevious = 1053;
constexpr int kMsgNext = 1054;
constexpr int kMsgTimeFormat = 1066;
constexpr int kMsgTo = 1099;
constexpr int kMsgTitle = 1100;
constexpr int kMsgTakeAttachmentFirst = 1105;
constexpr int kMsgNoTitle = 1106;
constexpr int kMsgSetZenyFirst = 1110;

constexpr ButtonId kSenderButton{285};
constexpr ButtonId kTitleButton{286};
constexpr ButtonId kInputZeny{271};
constexpr ButtonId kSetZeny{272};
constexpr ButtonId kCancelWriting{270};
constexpr ButtonId kReturnLetter{273};
constexpr ButtonId kDeleteLetter{269};

// Which part of the pending attachment ResetMailAttachment withdraws: reopening the money field
// drops only the money, replacing the item only the item, and closing or cancelling drops both.
enum ResetKind { kItemAndZeny = 0, kItem = 1, kZeny = 2 };

constexpr ButtonEndings kMailButton{".bmp", "_a.bmp", "_a.bmp"};

constexpr Bgr kInk = Bgr::Of(129, 93, 84);
constexpr Bgr kSenderInk = Bgr::Of(175, 135, 118);
constexpr Bgr kLabelInk = Bgr::Of(225, 179, 159);
constexpr Bgr kLinkHover = Bgr::Of(255, 154, 154);
constexpr Bgr kTimeInk = Bgr::Of(255, 119, 119);
constexpr Bgr kFieldPaper = Bgr::Of(255, 253, 246);
constexpr Bgr kTextPaper = Bgr::Of(253, 237, 225);
constexpr Bgr kFrameLit = Bgr::Of(255, 222, 179);
constexpr Bgr kRefused = Bgr::Of(255, 0, 0);

// The text edit is 238 by 216, so at -300, -300 it ends at -62, -84 and no part of it shows.
constexpr Point kTextEditAway{-300, -300};
constexpr size_t kLongestTime = 127;
constexpr Rect kItemCell{250, 334, 23, 23}; // the attached item, in both windows
constexpr Point kItemIconAt{249, 333};
// It reaches from x 145 to 279 and from y 328 to 363 and so encloses kItemCell: in the opened
// letter a left click on the item counts as a click on the box.
constexpr Rect kAttachmentBox{145, 328, 134, 35};

// Reading and taking attachments work everywhere; these services have no writing.
bool CanWriteMail()
{
    return !IsService(ServiceType::Korea, ServiceType::Malaysia, ServiceType::Singapore);
}

void ShowAttachedTooltip(const UIWindow& window, const ITEM_INFO& item, Rgb colour)
{
    window.ShowTooltip(FormatMsg(kMsgNameAndCount, item.GetDisplayName(), item.m_count), kItemIconAt, colour);
}

int PageCount(const std::vector<MAIL_LIST_ENTRY>& list)
{
    // Rounds up, so a partly filled page counts: 15 letters give (15 + 6) / 7 = 3 pages, 14 give
    // 2, and an empty list gives 0.
    return static_cast<int>((list.size() + UIMailListWnd::kRowsPerPage - 1) / UIMailListWnd::kRowsPerPage);
}

bool IsClean(std::string_view text)
{
    return ForbiddenWords().IsClean(text);
}

} // namespace

// The mailbox

void UIMailListWnd::OnCreate(int, int)
{
    AddButton({.picture = "basic_interface\\close2",
               .id = ButtonId::Close,
               .at = {288, 4},
               .tooltip = "Close",
               .endings = kMailButton});
    for (int row = 0; row < kRowsPerPage; ++row) {
        // All rows share the same two ids, so the id tells only what kind of link was clicked.
        // OnMsg takes the name from the link that sent the message and the letter's number from
        // the message's second argument.
        m_senders[row] = MakeListLink(*this, kSenderButton, kSenderInk, kLinkHover);
        m_titles[row] = MakeListLink(*this, kTitleButton, kInk, kLinkHover);
    }
    m_previousPage = MakeListLink(*this, ButtonId::PreviousPage, kLabelInk, kLinkHover, GetMsgString(kMsgPrevious));
    m_nextPage = MakeListLink(*this, ButtonId::NextPage, kLabelInk, kLinkHover, GetMsgString(kMsgNext));

    const EditStyle field{.maxLength = 50, .background = kFieldPaper, .textColour = kInk};
    // The form's controls are created off the screen and stay there until ArrangeControls gives
    // them a place.
    m_recipient = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {110, 16}), field);
    m_title = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {170, 16}), field);
    // The limit of 198 also matters to SendLetter, which stores the length of the text in one
    // byte.
    m_text = AddChild<UIEditCtrl3>(
        Rect::Of(kTextEditAway, {238, 216}),
        EditStyle{.maxLength = 198, .background = kTextPaper, .textColour = kInk, .isFixed = true});
    m_zeny = AddChild<UIEditCtrl2>(Rect::Of(kOffScreen, {65, 16}),
                                   EditStyle{.maxLength = 9, .background = kFieldPaper, .textColour = kInk});
    m_zenyText = AddChild<UIStaticText>(Rect::Of(kOffScreen, {65, 16}));
    m_zenyText->SetTextColor(kInk);

    AddButton({.picture = "basic_interface\\inputzeny", .id = kInputZeny, .endings = kMailButton});
    AddButton({.picture = "basic_interface\\setzeny", .id = kSetZeny, .endings = kMailButton});
    // Where writing is not offered this button does not exist, so code that looks it up must test
    // for null or, like SendLetter, return earlier.
    if (CanWriteMail())
        AddButton({.picture = "basic_interface\\send", .id = ButtonId::Send, .endings = kMailButton});
    AddButton({.picture = "basic_interface\\cancel2", .id = kCancelWriting, .endings = kMailButton});
    // This must come last: it leads through Refresh to ArrangeControls, which uses the rows, the
    // fields and the other buttons without testing for null.
    Rearrange();
}

void UIMailListWnd::ReturnToList()
{
    // Only the flag changes here. The controls keep their places until ArrangeControls runs again,
    // so a Refresh has to follow.
    if (!m_isWriteOnly)
        m_isWriting = false;
}

// With all set, the whole form is emptied and the list goes back to page 1. Otherwise the title
// and text stay and the focus goes to the recipient, ready for the same letter to another name.
// The recipient, the money and the attached item are dropped either way, but only in this window:
// the mode is told separately with ResetMailAttachment.
void UIMailListWnd::ClearWriteForm(bool all)
{
    // SendLetter disables the button, and this is where it comes back to life.
    if (UIButton* send = FindButton(ButtonId::Send))
        send->SetEnabled(true);
    m_attached = {};
    m_isZenyInputOpen = false;
    m_recipient->SetText("");
    m_zeny->SetText("");
    m_zenyText->SetText("");
    if (all) {
        m_title->SetText("");
        m_text->SetText("");
        m_page = 1;
        // The list tab clears the form after leaving it, and then the hidden text edit must not
        // take the focus.
        if (m_isWriting)
            WindowMgr().SetFocusEdit(m_text);
    } else {
        WindowMgr().SetFocusEdit(m_recipient);
    }
    Rearrange();
}

// Puts every control where the present state wants it, and runs on each Refresh. Everything but
// the close button is first moved off the screen, then the list's or the form's controls are
// brought back, so a new control stays hidden until it gets a place in one of the branches.
void UIMailListWnd::ArrangeControls()
{
    for (UIWindow* child : Children()) {
        if (child->ControlId() != ButtonId::Close)
            child->Move(child == m_text ? kTextEditAway : kOffScreen);
    }
    if (!m_isWriting) {
        // Keys must not go on into the hidden form, nor its caret keep the list drawing.
        if (const UIWindow* focus = WindowMgr().GetFocusEdit(); focus && focus->Parent() == this)
            WindowMgr().FocusChatEdit();
        // Goes before the page links, because it sets m_pageCount and may lower m_page, and both
        // decide which links are enabled.
        PlaceRows();
        m_previousPage->Move({110, 382});
        m_nextPage->Move({189, 382});
        // On page 1 of 3 only the next link works, on page 3 only the previous one. With no
        // letters the page count is 0, which the next link has to test for itself, as page 1
        // differs from 0.
        m_previousPage->SetEnabled(m_page > 1);
        m_nextPage->SetEnabled(m_pageCount != 0 && m_page != m_pageCount);
    } else {
        m_text->Move({41, 100});
        m_recipient->Move({90, 34});
        m_title->Move({90, 65});
        if (UIButton* send = FindButton(ButtonId::Send))
            send->Move({183, 374});
        FindButton(kCancelWriting)->Move({231, 374});
        // The money is shown in one of two ways: the edit with its set button while an amount is
        // being typed, or the plain text with the button that opens the edit.
        if (m_isZenyInputOpen) {
            m_zeny->Move({135, 341});
            FindButton(kSetZeny)->Move({88, 338});
        } else {
            m_zenyText->Move({135, 343});
            FindButton(kInputZeny)->Move({80, 338});
        }
    }
    // The money field takes keys only while it is shown: Tab passes over it, and once the amount is set the typing
    // goes on at the end of the text rather than unseen.
    const bool isZenyShown = m_isWriting && m_isZenyInputOpen;
    m_zeny->SetDisabled(!isZenyShown);
    if (m_isWriting && !isZenyShown && WindowMgr().GetFocusEdit() == m_zeny) {
        WindowMgr().SetFocusEdit(m_text);
        // An equal start and end select nothing and leave just the caret behind the last
        // character.
        const int end = m_text->GetTextLength();
        Language().SetSelection(end, end);
    }
    InvalidateAll();
}

// The page drops to the last one when the list has shrunk under it.
void UIMailListWnd::PlaceRows()
{
    constexpr int kSenderWidth = 120;
    constexpr int kTitleWidth = 190;
    const std::vector<MAIL_LIST_ENTRY>& list = Session().m_mail.list;
    m_pageCount = PageCount(list);
    // Without this return the page would drop to 0, and the first index below would wrap round to
    // a huge number.
    if (list.empty())
        return;
    m_page = std::min(m_page, m_pageCount);
    // Pages count from 1 and letters from 0, so page 2 starts at letter 7.
    const size_t first = static_cast<size_t>(m_page - 1) * kRowsPerPage;
    for (size_t row = 0; row < kRowsPerPage && first + row < list.size(); ++row) {
        const MAIL_LIST_ENTRY& mail = list[first + row];
        // Rows are 50 pixels apart, the first at 49 and the third at 149. OnDraw uses the same
        // formula for the envelope and the time, so a change here must be made there too.
        const int y = 49 + 50 * static_cast<int>(row);
        ShowInWidth(*m_senders[row], mail.sender, kSenderWidth);
        m_senders[row]->Move({70, y - 17});
        ShowInWidth(*m_titles[row], mail.title, kTitleWidth);
        // The link carries the letter's number, not its row, so a click still means the same
        // letter if the list has moved meanwhile.
        m_titles[row]->m_itemValue = static_cast<int>(mail.id);
        m_titles[row]->Move({70, y});
    }
}

// Paints only what is not a control: the background, the captions, the attached item, the
// envelopes of unread letters and their times. The names and titles are links placed by PlaceRows.
void UIMailListWnd::OnDraw()
{
    ClearDC();
    DrawPicture({}, m_isWriting ? "basic_interface\\maillist2_bg.bmp" : "basic_interface\\maillist1_bg.bmp");
    TextOutShadow({25, 3}, GetMsgString(m_isWriting ? kMsgWriteTitle : kMsgListTitle));
    if (m_isWriting) {
        TextOut({47, 37}, FormatString("%s:", GetMsgString(kMsgTo)), {.colour = kLabelInk});
        TextOut({55, 68}, FormatString("%s:", GetMsgString(kMsgTitle)), {.colour = kLabelInk});
        if (m_attached.m_itemIndex != 0)
            DrawItemIconWithCount(*this, kItemIconAt, m_attached);
        return;
    }
    // ArrangeControls brings m_page and m_pageCount into line with the list, so the test below no
    // longer holds on the next draw and the repaint it asks for does not repeat itself.
    const std::vector<MAIL_LIST_ENTRY>& list = Session().m_mail.list;
    // A list that changed since the rows were placed shows its own pages at once.
    if (PageCount(list) != m_pageCount || (!list.empty() && m_page > m_pageCount))
        ArrangeControls();
    if (list.empty())
        return;
    const size_t first = static_cast<size_t>(m_page - 1) * kRowsPerPage;
    for (size_t row = 0; row < kRowsPerPage && first + row < list.size(); ++row) {
        const MAIL_LIST_ENTRY& mail = list[first + row];
        const int y = 49 + 50 * static_cast<int>(row);
        if (!mail.isRead)
            DrawPicture({36, y - 10}, "basic_interface\\envelop.bmp", Blit::Keyed);
        TextOut({200, y - 14}, FormatTime(GetMsgString(kMsgTimeFormat), LocalTime(mail.time)).substr(0, kLongestTime),
                {.colour = kTimeInk, .height = 11});
    }
    TextOut({148, 383}, fmt::format("{} / {}", m_page, m_pageCount), {.colour = kLabelInk});
}

MsgArg UIMailListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::FinishDrop:
        AttachDraggedItem();
        return {};
    case WindowMsg::Refresh:
        ArrangeControls();
        return {};
    case WindowMsg::TextClicked:
        // The page limits are tested here as well as in the links' enabled state. A click on a
        // page link ends in Rearrange below, while a sender or title link returns before it.
        if (args[0].As<ButtonId>() == ButtonId::PreviousPage && m_page > 1) {
            --m_page;
        } else if (args[0].As<ButtonId>() == ButtonId::NextPage && m_page < m_pageCount) {
            ++m_page;
        } else if (args[0].As<ButtonId>() == kSenderButton && CanWriteMail()) {
            if (const auto* link = dynamic_cast<const UITextButton*>(sender))
                StartWriting(link->GetTextStr()); // the whole name, which the link shows cut
            return {};
        } else if (args[0].As<ButtonId>() == kTitleButton) {
            // This only asks for the letter; the mailbox itself stays as it is.
            SendToGame(GameMsg::OpenMail, args[1].UInt());
            return {};
        }
        Rearrange();
        return {};
    case WindowMsg::IconRightClicked:
        if (m_isWriting && m_attached.m_itemIndex != 0)
            ShowItemDescription(m_attached);
        return {};
    case WindowMsg::WriteMail:
        StartWriting(args[0].Text());
        return {};
    case WindowMsg::DetachMailItem:
        // With nothing attached there is nothing to withdraw, so the mode is not bothered.
        if (m_attached.m_itemIndex != 0) {
            SendToGame(GameMsg::ResetMailAttachment, kItem);
            m_attached = {};
            Rearrange();
        }
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIMailListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Close) {
        // Whatever was attached to an unsent letter is given up before the window goes.
        SendToGame(GameMsg::ResetMailAttachment, kItemAndZeny);
        Close();
    } else if (id == ButtonId::Send) {
        SendLetter();
    } else if (id == kCancelWriting) {
        SendToGame(GameMsg::ResetMailAttachment, kItemAndZeny);
        if (m_isWriteOnly)
            return Close();
        // The fields keep their contents here. Both ways back into the form, StartWriting and the
        // writing tab, empty them through ClearWriteForm.
        m_isWriting = false;
        Rearrange();
    } else if (id == kInputZeny) {
        // Opening the field withdraws the amount set before, so SetZeny attaches a new amount
        // rather than a second one.
        SendToGame(GameMsg::ResetMailAttachment, kZeny);
        WindowMgr().SetFocusEdit(m_zeny);
        // The edit starts from the amount last set, so it can be corrected instead of typed anew.
        m_zeny->SetText(m_zenyText->GetText());
        // Must be set before Rearrange, or ArrangeControls would take the money field for hidden
        // and move the focus to the text.
        m_isZenyInputOpen = true;
        Rearrange();
    } else if (id == kSetZeny) {
        SetZeny();
    }
}

// The order counts: ClearWriteForm focuses the text only if m_isWriting is already set, and it
// empties the recipient, so the name is filled in afterwards.
void UIMailListWnd::StartWriting(std::string_view recipient)
{
    m_isWriting = true;
    ClearWriteForm(true);
    if (!recipient.empty())
        m_recipient->SetText(recipient);
    SendToGame(GameMsg::ResetMailAttachment, kItemAndZeny);
    Rearrange();
}

// The edit shows the amount with commas once set, so it is read the same way.
void UIMailListWnd::SetZeny()
{
    // The amount is capped at the money the character has: 5,000 typed with 1,200 in hand becomes
    // 1,200, and the form shows the lowered amount.
    const int amount = std::min(ParseCommaNumber(m_zeny->GetText()), Session().m_status.money);
    const std::string shown = MakeCommaNumber(amount);
    m_zenyText->SetText(shown);
    m_zeny->SetText(shown);
    m_isZenyInputOpen = false;
    // An amount of zero needs no message, since opening the field has already withdrawn the former
    // one. Money goes under index 0, where an item goes under its own index.
    if (amount > 0)
        SendToGame(GameMsg::AttachToMail, 0, amount);
    Rearrange();
}

// Checks the form and hands the letter to the mode. An empty title or an open money field stops it
// at once, but title and text are both tested for forbidden words before it gives up, so both can
// turn red in one attempt.
void UIMailListWnd::SendLetter()
{
    if (!CanWriteMail())
        return;
    const std::string title = m_title->GetText();
    if (title.empty()) {
        PrintChatMsg(kMsgNoTitle, kChatRed);
        return WindowMgr().SetFocusEdit(m_title);
    }
    int errors = 0;
    // The normal colour comes back at each attempt, so a corrected title does not stay red.
    m_title->SetTextColor(kInk);
    if (!IsClean(title)) {
        m_title->SetTextColor(kRefused);
        ++errors;
    }
    // An amount that is typed but not yet set has not been attached, and the letter would leave
    // without it.
    if (m_isZenyInputOpen)
        return PrintChatMsg(kMsgSetZenyFirst, kChatRed);
    const std::string text = m_text->GetText();
    m_text->SetTextColor(kInk);
    if (!IsClean(text)) {
        m_text->SetTextColor(kRefused);
        ++errors;
    }
    if (errors > 0)
        return PrintChat("불량단어가 검출되어 메일을 보낼수 없습니다."_kotext, kChatRed);

    // One length byte and the text; the mode closes it with a NUL. The edit holds at most 198 bytes.
    std::string block;
    // "Hello" becomes a byte of 5 and the five letters, six bytes in all, the whole form that
    // DecodeLetter reads. An empty text gives an empty block without a length byte.
    if (!text.empty())
        block = static_cast<char>(text.size()) + text;
    FindButton(ButtonId::Send)->SetEnabled(false);
    MailState& mail = Session().m_mail;
    // One letter at a time: while an earlier one is still pending, nothing more is sent.
    if (mail.sendPending)
        return;
    SendToGame(GameMsg::SendMail, m_recipient->GetText(), title, block);
    mail.sendPending = true;
}

void UIMailListWnd::AttachDraggedItem()
{
    if (!m_isWriting)
        return;
    // For this service the drag just ends and nothing is attached.
    if (IsService(ServiceType::Russia)) {
        EndDrag();
        return Rearrange();
    }
    // A letter holds one item, so the former one is withdrawn before the new one is attached.
    if (m_attached.m_itemIndex != 0)
        SendToGame(GameMsg::ResetMailAttachment, kItem);
    // A copy of the drag, so the index and count sent below do not depend on what the calls in
    // between do to the current drag.
    const DRAG_INFO drag = CurrentDrag();
    m_attached = {};
    m_attached.SetFromItemRecord(drag);
    Rearrange();
    SendToGame(GameMsg::AttachToMail, drag.m_index, drag.m_count);
    EndDrag();
}

// Accepts only items from the inventory, and nothing while a trade is on. The item is not attached
// here but in AttachDraggedItem, once FinishDrop arrives.
void UIMailListWnd::DragAndDrop(Point at, const DRAG_INFO& drag)
{
    if (IsTrading())
        return UIFrameWnd::DragAndDrop(at, drag);
    if (drag.m_dragType != DragSource::Inventory || (drag.m_count > 1 && IsService(ServiceType::Russia)))
        return EndDrag();
    FinishDropOrAsk(*this, drag, CountPurpose::Mail);
}

void UIMailListWnd::OnLBtnDown(Point at)
{
    constexpr int kTabsRight = 20;
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
    // The two tabs are part of the background picture, so clicks are matched by position: the
    // upper one, y 17 to 76, is the list and the lower one, y 77 to 136, the form.
    if (at.x < kTabsRight && InRange(at.y, 17, 76)) {
        if (!m_isWriting)
            return Rearrange();
        // A mailbox opened only for writing has no list to go back to, so its list tab does
        // nothing.
        if (!m_isWriteOnly) {
            m_isWriting = false;
            ClearWriteForm(true);
            // The list is asked for again, so it is fresh after the time spent writing.
            SendToGame(GameMsg::RequestMailList);
        }
    } else if (at.x < kTabsRight && InRange(at.y, 77, 136) && CanWriteMail() && !m_isWriting) {
        SendToGame(GameMsg::ResetMailAttachment, kItemAndZeny);
        m_isWriting = true;
        ClearWriteForm(true);
    }
    // Pressing on the attached item starts a drag marked as coming from the mail, so the item can
    // be pulled out of the letter again.
    if (m_isWriting && m_attached.m_itemIndex != 0 && kItemCell.Contains(at))
        StartItemDrag(DragSource::Mail, m_attached, m_attached.m_count, -1);
    Rearrange();
}

void UIMailListWnd::OnRBtnDown(Point at)
{
    if (m_isWriting && m_attached.m_itemIndex != 0 && kItemCell.Contains(at))
        ShowItemDescription(m_attached);
}

void UIMailListWnd::OnMouseHover(Point at)
{
    if (m_isWriting && m_attached.m_itemIndex != 0 && kItemCell.Contains(at))
        ShowAttachedTooltip(*this, m_attached, Rgb(0xFFFFFF));
}

// The opened letter

void UIMailViewWnd::OnCreate(int, int)
{
    AddButton({.picture = "basic_interface\\close2",
               .id = ButtonId::Close,
               .at = {288, 4},
               .tooltip = "Close",
               .endings = kMailButton});
    m_textBox = AddChild<UIChatHisBox3>({21, 100, 258, 216});
    m_textBox->m_lineHeight = 18;
    m_textBox->m_background = kTextPaper;
    // Returning and answering a letter go with writing; deleting is offered everywhere.
    if (CanWriteMail()) {
        AddButton(
            {.picture = "basic_interface\\return", .id = kReturnLetter, .at = {135, 374}, .endings = kMailButton});
        AddButton(
            {.picture = "basic_interface\\remail", .id = ButtonId::Send, .at = {183, 374}, .endings = kMailButton});
    }
    AddButton({.picture = "basic_interface\\del", .id = kDeleteLetter, .at = {231, 374}, .endings = kMailButton});
}

// Tells the two forms apart by the first byte: if it counts exactly the bytes behind it, the rest
// is the text. Otherwise each piece has its own length byte, and a byte of 35 stands for a line
// break. The bytes 2 "Hi" 35 3 "you" are eight in all, not 2 + 1, so they are read as pieces:
// "Hi", a break, "you".
std::string UIMailViewWnd::DecodeLetter(std::string_view text)
{
    constexpr size_t kLongest = 255;
    constexpr int kMostPieces = 14;
    constexpr uint8_t kLongestPiece = 34;
    constexpr uint8_t kLineBreak = 35;
    if (text.empty())
        return {};
    const auto whole = static_cast<uint8_t>(text[0]);
    if (text.size() == size_t{whole} + 1)
        return std::string(text.substr(1, kLongest));
    std::string decoded;
    size_t at = 0;
    // A first byte of 0 means no text. Line breaks and skipped bytes count towards the 14 pieces
    // too.
    for (int piece = 0; whole > 0 && piece < kMostPieces && at < text.size(); ++piece) {
        const auto length = static_cast<uint8_t>(text[at++]);
        if (InRange(length, 1, kLongestPiece)) {
            // A length that runs past the end takes only what is left, and the loop then stops
            // because the position lies beyond the text.
            decoded += text.substr(at, length);
            at += length;
        } else if (length == kLineBreak) {
            decoded += "\r\n";
        }
    }
    return decoded.substr(0, kLongest);
}

void UIMailViewWnd::ShowLetter(std::string_view text)
{
    const MAIL_CONTENT& letter = Session().m_mail.opened;
    m_attached = {};
    if (letter.item.GetItemId() != 0) {
        m_attached = letter.item;
        // This window takes an index other than 0 as the sign of an attached item, so the item's
        // id is put there.
        m_attached.m_itemIndex = letter.item.GetItemId();
    }
    m_attachedZeny = letter.money;
    // An empty letter must not keep the text of the one shown before.
    m_textBox->ClearItems();
    m_textBox->AddPrefixedText(DecodeLetter(text), kInk);
    InvalidateAll();
}

void UIMailViewWnd::OnDraw()
{
    const MAIL_CONTENT& letter = Session().m_mail.opened;
    ClearDC();
    DrawPicture({}, "basic_interface\\maillist3_bg.bmp");
    TextOutShadow({25, 3}, GetMsgString(kMsgLetterTitle));
    const TextStyle title{.colour = kSenderInk};
    // Centres the title: one 100 pixels wide in a window of 300 starts at 100.
    const int titleX = (Width() - GetTextWidth(letter.title, title)) / 2;
    TextOut({titleX, 40}, letter.title, title);
    // The second copy, one pixel to the right, makes the title look bold.
    TextOut({titleX + 1, 40}, letter.title, title);
    TextOutRight({280, 72}, letter.sender, {.colour = kLabelInk});
    // Four bars of 2 pixels form a frame of 150 by 36 around the attachment, in the colour that
    // OnMouseHover picks.
    for (const Rect& bar : {Rect{129, 327, 150, 2}, {129, 361, 150, 2}, {129, 327, 2, 36}, {277, 327, 2, 36}})
        FillRect(bar, m_frameColour);
    if (letter.money != 0)
        TextOutRight({195, 345}, MakeCommaNumber(m_attachedZeny), {.colour = kInk});
    if (m_attached.m_itemIndex != 0)
        DrawItemIconWithCount(*this, kItemIconAt, m_attached);
}

MsgArg UIMailViewWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems:
        m_attached = {};
        m_attachedZeny = 0;
        // OnDraw looks at the money in the session, not at the window's copy, so both are set to
        // 0. HasAttachment is then false and the letter can be deleted.
        Session().m_mail.opened.money = 0;
        Invalidate();
        return {};
    case WindowMsg::ShowLetter:
        // The first argument is the length of the text in the second. A negative one counts as 0;
        // turned into a size it would be huge and let the whole text through.
        ShowLetter(args[1].Text().substr(0, std::max(args[0].Int(), 0)));
        return {};
    default:
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
}

void UIMailViewWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const MAIL_CONTENT& letter = Session().m_mail.opened;
    if (id == ButtonId::Cancel) {
        m_attached = {};
        Invalidate();
    } else if (id == ButtonId::Close) {
        Close();
    } else if (id == ButtonId::Send) {
        // Opens the mailbox if needed and has it start a letter to this sender, by way of
        // StartWriting.
        WindowMgr().MakeAndSend(WindowId::MailList, WindowMsg::WriteMail, letter.sender);
    } else if (id == kDeleteLetter) {
        // Deleting is refused while an item or money is still in the letter, so neither is lost
        // with it.
        if (HasAttachment())
            return PrintChatMsg(kMsgTakeAttachmentFirst, kChatRed);
        SendToGame(GameMsg::DeleteMail, letter.id);
    } else if (id == kReturnLetter) {
        SendToGame(GameMsg::ReturnMail, letter.id, letter.sender);
    }
}

void UIMailViewWnd::OnLBtnDown(Point at)
{
    // One click in the box asks for the item and the money together. Both stay on show until
    // RefreshItems clears them.
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
    else if (kAttachmentBox.Contains(at) && HasAttachment())
        SendToGame(GameMsg::TakeMailAttachment, Session().m_mail.opened.id);
}

void UIMailViewWnd::OnRBtnDown(Point at)
{
    if (m_attached.m_itemIndex != 0 && kItemCell.Contains(at))
        ShowItemDescription(m_attached);
}

void UIMailViewWnd::OnMouseShape(Point at)
{
    SetCursorAction(kAttachmentBox.Contains(at) ? CursorAction::Hand : CursorAction::Normal);
}

void UIMailViewWnd::OnMouseHover(Point at)
{
    const Bgr frame = kAttachmentBox.Contains(at) && HasAttachment() ? kFrameLit : kFieldPaper;
    // The hover comes again and again, so the window is repainted only when the frame's colour
    // really changes.
    if (frame != m_frameColour) {
        m_frameColour = frame;
        Invalidate();
    }
    if (m_attached.m_itemIndex != 0 && kItemCell.Contains(at))
        ShowAttachedTooltip(*this, m_attached, ToRgb(GetItemNameColor(m_attached)));
}
