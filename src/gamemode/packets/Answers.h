// What the handlers of the packets about the player's own affairs share: items, shops, status and chat.
#pragma once

#include "gamemode/packets/Handlers.h"
#include "script/Messages.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"

constexpr Bgr kChatPaleCyan{0xFFFF64};
constexpr Bgr kChatGreen{0x00FF00};
constexpr Bgr kRoomInk{0x222222};    // others' lines on the light ground of chat rooms and whisper windows
constexpr Bgr kOwnRoomInk{0x007800}; // the player's lines there

constexpr int kWeightScale = 10; // weights travel in tenths

// For a row of TellResult that brings the chat window up first.
constexpr ResultLine Shown(int code, int message, Bgr colour = kChatRed)
{
    return {.code = code, .message = message, .colour = colour, .telling = Telling::ShownChat};
}

// The line, and its copy for the battle view.
void PrintInBothViews(std::string_view text, Bgr colour, ChatKind kind = ChatKind::General,
                      std::string_view speaker = {});
void PrintInChatRoom(std::string_view text, Bgr colour);
// Copies the line to the chat log while that is switched on.
void LogChatLine(CGameMode& mode, std::string_view line);
bool IsPublicChatMuted();

void CloseWindows(std::initializer_list<WindowId> ids);
// In place of one that is open.
void ReopenWindow(WindowId id);

// The server reports the outcome of a trade as ordinary changes of items and money; the first of them ends it.
void SettleTrade(CGameMode& mode);

// Lets the next paced request of that kind go out at once.
void LiftRequestGap(uint32_t& requestTime);

// Whether a file name from the server stays under the folder it is put in. Sub-folders are allowed.
bool StaysInFolder(std::string_view name);

enum class PetSituation { Fed = 0, OwnerHunts = 1, OwnerInDanger = 2, OwnerDies = 3, OwnerLevelsUp = 6 };

// Its words and its emotion go by way of the server, so that everybody sees them.
void LetPetRemark(CGameMode& mode, PetSituation situation);
