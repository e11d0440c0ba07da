// The windows of a talk with an NPC: its lines, its menu, and the destinations of a warp skill.
#pragma once

#include "core/ModeMsg.h"
#include "ui/framework/UIFrameWnd.h"

class UIListBox;
class UITextViewer;

// The log-in mode also shows its licence in it, with buttons and a reply of its own.
class UISayDialogWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void Resize(Size size) override;
    void OnDraw() override { DrawSysBox(); }
    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void AddText(std::string_view text, int bytesPerLine = 0);
    void AddAnswer(ButtonId id, std::string_view picture);
    void RemoveAnswer(ButtonId id);
    void OfferAnswer(std::string_view picture, ButtonId onEnter, int reply);
    void WithdrawAnswer();
    void Restore(const std::vector<uint8_t>& state);

    UITextViewer* m_text = nullptr;
    std::vector<UIWindow*> m_answers; // from the right
    int m_reply = 0;                  // the mode message that a button sends
    uint32_t m_npcId = 0;
    bool m_startsNewPage = false;
};

// A list with OK and Cancel.
class UIChoiceListWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override { DrawSysBox(); }

protected:
    explicit UIChoiceListWnd(int firstTag) : m_firstTag(firstTag) {}

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    virtual void AddChoice(const std::string& text) = 0;
    virtual void OnRestored() {}
    std::vector<uint8_t> SaveChoices(const TextLines& choices) const;

    UIListBox* m_list = nullptr;

private:
    int m_firstTag;
};

class UIChooseWnd : public UIChoiceListWnd {
public:
    UIChooseWnd() : UIChoiceListWnd(21900) {}

    std::vector<uint8_t> GetSaveData() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void AddChoice(const std::string& text) override;
    void OnRestored() override;

private:
    void Cancel() const;

    int m_received = 0;         // hidden entries too
    std::vector<int> m_answers; // for each line, the number that the server knows it by
    uint32_t m_npcId = 0;
};

class UIChooseWarpWnd : public UIChoiceListWnd {
public:
    UIChooseWarpWnd() : UIChoiceListWnd(21950) {}

    void OnCreate(int width, int height) override;
    std::vector<uint8_t> GetSaveData() override { return SaveChoices(m_destinations); }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void AddChoice(const std::string& text) override;

private:
    TextLines m_destinations; // as the server names them
    int m_skillId = 0;
};
