// Choosing the characters to keep after a server merge, and the balloon with a character's facts.
#include "ui/party/UISelCharForUServerWnd.h"

#include "base/Clock.h"
#include "net/LoginMsg.h"
#include "net/LoginRecords.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/SpriteNames.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIWindowMgr.h"

#include <algorithm>

namespace {

// Lays out the account's characters in a grid of six or nine to a row, each with a tick box, and
// sends the ids of the ticked ones to the server once the player has confirmed. Character records
// are looked up by slot whenever they are needed; the window itself keeps the boxes, the flags for
// empty slots and a running count of ticks. OnCreate must come first, since it fixes the row
// length by which drawing, box placing and hit testing turn a slot into a place. Mouse moves make,
// refill or drop the balloon, a separate window reached through a handle.
constexpr int kMsgAskToFinish = 1211;
constexpr int kMsgTooMany = 1212;
constexpr int kMsgChooseOne = 1217;
constexpr uint16_t kKeepPacket = 0x028C;
constexpr int kWideLayoutFrom = 13; // slots; fewer fit six to a row
constexpr int kColumnWidth = 81;
constexpr int kRowStep = 149;
constexpr Size kBalloon{140, 200};
constexpr Argb kBalloonBack{0x88000000};

const CHARACTER_INFO* CharacterIn(int slot)
{
    return SendToLogin(LoginMsg::FindCharacter, slot).Ptr<CHARACTER_INFO>();
}

} // namespace

void UICharInfoBalloonText::SetPairs(TextLines lines)
{
    m_lines = std::move(lines);
    Invalidate();
}

void UICharInfoBalloonText::OnDraw()
{
    ClearDC(kTransparent);
    const TextStyle style{.colour = m_textColour, .height = m_fontHeight};
    int y = 6;
    // Written as pair + 1 < size so that an empty list ends the loop at once and an odd last line,
    // a label without a value, is left out.
    for (size_t pair = 0; pair + 1 < m_lines.size(); pair += 2) {
        TextOutShadow({6, y}, m_lines[pair], style, m_secondColour);
        TextOutShadow({50, y}, m_lines[pair + 1], style, m_secondColour);
        y += GetTextSize(m_lines[pair + 1], style).height + 4;
    }
}

int UISelCharForUServerWnd::SlotCount() const
{
    // Held to the size of the arrays that are indexed by slot.
    return std::clamp(Session().m_roster.mergeCount, 0, kMostSlots);
}

Point UISelCharForUServerWnd::PicturePlace(int slot) const
{
    // With nine to a row, slot 10 is column 1 of row 1, so its picture stands at (68 + 81, 191 +
    // 149) = (149, 340).
    return {68 + kColumnWidth * (slot % m_perRow), 191 + kRowStep * (slot / m_perRow)};
}

UISelCharForUServerWnd::UISelCharForUServerWnd() : m_animationStart(Now())
{
    m_isSlotEmpty.fill(1);
}

void UISelCharForUServerWnd::OnCreate(int width, int height)
{
    m_perRow = Session().m_roster.mergeCount >= kWideLayoutFrom ? 9 : 6;
    AddButton({.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 46, height - 24}});
    m_enterButton = ButtonId::Ok;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // An empty slot gets a box as well, left off the screen, so m_boxes has an entry for each
        // slot counted here.
        UICheckBox* box = AddChild<UICheckBox>(Rect::Of(kOffScreen, {10, 10}));
        box->Resize({10, 10});
        m_boxes[static_cast<size_t>(slot)] = box;
        if (!CharacterIn(slot))
            continue;
        box->Move({63 + kColumnWidth * (slot % m_perRow), 77 + kRowStep * (slot / m_perRow)});
        m_isSlotEmpty[static_cast<size_t>(slot)] = 0;
    }
}

// The balloon is a window of its own, so it must not outlive this one.
void UISelCharForUServerWnd::OnDestroy()
{
    if (m_balloon)
        WindowMgr().PostDeleteWnd(m_balloon.Get());
    m_balloon = nullptr;
}

void UISelCharForUServerWnd::OnDraw()
{
    DrawPicture({}, m_perRow == 9 ? "login_interface\\selCharForIntergration2.bmp"
                                  : "login_interface\\selCharForIntergration.bmp");
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const CHARACTER_INFO* character = IsSlotEmpty(slot) ? nullptr : CharacterIn(slot);
        if (!character)
            continue;
        // The robe behind it too.
        DrawCharacter(*this, PicturePlace(slot), character->look, 0, HeadgearOrder::Record, 0, m_animationStart);
    }
}

const CHARACTER_INFO* UISelCharForUServerWnd::GetCharacterAt(Point at) const
{
    // The two bands are the two rows of characters; the strip between them, y 211 to 249, hits
    // nothing.
    const bool inRow = (at.y >= 95 && at.y <= 210) || (at.y >= 250 && at.y <= 364);
    if (at.x <= 26 || at.x >= Width() - 26 || !inRow)
        return nullptr;
    // The last pixel before the right margin would count as a column past the row's end, the next row's first.
    const int column = std::min((at.x - 27) / kColumnWidth, m_perRow - 1);
    // Dividing by 135 rather than kRowStep still tells the bands apart: y 95 to 210 gives 0, y 250
    // to 364 gives 1. With nine to a row, the point (200, 300) is column 173 / 81 = 2 of row 1, so
    // slot 11.
    return CharacterIn((at.y - 95) / 135 * m_perRow + column);
}

void UISelCharForUServerWnd::OnMouseMove(Point at)
{
    if (!IsRetired())
        ShowCharInfo(at, 0xFFFFFFFF);
    UIFrameWnd::OnMouseMove(at);
}

// The colour comes as red, green, blue in its three low bytes.
void UISelCharForUServerWnd::ShowCharInfo(Point at, uint32_t colour)
{
    if (!m_balloon) {
        auto* balloon = WindowMgr().AddWindow(std::make_unique<UICharInfoBalloonText>());
        balloon->Create(kBalloon);
        m_balloon = balloon;
    }
    UICharInfoBalloonText& balloon = *m_balloon;
    // Moved off the screen and emptied before the hit test, so that the last character's facts are
    // not left in view while the balloon is refilled or waits for its deletion.
    balloon.Move({-400, -400});
    balloon.SetPairs({});
    const CHARACTER_INFO* character = GetCharacterAt(at);
    if (!character) {
        WindowMgr().PostDeleteWnd(&balloon);
        // The deletion is only posted, so the handle is cleared here; the next move over a
        // character then makes a new balloon.
        m_balloon = nullptr;
        return;
    }
    // Values are drawn from x 50, so the 60 leaves 10 pixels after a long name.
    const int width = std::max(GetTextWidth(character->name, {.height = 12}) + 60, kBalloon.width);
    const auto text = [](int value) { return std::to_string(value); };
    const auto& stats = character->stats;
    balloon.SetPairs({"Name", character->name,        "Job", GetJobSpriteName(character->look.job),
                      "Lv. ", text(character->level), "EXP", text(character->exp),
                      "HP",   text(character->hp),    "SP",  text(character->sp),
                      "STR",  text(stats[0]),         "AGI", text(stats[1]),
                      "VIT",  text(stats[2]),         "INT", text(stats[3]),
                      "DEX",  text(stats[4]),         "LUK", text(stats[5])});
    balloon.Resize({width, kBalloon.height});
    // Swaps the outer bytes: 0x102030 becomes 0x302010.
    balloon.m_textColour = Bgr((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
    balloon.m_secondColour = Bgr(0);
    balloon.SetBackColor(kBalloonBack);
    const Point onScreen = GetGlobalCoor(at + Point{20, 0});
    const Size screen = ScreenSize();
    // Up to 3 pixels may hang over an edge: on a screen 1024 wide, a balloon of 140 keeps its x
    // between -3 and 887.
    balloon.Move({std::clamp(onScreen.x, -3, screen.width - width + 3),
                  std::clamp(onScreen.y, -3, screen.height - kBalloon.height + 3)});
}

MsgArg UISelCharForUServerWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Closing)
        OnDestroy();
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::CheckBox) {
        auto* box = dynamic_cast<UICheckBox*>(sender);
        if (!box)
            return {};
        // Goes by the state the box has now, so each change must be reported exactly once or the
        // count drifts from the boxes.
        m_tickedCount += box->IsChecked() ? 1 : -1;
        if (m_tickedCount > kMostKept) {
            TellPlayer(GetMsgString(kMsgTooMany));
            if (!IsRetired()) // the box is ours while we are
                box->SetCheckNotify(false);
        }
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UISelCharForUServerWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        Confirm();
}

void UISelCharForUServerWnd::Confirm()
{
    // The window can be retired while the question is open, in which case nothing is sent.
    if (!AskPlayer(GetMsgString(kMsgAskToFinish)) || IsRetired())
        return;
    std::vector<uint32_t> kept;
    // Stops at nine ids, lowest slots first, because the packet has nine places.
    for (int slot = 0; slot < SlotCount() && kept.size() < kMostKept; ++slot) {
        const CHARACTER_INFO* character = CharacterIn(slot);
        if (character && m_boxes[static_cast<size_t>(slot)]->IsChecked())
            kept.push_back(character->gid);
    }
    if (kept.empty())
        return TellPlayer(GetMsgString(kMsgChooseOne));
    Packet packet(kKeepPacket);
    packet.U32(Session().m_account.aid).U32(kept.size());
    // All nine places are written whatever the count: with three kept, the count is 3 and three
    // ids are followed by six zeros.
    for (size_t place = 0; place < kMostKept; ++place)
        packet.U32(place < kept.size() ? kept[place] : 0);
    SendPacket(packet);
    WindowMgr().PostDeleteWnd(this);
}
