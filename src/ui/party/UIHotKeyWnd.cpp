// The hot-key window: its list of bindings by set and page, the capture of a new key, and the script calls that
// apply, save and restore the bindings.
#include "ui/party/UIHotKeyWnd.h"

#include "base/Numeric.h"
#include "core/Paths.h"
#include "platform/Key.h"
#include "script/CLuaBridge.h"
#include "script/Messages.h"
#include "ui/controls/UIBalloonText.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UITab.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int kMsgDuplicate = 1489;
constexpr int kMsgAskRestore = 1490;
constexpr int kMsgPrompt = 1486;
constexpr int kMsgLoneModifier = 1487;
constexpr int kMsgReserved = 1488;
constexpr int kMsgTitle = 1494;
constexpr int kMsgKeyWithoutText = 1700;
constexpr int kMsgNoKey = 1518;
constexpr int kMsgSavedWhere = 1707;
constexpr int kMsgChatOnEnter = 1775;
constexpr int kMsgPreviousPage = 1053;
constexpr int kMsgNextPage = 1054;
// The place of a message here is the set number its tab reports to SelectSet, so the order must
// match the sets 0 to 2 of m_pending.
constexpr int kSetTabs[] = {1491, 1492, 1493};

constexpr int kSideMargin = 3;
constexpr int kListGap = 3;
constexpr int kTabHeight = 20;
constexpr int kRowHeight = 20;
constexpr int kKeyBoxWidth = 80;
constexpr int kNameWidth = 135;
// Counted from 0, as m_set is. The script counts its sets from 1, so the calls into it pass set +
// 1.
constexpr int kInterfaceSet = 1;
constexpr int kPromptBytes = 256;   // one line
constexpr int kTypingKeyIndex = 31; // the key that starts typing in the chat line, which has rules of its own
constexpr std::string_view kSavedFile = "SaveData\\UserKeys";
constexpr std::string_view kSavedExtension = ".lua";

constexpr Bgr kKeyBox{0xDFFFFE};
constexpr Bgr kSelectedName{0xE1E1FF};
constexpr Bgr kLine{0xC0C0C0};
constexpr Bgr kRefusal{0x00FFFF};
constexpr Bgr kPageNumber{0x7F3CFF};
constexpr Bgr kPageCount{0x666666};
constexpr Bgr kSavedColour{0x00FFFF};

// The player is told the file's place as the disk spells it, below the client folder.
std::string ShownName(std::string_view file)
{
    // The slash at the end keeps a folder whose name merely starts the same from matching the
    // prefix below.
    const std::string folder = ClientFolder() + '/';
    // A file that can't be found on the disk is shown as the caller spelled it.
    std::string shown = FindOnDisk(file).value_or(std::string(file));
    if (shown.starts_with(folder))
        shown.erase(0, folder.size());
    // Done last, so that both the disk's spelling and the fallback come out alike:
    // "SaveData\UserKeys.lua" is shown as "SaveData/UserKeys.lua".
    std::ranges::replace(shown, '\\', '/');
    return shown;
}

int VirtualKey(Key key)
{
    return static_cast<int>(key);
}

// The text stored with the binding wins. Without one, message 1700 stands for a key that has no
// text and message 1518 for an entry with no key at all.
std::string KeyText(const HOTKEY_INFO& info)
{
    if (!info.keyText.empty())
        return info.keyText;
    return GetMsgString(info.key != 0 ? kMsgKeyWithoutText : kMsgNoKey);
}

} // namespace

UIHotKeyWnd::~UIHotKeyWnd() = default;

void UIHotKeyWnd::OnCreate(int width, int height)
{
    MakeBaseBtn();
    MakeCloseBtn();

    // Added to the window manager and not as a child, so its place is given in screen coordinates
    // (see ShowPrompt) and it has to be deleted separately in OnDestroy.
    auto* prompt = WindowMgr().AddWindow(std::make_unique<UITransBalloonText>());
    prompt->Create({width, kRowHeight});
    prompt->SetText(GetMsgString(kMsgPrompt), kPromptBytes);
    prompt->SetShow(false);
    m_prompt = prompt;

    m_tabs = AddChild<UITabControl>({kSideMargin, kListGap + kTitleBarHeight});
    // The tabs take 17 pixels and begin 3 below the title bar, so they end at 20. The list starts
    // at 23, and DrawFrameLines bridges the 3 pixels between.
    m_tabs->Init({.style = TabStyle::OpensDown, .thickness = kTabHeight - 3, .margin = 20});
    for (int message : kSetTabs)
        m_tabs->AddTab(GetMsgString(message));

    const int buttonsY = height - 25;
    AddButtons({{.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 139, buttonsY}},
                {.picture = "btn_cancel", .id = ButtonId::Cancel, .at = {width - 92, buttonsY}},
                {.picture = "btn_reset", .id = ButtonId::Reset, .at = {5, buttonsY}},
                {.picture = "btn_close", .id = ButtonId::Close, .at = {width - 46, buttonsY}}});
    AddChild<UICheckBox>({80, height - 22, 150, 12}, ButtonId::CheckBox, WindowMgr().m_typingModeAllowed,
                         GetMsgString(kMsgChatOnEnter));
    m_previous = AddButton({.picture = "basic_interface\\arw_left",
                            .id = ButtonId::PreviousPage,
                            .at = {width - 80, 25},
                            .tooltip = GetMsgString(kMsgPreviousPage),
                            .endings = kOnePicture});
    m_next = AddButton({.picture = "basic_interface\\arw_right",
                        .id = ButtonId::NextPage,
                        .at = {width - 20, 25},
                        .tooltip = GetMsgString(kMsgNextPage),
                        .endings = kOnePicture});
    // Both arrows stay off until SelectSet knows how many pages there are.
    m_previous->SetEnabled(false);
    m_next->SetEnabled(false);
    // m_set is 0 already, but m_pageCount is still 0, and that lets this first call through the
    // test in SelectSet.
    SelectSet(0);
}

// The prompt is a window of its own, so it must not outlive this one: it goes when the window is closed.
void UIHotKeyWnd::OnDestroy()
{
    if (m_prompt)
        WindowMgr().PostDeleteWnd(m_prompt.Get());
    // OnMsg calls this function on Closing too. With the handle emptied, a further call posts no
    // second deletion.
    m_prompt = nullptr;
}

// The top of the first row. DrawEntry and DrawFrameLines add up the same three heights themselves,
// so a change here must be made there too, or clicks will miss the rows drawn.
int UIHotKeyWnd::ListTop() const
{
    return kTabHeight + m_titleHeight + kListGap;
}

// Centres the prompt one row above the chosen one. Position 20 is row 2 of the right column, so
// the prompt starts 20 pixels below ListTop(); for row 0 it lies 20 pixels above the list, over
// the tabs.
Point UIHotKeyWnd::PromptPlace() const
{
    const int width = m_prompt ? m_prompt->Width() : Width();
    return {(Width() - width) / 2, (m_selected % kRowsPerColumn - 1) * kRowHeight + ListTop()};
}

// Works from m_titleHeight and m_barHeight, which OnDraw measures, so the answer fits the window
// as it was last drawn.
int UIHotKeyWnd::HitTest(Point at) const
{
    if (at.x < kSideMargin || at.x > Width() - kSideMargin)
        return -1;
    if (at.y < ListTop() || at.y > Height() - m_barHeight - kListGap)
        return -1;
    // Positions run down the left column from 0 to 17 and go on in the right one from 18. A click
    // 45 pixels below the top in the right half gives 45 / 20 + 18 = 20.
    const int position = (at.y - ListTop()) / kRowHeight + (at.x > Width() / 2 ? kRowsPerColumn : 0);
    // The position must also have an entry behind it: on page 2, position 20 is entry 56, which
    // exists only if the set has at least 57.
    const bool isEntry = position < kPerPage && position + kPerPage * (m_page - 1) < GetOriginalHotKeyCount(m_set);
    return isEntry ? position : -1;
}

// Puts the pending changes over the script's bindings. Drawing, the duplicate check and the key
// capture all read through here, so they see a change before it is applied. An entry unknown to
// the script comes back with index -1 and no name.
UIHotKeyWnd::HOTKEY_ENTRY UIHotKeyWnd::GetEntry(int set, int entry) const
{
    const int index = GetHotKeyIndex(set, entry);
    if (index == -1)
        return {};
    const std::map<int, HOTKEY_INFO>& pending = Pending(set);
    // A pending change counts only with an action name. That is why a change that takes a key away
    // must still carry the name, or the script's old key would show again.
    if (const auto found = pending.find(index); found != pending.end() && !found->second.actionName.empty())
        return {index, found->second};
    return {index, GetHotKey(set, index)};
}

void UIHotKeyWnd::OnLBtnDown(Point at)
{
    if (at.y < m_titleHeight) // the height the title bar took when last drawn
        UIFrameWnd::OnLBtnDown(at);
    // The new position is stored before ShowPrompt runs, because PromptPlace works from
    // m_selected.
    const int before = std::exchange(m_selected, HitTest(at));
    if (m_selected == -1 && m_prompt)
        m_prompt->SetShow(false);
    else if (m_selected != -1)
        ShowPrompt(kMsgPrompt, kWhite);
    if (before != m_selected)
        Invalidate();
}

void UIHotKeyWnd::ShowPrompt(int message, Bgr colour)
{
    UITransBalloonText* prompt = m_prompt.Get();
    // The prompt is held by a handle, since it can go before this window does.
    if (!prompt)
        return;
    prompt->m_textColour = colour;
    prompt->m_secondColour = kBlack;
    prompt->SetText(GetMsgString(message), kPromptBytes);
    // PromptPlace answers in this window's coordinates, while the prompt is placed on the screen.
    prompt->Move(GetGlobalCoor(PromptPlace()));
    prompt->SetShow(true);
    // Without this the prompt could lie behind this window, whose list it has to cover.
    WindowMgr().BringToTop(prompt);
    Invalidate();
}

// Choosing the set in view again keeps its page, and so its arrows: the tabs report every click.
void UIHotKeyWnd::SelectSet(int set)
{
    // A page count of 0 means that no set has been laid out yet.
    if (set != m_set || m_pageCount == 0) {
        m_tabs->SetSelected(set);
        // A position belongs to the page in view, so it means nothing in another set.
        m_selected = -1;
        m_set = set;
        m_page = 1;
        const int count = GetOriginalHotKeyCount(set);
        m_isPaging = count > kPerPage;
        // Rounds up: 36 entries fit on one page, while 40 give (40 + 35) / 36 = 2 pages.
        m_pageCount = m_isPaging ? (count + kPerPage - 1) / kPerPage : 1;
    }
    UpdatePageButtons();
}

// Switches off the arrow that would lead past the first or last page. To be called after each
// change of m_page or m_pageCount.
void UIHotKeyWnd::UpdatePageButtons()
{
    m_previous->SetEnabled(m_page > 1);
    m_next->SetEnabled(m_page < m_pageCount);
    Invalidate();
}

// Replaces an earlier change of the same entry, so only the last choice reaches the script. The
// index is the one in the script's list, not the position on the page.
void UIHotKeyWnd::SetPendingKey(int set, int index, const HOTKEY_INFO& info)
{
    m_pending.at(static_cast<size_t>(set))[index] = info;
}

// Only for the key that starts typing: it may be a lone key or a key with a modifier, but never a modifier itself.
KeyClass UIHotKeyWnd::ClassifyKey(KeyClass code) const
{
    // Other entries keep the class the key arrived with; only entry 31 of the interface set goes
    // through the tests below.
    if (m_set != kInterfaceSet || GetHotKeyIndex(kInterfaceSet, SelectedEntry()) != kTypingKeyIndex)
        return code;
    const Key key = WindowMgr().LastKey(), modifier = WindowMgr().LastModifier();
    // Alt, Control and Shift are refused here both as the key itself and as the modifier held with
    // it.
    if (key == Key::Alt || IsOneOf(modifier, Key::Alt, Key::Control, Key::Shift) ||
        IsOneOf(key, Key::Control, Key::Shift))
        return KeyClass::Reserved;
    // Without a modifier these two are answered with LoneModifier, so OnKeyInput shows message
    // 1487 and stores nothing.
    if (IsOneOf(key, Key::Space, Key::NumLock))
        return modifier != Key::None ? KeyClass::Usable : KeyClass::LoneModifier;
    // A key pressed alone stays usable only when IsControlKey accepts it.
    if (code == KeyClass::Usable && modifier == Key::None && !UIWindowMgr::IsControlKey(key))
        return KeyClass::Reserved;
    return code;
}

// Escape when the key may be taken, Ignored when not.
KeyClass UIHotKeyWnd::CheckDuplicate()
{
    const int key = VirtualKey(WindowMgr().LastKey()), modifier = VirtualKey(WindowMgr().LastModifier());
    // Looks through all three sets, since a key may serve only one entry in the whole window.
    // GetEntry includes the pending changes, so a key that was just taken from an entry no longer
    // counts as held.
    for (int set = 0; set < kSetCount; ++set) {
        const int count = GetOriginalHotKeyCount(set);
        for (int entry = 0; entry < count; ++entry) {
            const HOTKEY_ENTRY held = GetEntry(set, entry);
            // Key and modifier must both match: the same key with and without Control makes two
            // different bindings.
            if (held.info.key != key || held.info.modifier != modifier)
                continue;
            if (set == m_set && entry == SelectedEntry())
                return KeyClass::Ignored; // it is this entry's key already
            const ButtonId answer =
                WindowMgr().ErrorMsg(FormatMsg(kMsgDuplicate, held.info.actionName), {.kind = BoxKind::YesNo});
            // The window may have been closed while the question was open, so this is tested
            // before its members are touched again.
            if (IsRetired() || answer != ButtonId::Yes)
                return KeyClass::Ignored;
            // Takes the key from its holder by storing a change with the name alone. The new owner
            // gets the key afterwards, in OnKeyInput.
            SetPendingKey(set, held.index, {.actionName = held.info.actionName});
            return KeyClass::Escape;
        }
    }
    return KeyClass::Escape;
}

// True when the key became the chosen entry's pending binding.
bool UIHotKeyWnd::OnKeyInput(KeyClass code)
{
    ShowPrompt(kMsgPrompt, kWhite);
    if (m_selected == -1)
        return false;
    code = ClassifyKey(code);
    // Only a usable key can collide with another entry. A code that arrives as Escape goes
    // straight to the case that stores the binding.
    if (code == KeyClass::Usable)
        code = CheckDuplicate();
    // CheckDuplicate may have waited for the player's answer, and the window may have closed
    // meanwhile.
    if (IsRetired())
        return false;
    switch (code) {
    case KeyClass::LoneModifier:
        ShowPrompt(kMsgLoneModifier, kRefusal);
        return false;
    case KeyClass::Reserved:
        ShowPrompt(kMsgReserved, kRefusal);
        return false;
    // Reached both by the Escape key and by a key that CheckDuplicate has passed, so the last key
    // itself tells the two apart.
    case KeyClass::Escape: {
        const HOTKEY_ENTRY entry = GetEntry(m_set, SelectedEntry());
        HOTKEY_INFO chosen{.actionName = entry.info.actionName};
        // Escape leaves the entry with its name and no key, which clears the binding. Other keys
        // are stored with their modifier and the text the script gives them.
        if (const Key key = WindowMgr().LastKey(); key != Key::Escape) {
            chosen.key = VirtualKey(key);
            chosen.modifier = VirtualKey(WindowMgr().LastModifier());
            LuaBridge().Call("GetKeyDes", {chosen.key, chosen.modifier}, chosen.keyText);
        }
        SetPendingKey(m_set, entry.index, chosen);
        Invalidate();
        return true;
    }
    default:
        return false;
    }
}

// Puts the original bindings in as pending changes. The script's bindings stay as they are until
// OK, so Cancel can still drop them.
void UIHotKeyWnd::RestoreDefaults()
{
    m_selected = -1;
    for (int set = 0; set < kSetCount; ++set) {
        std::map<int, HOTKEY_INFO>& pending = m_pending.at(static_cast<size_t>(set));
        // Earlier choices go first, or they would survive in entries that the loop skips.
        pending.clear();
        const int count = GetOriginalHotKeyCount(set);
        for (int entry = 0; entry < count; ++entry) {
            const int index = GetHotKeyIndex(set, entry);
            HOTKEY_INFO own, original;
            // Entries without a user binding or a name are passed over, as there is nothing to put
            // back.
            if (index == -1 ||
                !LuaBridge().Call("GetUserHotKeyInfo", {set + 1, index}, own.key, own.modifier, own.keyText,
                                  own.actionName) ||
                own.actionName.empty())
                continue;
            if (LuaBridge().Call("GetOriginalHotKeyInfo", {set + 1, index}, original.key, original.modifier,
                                 original.keyText, original.actionName) &&
                !original.actionName.empty())
                pending[index] = original;
        }
    }
    Invalidate();
}

// Sends every pending change to the script and has it save them afterwards; the other order would
// leave the changes out of the file.
void UIHotKeyWnd::ApplyChanges()
{
    bool isSaved = true;
    for (int set = 0; set < kSetCount; ++set) {
        // The &= still makes the call after an earlier failure, so one refused change doesn't hold
        // back the rest. It only keeps the message below from appearing.
        for (const auto& [index, info] : Pending(set))
            isSaved &= LuaBridge().Call("ChangeUserHotKey", {set + 1, index, info.actionName, info.key, info.modifier});
    }
    const std::string file = fmt::format("{}{}", kSavedFile, kSavedExtension);
    isSaved &= LuaBridge().Call("SaveUserHotKeys", {file});
    if (isSaved)
        PrintChat(FormatMsg(kMsgSavedWhere, ClientFolder(), ShownName(file)), kSavedColour, ChatKind::Public);
}

void UIHotKeyWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    switch (id) {
    case ButtonId::Ok:
        ApplyChanges();
        WindowMgr().DeleteWindow(WindowId::HotKey);
        break;
    // The pending changes live in this window alone, so closing without OK drops them.
    case ButtonId::Close:
        WindowMgr().DeleteWindow(WindowId::HotKey);
        break;
    // Drops the changes but leaves the window open, showing the script's bindings again.
    case ButtonId::Cancel:
        m_selected = -1;
        for (std::map<int, HOTKEY_INFO>& pending : m_pending)
            pending.clear();
        Invalidate();
        break;
    case ButtonId::CheckBox:
        WindowMgr().m_typingModeAllowed = args[1].Bool();
        if (UIWindow* chat = WindowMgr().GetWindow(WindowId::Chat)) {
            if (args[1].Bool())
                chat->Invalidate();
            else
                chat->SendMsg(this, WindowMsg::ToggleInputLine);
        }
        break;
    case ButtonId::PreviousPage:
    case ButtonId::NextPage:
        // The clamp keeps the page between 1 and the last one, even if a command arrives while its
        // arrow is off.
        m_page = std::clamp(m_page + (id == ButtonId::NextPage ? 1 : -1), 1, std::max(m_pageCount, 1));
        UpdatePageButtons();
        break;
    case ButtonId::Reset:
        // The window may have closed while the question was open, hence the second test.
        if (AskPlayer(GetMsgString(kMsgAskRestore)) && !IsRetired())
            RestoreDefaults();
        break;
    default:
        break;
    }
}

MsgArg UIHotKeyWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::TabSelected) {
        SelectSet(args[0].Int());
        return {};
    }
    // The sender learns from the result whether the key was taken as a binding.
    if (msg == WindowMsg::HotKeyInput)
        return OnKeyInput(args[0].As<KeyClass>());
    // The prompt is removed here, and the message still goes on to the base class.
    if (msg == WindowMsg::Closing)
        OnDestroy();
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIHotKeyWnd::OnDraw()
{
    // At title-bar height there is no list to draw.
    if (Height() == m_titleHeight)
        return;
    ClearDC();
    // The two heights measured here place the rows, the frame and the prompt, and HitTest reads
    // them on the next click.
    m_titleHeight = DrawTitleBar(GetMsgString(kMsgTitle), true);
    DrawBodyBg(m_titleHeight);
    m_barHeight = DrawButtonBar();

    const int count = GetOriginalHotKeyCount(m_set);
    // Page 2 of a set of 40 runs from entry 36 up to, not including, entry 40.
    const int first = m_isPaging ? kPerPage * (m_page - 1) : 0;
    const int end = m_isPaging ? std::min(count, kPerPage * m_page) : count;
    int drawn = 0;
    for (int entry = first; entry < end && drawn < kPerPage; ++entry) {
        const HOTKEY_ENTRY binding = GetEntry(m_set, entry);
        if (!binding.info.actionName.empty())
            DrawEntry(drawn++, binding.info);
    }
    if (m_isPaging) {
        const std::string page = std::to_string(m_page), total = fmt::format(" / {}", m_pageCount);
        const TextStyle style{.height = 11};
        // Centres the text between the arrows: 60 is the distance between their left edges, at
        // width - 80 and width - 20.
        const int x = m_previous->X() + (m_previous->Width() - GetTextWidth(page + total, style) + 60) / 2;
        TextOutOutline({x, 25}, page, {.colour = kPageNumber, .height = 11});
        TextOutOutline({x + GetTextWidth(page, style), 25}, total, {.colour = kPageCount, .height = 11});
    }
    DrawFrameLines();
    // Drawn last, so that the strip under the prompt covers the rows and lines there.
    if (m_selected != -1 && m_prompt)
        FillRect(Rect::Of(PromptPlace(), {m_prompt->Width(), kRowHeight - 1}), kWhite);
}

void UIHotKeyWnd::DrawEntry(int drawn, const HOTKEY_INFO& info)
{
    // Entry 20 of the page goes to row 2 of the right column.
    const int row = drawn % kRowsPerColumn;
    const bool isLeft = drawn < kRowsPerColumn;
    const int y = m_titleHeight + row * kRowHeight + kListGap + kTabHeight;
    const int nameX = isLeft ? kSideMargin : Width() / 2;
    const int keyX = isLeft ? Width() / 2 - kKeyBoxWidth : Width() - kSideMargin - kKeyBoxWidth;
    FillRect({keyX, y, kKeyBoxWidth, kRowHeight - 1}, kKeyBox);
    // The marking has to come before the lines and the texts, which it would otherwise paint over.
    if (drawn == m_selected)
        FillRect({nameX + 1, y, Width() / 2 - kSideMargin - 1, kRowHeight - 1}, kSelectedName);
    FillRect({nameX, y + kRowHeight - 1, kNameWidth + kKeyBoxWidth, 1}, kLine);
    FillRect({keyX, y, 1, kRowHeight}, kLine);
    const TextStyle style{.height = 12};
    TextOutCentered({nameX, y + 5}, info.actionName, keyX - nameX, style);
    TextOutCentered({keyX, y + 5}, KeyText(info), kKeyBoxWidth, style);
}

void UIHotKeyWnd::DrawFrameLines()
{
    const int top = kListGap + kTabHeight + m_titleHeight;
    const int bottom = Height() - m_barHeight;
    DrawBox({kSideMargin, top, Width() - 2 * kSideMargin, bottom - top}, kLine);
    FillRect({Width() / 2, top, 1, bottom - top}, kLine);
    // These two short lines carry the sides of the box up through the 3 pixels between list and
    // tabs.
    FillRect({kSideMargin, top - 3, 1, 3}, kLine);
    FillRect({Width() - kSideMargin - 1, top - 3, 1, 3}, kLine);
    const int tabsEnd = m_tabs->Bounds().Right();
    // Closes the top edge from the last tab to the right margin; under the tabs it stays open.
    FillRect({tabsEnd, top - 3, Width() - kSideMargin - tabsEnd, 1}, kLine);
}
