// The player's own call for party members while the server has it: the recruiting window with its running clock,
// and the job list in which the wanted jobs can be changed.
#pragma once

#include "ui/framework/UIFrameWnd.h"

#include <array>
#include <span>

class UICheckBox;
class UIStaticText;

class UISeekPartyWnd : public UIFrameWnd {
public:
    static constexpr int kPictureTypes = 5;

    UISeekPartyWnd();

    // Fills the table of the call's jobs, each wanted, up to the first empty place or six.
    static void SetRecruitJobs(std::span<const int16_t> codes);

    void OnCreate(int width, int height) override;
    void OnOpened() override;
    void OnProcess() override;
    void OnDraw() override;

    int PictureType() const { return m_pictureType; }
    int PictureFrame() const { return m_pictureFrame; }
    uint32_t ShownTime() const { return m_shownTime; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void ToggleMinimized();
    void PlaceButtons();

    UIStaticText* m_title = nullptr;
    UIWindow* m_cancel = nullptr;
    UIWindow* m_rewrite = nullptr;
    int m_pictureFrame = 1;
    int m_pictureType = 0;
    uint32_t m_framePeriod = 1000;
    uint32_t m_shownTime = 0; // ms since the call was posted, grown a period at a time
    uint32_t m_lastStep = 0;
    int m_fullHeight = 0;
    bool m_isMinimized = false;
};

class UIJobListWnd : public UIFrameWnd {
public:
    // One box for each job of the call, ticked while it is wanted.
    void RebuildJobBoxes();

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void SendJobs();

    std::array<UICheckBox*, 6> m_boxes{};
};
