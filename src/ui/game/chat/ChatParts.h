// What the chat window, its detached windows and the whisper windows have in common.
#pragma once

#include "ui/framework/UIFrameWnd.h"

class UIChatEditCtrl;
class UIChatHisBox;

constexpr int kChatTitleHeight = 16;
constexpr int kMostChatLineBytes = 70;
constexpr int kMostSpeakerBytes = 24;
constexpr Argb kChatShade{0x66000000};
constexpr Bgr kChatEdgeGrey{0x8E8E8E};

// A window that is mostly transparent and lies on shaded boxes. Its OnDraw must start by clearing it.
class UIChatFrameWnd : public UIFrameWnd {
public:
    bool HasTransBackground() const override { return true; }
    void OnPreDraw() override;

protected:
    void Shade(const Rect& rect, Argb colour = kChatShade) const; // from DrawTransBackground
    UIBitmapButton* AddTitleButton(std::string_view picture, ButtonId id);
    // From right to left in the title row.
    static void LineUpTitleButtons(int right, std::initializer_list<UIBitmapButton*> buttons);
    // For HistoryPageUp and HistoryPageDown.
    void TurnPage(UIChatHisBox* history, WindowMsg msg);
};

// Moves the typed line into the edit's history and gives it back. Empty as well when the service refuses the line.
std::string TakeTypedLine(UIChatEditCtrl& edit);
// True, and says so in the chat, when the service takes no such line.
bool RefusesChatLine(std::string_view line);
// Sends the line as a whisper, unless there is no partner or it is a command.
bool TryWhisper(std::string_view partner, std::string_view line);

// Writes folder/stem.txt or, when that exists, the first free folder/stem + separator + 001.txt, and says so.
void SaveHistoryLog(const UIChatHisBox& history, std::string_view folder, std::string_view stem,
                    std::string_view separator);
