// The information windows of the player's pet, homunculus and mercenary: what the server last said of them, a name
// that can be given once, and the commands that they take.
#pragma once

#include "gamemode/GameMsg.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIEditCtrl;

// What the three share: the saved place, the one-time rename and the column of combat numbers.
class UICompanionInfoWnd : public UIFrameWnd {
public:
    struct RenameTexts {
        int question = 0; // formatted with the name
        int tooLong = 0;
        GameMsg request{};
    };

protected:
    // The name edit, and the rename button at `renameAt`; both stay out of sight once the name has been given, and
    // the edit also while there is no companion.
    void MakeNameEdit(Point editAt, Point renameAt, bool hasCompanion, bool renamed, std::string_view name);
    // Asks first. A name is given only on Yes; any other answer puts the stored one back.
    void Rename(const RenameTexts& texts, std::string& storedName, bool& renamed);
    // A name that can no longer change, in green over a dark shadow.
    void DrawGivenName(std::string_view name);
    // The seven numbers and the attack speed, right-aligned along the left edge.
    void DrawCombatColumn(const std::array<int, 7>& combat, int attackDelay);

    UIEditCtrl* m_nameEdit = nullptr;
};

class UIPetInfoWnd : public UICompanionInfoWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void DrawIllustration(std::string_view name);
    void OpenCommands();
    void RunCommand(int entry);
};

class UIHomunInfoWnd : public UICompanionInfoWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void DrawFood();
    void Dismiss();
};

class UIMerInfoWnd : public UICompanionInfoWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void EndContract();
};

// Words for the pet's and homunculus' moods. Exposed for their tests.
int PetFullnessWord(int fullness);
int PetIntimacyWord(int intimacy, int ownerJobWithMount);
int HomunHungerWord(int hunger);
