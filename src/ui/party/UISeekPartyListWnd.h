// The search for calls for party members: the criteria, the rows that the booking store holds, five to a page, and
// the alarm for newly announced calls. Also the help window that it opens.
#pragma once

#include "ui/framework/UIFrameWnd.h"
#include "ui/party/BookingFields.h"

#include <array>

class UICheckBox;
class UIComboBoxDefWnd;
class UIStaticText;
class UITextViewer;

class UISeekPartyListWnd : public UIFrameWnd {
public:
    static constexpr int kVisibleRows = 5;
    static constexpr int kRowHeight = 40;
    static constexpr int kListTop = 120;
    static constexpr int kCategoryCount = 9; // any job, then the eight groups

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    void OnWheel(int notches) override;

    // The index of the row under a point, in the order of the store's rows, or -1.
    int HitTestRow(Point at) const;
    bool MatchesFilter(const PARTY_BOOKING_RECORD& record) const;
    void PlayNewEntryAlarm() const;
    // The sound and the chat line of a newly announced call.
    static void SoundAlarm();

    // The key of the chosen call, or CPartyBookingData::kMoreRowKey; nothing while none is chosen.
    std::optional<int64_t> SelectedKey() const { return m_selectedKey; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void FillJobLists();
    void SelectJobGroup(int choice);
    void UpdateScrollBar();
    void Select(int row);
    void Search(bool nextPage);
    void ActOnSelection();
    std::string SearchTitle(int level) const;
    void DrawRow(int y, const PARTY_BOOKING_INFO& row, bool isSelected, bool isLast);

    BookingFields m_fields;
    UIComboBoxDefWnd* m_category = nullptr;
    UIComboBoxDefWnd* m_job = nullptr;
    UICheckBox* m_alarm = nullptr;
    UIStaticText* m_title = nullptr;
    std::array<std::vector<std::string>, kCategoryCount> m_jobNames;
    int m_categoryIndex = -1;
    int m_jobItem = 0; // the job field's item + 1
    BookingFilter m_lastSearch{-5, -5, -5};
    // Kept by key, so that calls coming and going above it leave the choice where it was.
    std::optional<int64_t> m_selectedKey;
};

class UIPartyBookingHelpWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    void OnCommand(ButtonId id, const MsgArgs& args) override;
};
