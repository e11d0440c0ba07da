// The form in which a party leader posts a call for members: the wanted level, the map and up to six jobs, ticked
// in eight groups of jobs.
#pragma once

#include "ui/framework/UIFrameWnd.h"
#include "ui/party/BookingFields.h"

#include <array>
#include <map>

class UICheckBox;
class UIComboBoxDefWnd;

class UISeekPartyMBWnd : public UIFrameWnd {
public:
    static constexpr int kGroupCount = 8;

    void OnCreate(int width, int height) override;
    void OnDraw() override;

    // The jobs of the last request, -1 for an empty place.
    const std::array<int16_t, 6>& RequestedJobs() const { return m_jobs; }
    int CurrentGroup() const { return m_currentGroup; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void FillJobGroupCombo();
    void MakeJobCheckBoxes();
    void SelectJobGroup(int index);
    void Register();

    BookingFields m_fields;
    UIComboBoxDefWnd* m_jobGroup = nullptr;
    std::array<std::map<int16_t, UICheckBox*>, kGroupCount> m_jobBoxes;
    int m_currentGroup = -1;
    std::array<int16_t, 6> m_jobs{-1, -1, -1, -1, -1, -1};
};
