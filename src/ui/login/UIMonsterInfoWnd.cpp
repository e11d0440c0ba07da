// The monster information window.
#include "ui/login/UIMonsterInfoWnd.h"

#include "base/CodePage.h"
#include "base/Format.h"
#include "core/ResMgr.h"
#include "gamemode/CGameMode.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/SpriteNames.h"
#include "ui/framework/SpriteDrawing.h"
#include "ui/framework/UIPicture.h"

#include <array>

namespace {

constexpr int kMsgTitle = 406;
constexpr int kMsgName = 407;
constexpr int kMsgLevel = 408;
constexpr int kMsgHp = 409;
constexpr int kMsgDefence = 270;
constexpr int kMsgSize = 410;
constexpr int kMsgRace = 411;
constexpr int kMsgElementLevel = 412;
constexpr int kMsgElement = 413;
constexpr int kMsgFirstElement = 414; // neutral; the resistances start one further, at water
// Sizes 0, 1 and 2 take the messages 443, 444 and 445.
constexpr int kMsgFirstSize = 443;
constexpr int kSizeCount = 3;
constexpr int kElementCount = 10;
constexpr int kElementModulus = 20; // the tens of the element are its level

// The index is the race number of the record, so the order must not change: 0 is Unknown and 9 is
// Dragon.
constexpr std::array<std::string_view, 10> kRaces = {"Unknown", "Undead", "Animal", "Plant", "Insect",
                                                     "Marine",  "Devil",  "Human",  "Angel", "Dragon"};

constexpr Rect kPictureBox{2, 19, 116, 152};
constexpr int kPicturePeriodMs = 1000;
constexpr int kLabelLeft = 120, kValueLeft = 160, kRightLabel = 260, kRightValue = 300;

} // namespace

void UIMonsterInfoWnd::OnCreate(int width, int height)
{
    AddButton({.picture = "btn_ok", .id = ButtonId::Ok, .at = {width - 46, height - 24}});
    m_enterButton = ButtonId::Ok;
}

// The record arrives here once and is copied, so that later drawing does not depend on the
// sender's pointer. Messages other than SetMonsterInfo go to the base class.
MsgArg UIMonsterInfoWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetMonsterInfo)
        return UIFrameWnd::OnMsg(sender, msg, args);
    // With a null pointer the previous monster stays, and the window is merely drawn again.
    if (const auto* monster = args[0].Ptr<MONSTER_INFO>()) {
        m_monster = *monster;
        // Taken together with the record, so that a later change of the inspected actor does not
        // put another name beside these values.
        m_actorId = Session().m_player.inspectedActor;
    }
    Invalidate();
    return {};
}

void UIMonsterInfoWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok)
        Close();
}

// The name is looked up at each drawing and the other values come from the copied record. The
// backgrounds have to come first, since they would cover the texts and boxes.
void UIMonsterInfoWnd::OnDraw()
{
    ClearDC(BodyColour());
    DrawBodyBg(DrawTitleBar({}, false));
    DrawButtonBar(2);
    // The white copy lies one pixel right and below, and must be drawn first so that the title
    // itself stays on top.
    TextOut({17, 3}, GetMsgString(kMsgTitle), {.colour = kWhite});
    TextOut({16, 2}, GetMsgString(kMsgTitle));

    const CGameMode* mode = GameMode();
    // Without a game mode the name is empty, and its row shows the label alone.
    std::string name = mode ? mode->GetActorName(m_actorId) : std::string();
    // Cuts the name at the first '#': "Wolf#2" becomes "Wolf". Without one, find gives npos and
    // substr keeps the whole name.
    name = name.substr(0, name.find('#'));
    const std::pair<int, std::string> left[] = {{kMsgName, name},
                                                {kMsgLevel, std::to_string(m_monster.level)},
                                                {kMsgHp, std::to_string(m_monster.hp)},
                                                {kMsgDefence, std::to_string(m_monster.defence)}};
    // Rows stand 20 apart, at 30, 50, 70 and 90. The row advances in the second call, so the label
    // has to be drawn before its value to share its height.
    for (int row = 0; const auto& [label, value] : left) {
        TextOut({kLabelLeft, 30 + 20 * row}, GetMsgString(label));
        TextOut({kValueLeft, 30 + 20 * row++}, value);
    }
    DrawRightColumn();
    DrawResistances();
    DrawMonster();
}

// Uses the same four heights as the left column. A size, race or element outside its known range
// leaves its label without a value.
void UIMonsterInfoWnd::DrawRightColumn()
{
    TextOut({kRightLabel, 30}, GetMsgString(kMsgSize));
    if (m_monster.size >= 0 && m_monster.size < kSizeCount)
        TextOut({kRightValue, 30}, GetMsgString(kMsgFirstSize + m_monster.size));
    TextOut({kRightLabel, 50}, GetMsgString(kMsgRace));
    // Also guards the array: the race comes from the record and is used as an index just below.
    if (m_monster.race >= 0 && m_monster.race < static_cast<int>(kRaces.size()))
        TextOut({kRightValue, 50}, kRaces[static_cast<size_t>(m_monster.race)]);
    TextOut({kRightLabel, 70}, GetMsgString(kMsgElementLevel));
    TextOut({kRightValue, 70}, std::to_string(m_monster.elementLevel));
    TextOut({kRightLabel, 90}, GetMsgString(kMsgElement));
    // Drops the level that is packed into the tens: 43 % 20 = 3, so message 417 is shown. A
    // remainder from 10 to 19 names no element, and a negative one stays negative; both are left
    // out by the check.
    const int element = m_monster.element % kElementModulus;
    if (element >= 0 && element < kElementCount)
        TextOut({kRightValue, 90}, GetMsgString(kMsgFirstElement + element));
}

// Nine boxes, filled down each column before the next. Neutral has none, hence the 1 added to the
// message.
void UIMonsterInfoWnd::DrawResistances()
{
    const Bgr outer = GetColorChip(22, 2);
    const Bgr inner = GetColorChip(2, 2);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Column 1, row 2 gives 3 * 1 + 2 = 5: the sixth resistance, with message 420, in the
            // box at 200, 146.
            const int element = 3 * column + row;
            DrawStatBox({120 + 80 * column, 110 + 18 * row}, GetMsgString(kMsgFirstElement + 1 + element),
                        m_monster.resistances[static_cast<size_t>(element)], outer, inner);
        }
    }
}

void UIMonsterInfoWnd::DrawStatBox(Point at, std::string_view name, int value, Bgr outer, Bgr inner)
{
    constexpr Size kBox{70, 16};
    FillRect(Rect::Of(at, kBox), outer);
    // One pixel smaller on each side, which leaves the outer colour standing as a border around a
    // field of 68 by 14. The order of the two fills makes the frame.
    FillRect({at.x + 1, at.y + 1, kBox.width - 2, kBox.height - 2}, inner);
    TextOutCentered({at.x, at.y + 2}, fmt::format("{}:{}", name, value), kBox.width, {.colour = outer});
}

// The picture is found by the monster's job, and its two files share one path up to the extension.
void UIMonsterInfoWnd::DrawMonster()
{
    const std::string stem = "몬스터\\"_ko + GetJobSpriteName(m_monster.job);
    // Both files are needed, so they are looked for before either is fetched. If one is absent the
    // picture is left out, while the texts and boxes, drawn earlier, remain.
    if (!ResMgr().IsExist(stem + ".act") || !ResMgr().IsExist(stem + ".spr"))
        return;
    DrawSprFrame(*this, ResMgr().Get<CSprRes>(stem + ".spr"), ResMgr().Get<CActRes>(stem + ".act"), kPictureBox,
                 kPicturePeriodMs);
}
