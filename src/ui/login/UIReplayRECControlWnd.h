// The recording bar: start and stop a recording, choose what it holds, and give its file a name.
//
// It has four faces: ready, recording, the options, and the name of the file. Everything it chooses is kept by the
// replay manager and the file list, so a new bar after a change of map shows the same.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>

class UICheckBox;
class UIEditCtrl;
class UIReplayButton;
class UIStaticBitmap;
class UIStaticText;

class UIReplayRECControlWnd : public UIFrameWnd {
public:
    enum class Face { Ready, Recording, Options, FileName };

    static constexpr int kOptionCount = 9;
    static constexpr int kRecordingPictures = 5;

    explicit UIReplayRECControlWnd(Face face = Face::Ready) : m_face(face) {}

    bool IsStatusWnd() const override { return true; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;

    Face GetFace() const { return m_face; }
    const std::array<uint8_t, kOptionCount>& Options() const { return m_options; }
    UICheckBox& OptionBox(int option) const { return *m_optionBoxes[option]; }
    int ShownPicture() const; // 1 to 5, 0 for none

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ApplyMode();
    void SetFace(Face face);
    void UpdateRecTime();
    void AnimateRecIcon();
    void StartNamed();
    void OnCheckBox(const UIWindow* box, bool checked);
    void OnOptionBox(int option, bool checked);

    Face m_face;
    UIReplayButton* m_record = nullptr;
    UIReplayButton* m_stop = nullptr;
    UIBitmapButton* m_namedStart = nullptr;
    UIBitmapButton* m_optionsButton = nullptr;
    UIBitmapButton* m_back = nullptr;
    UIBitmapButton* m_close = nullptr;
    std::array<UIStaticBitmap*, kRecordingPictures> m_pictures{};
    UIStaticText* m_time = nullptr;
    UIStaticText* m_caption = nullptr;
    uint32_t m_lastTimeUpdate = 0;
    std::array<UICheckBox*, kOptionCount> m_optionBoxes{};
    std::array<uint8_t, kOptionCount> m_options{};
    UICheckBox* m_namedBox = nullptr;
    UICheckBox* m_repeatBox = nullptr;
    UIEditCtrl* m_fileName = nullptr;
};
