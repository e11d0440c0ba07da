// What sensing a monster tells: its size, race, element, resistances and a picture of it.
#pragma once

#include "ui/framework/UIFrameWnd.h"
#include "ui/framework/WindowRecords.h"

class UIMonsterInfoWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    const MONSTER_INFO& Monster() const { return m_monster; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void DrawRightColumn();
    void DrawResistances();
    void DrawMonster();
    void DrawStatBox(Point at, std::string_view name, int value, Bgr outer, Bgr inner);

    MONSTER_INFO m_monster;
    uint32_t m_actorId = 0; // the monster it describes, for its name
};
