// The shaded frame of the chat windows, sending a typed line, and saving a history.
#include "ui/game/chat/ChatParts.h"

#include "base/Text.h"
#include "core/ClientInfo.h"
#include "core/Paths.h"
#include "gamemode/GameMsg.h"
#include "graphics/ScreenDraw.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIChatEditCtrl.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Helpers shared by the chat windows for drawing, paging, sending and saving. A typed line goes
// first through TakeTypedLine, which gives back an empty string when RefusesChatLine objects; a
// caller can then offer the line to TryWhisper, and a false answer leaves the sending to the
// caller. SaveHistoryLog looks for a free file name before it writes, so an earlier log is kept.
constexpr int kMsgPlainLettersOnly = 190;
constexpr Bgr kSavedColour{0x00FF00};

} // namespace

// What a child without a background showed before stays on the surface until the whole window is painted anew.
void UIChatFrameWnd::OnPreDraw()
{
    for (UIWindow* child : Children()) {
        // The cast gives null for a child that is no edit, so such a child counts as see-through
        // and its change repaints the window.
        const auto* edit = dynamic_cast<const UIEditCtrl*>(child);
        const bool isOpaque = edit && edit->m_style.background != kTransparent;
        if (child->IsDirty() && child->GetShow() && !isOpaque)
            return Invalidate();
    }
}

void UIChatFrameWnd::Shade(const Rect& rect, Argb colour) const
{
    const Point at = GetGlobalCoor(rect.Origin());
    DrawScreenBox(at.x, at.y, rect.width, rect.height, colour);
}

UIBitmapButton* UIChatFrameWnd::AddTitleButton(std::string_view picture, ButtonId id)
{
    const std::string stem = "basic_interface\\" + std::string(picture);
    return AddButton({.picture = stem, .id = id, .endings = {"_a.bmp", "_b.bmp", "_b.bmp"}});
}

void UIChatFrameWnd::LineUpTitleButtons(int right, std::initializer_list<UIBitmapButton*> buttons)
{
    // The first button ends up rightmost: from right = 200, two buttons 12 wide land at x = 186
    // and 172.
    for (UIBitmapButton* button : buttons) {
        right -= button->Width() + 2;
        button->Move({right, 4});
    }
}

void UIChatFrameWnd::TurnPage(UIChatHisBox* history, WindowMsg msg)
{
    if (history && history->GetShow() && history->IsScrollable())
        history->SendMsg(this, msg == WindowMsg::HistoryPageUp ? WindowMsg::PageUp : WindowMsg::PageDown);
}

std::string TakeTypedLine(UIChatEditCtrl& edit)
{
    std::string line = edit.GetText();
    edit.AddToHistory();
    WindowMgr().SetFocusEdit(&edit);
    // A refused line is already in the edit's history at this point; the caller just gets nothing
    // to send.
    return RefusesChatLine(line) ? std::string() : line;
}

bool RefusesChatLine(std::string_view line)
{
    if (!IsService(ServiceType::America) || IsAsciiText(line))
        return false;
    PrintChatMsg(kMsgPlainLettersOnly, kChatRed);
    return true;
}

bool TryWhisper(std::string_view partner, std::string_view line)
{
    if (partner.empty() || line.starts_with('/'))
        return false;
    // The message carries the partner alone, so the line is stored before it is sent.
    WindowMgr().SetLastChatLine(line);
    SendToGame(GameMsg::Whisper, partner);
    return true;
}

void SaveHistoryLog(const UIChatHisBox& history, std::string_view folder, std::string_view stem,
                    std::string_view separator)
{
    if (!MakeDirectoryPath(folder))
        return;
    const std::string base = fmt::format("{}/{}", folder, SanitizeFileName(stem));
    std::string name = base + ".txt";
    // With Chat_A.txt and Chat_A_001.txt on disk and "_" as separator, the loop stops at
    // Chat_A_002.txt.
    for (int number = 1; FindOnDisk(name); ++number)
        name = fmt::format("{}{}{:03}.txt", base, separator, number);
    if (history.SaveToFile(name))
        ShowAndPrintChat(fmt::format("{}/{} is Saved.", ClientFolder(), name), kSavedColour);
}
