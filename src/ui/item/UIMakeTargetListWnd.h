// The lists from which the player picks one item that the server offers: the item to make, the weapon to refine and
// the item to repair. One picker serves them; each names its title, its saved state and what a choice sends.
#pragma once

#include "base/Bytes.h"
#include "ui/framework/UIFrameWnd.h"
#include "ui/framework/WindowRecords.h"

class UIListBox;

class UIItemPickerWnd : public UIFrameWnd {
public:
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    std::vector<uint8_t> GetSaveData() override;

    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    UIListBox& List() const { return *m_list; }

protected:
    // A line of the list: an item of the player's by its index, or an item id alone.
    using Entry = REPAIR_ITEM;

    UIItemPickerWnd(int titleMessage, int firstTag) : m_titleMessage(titleMessage), m_firstTag(firstTag) {}

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

    void Add(const Entry& entry);
    virtual Entry EntryOf(const MsgArgs& args) const = 0;
    virtual Bytes SavedEntry(const Entry& entry) const = 0;
    virtual Entry ReadEntry(ByteView saved) const = 0;
    // Null for Cancel. The window goes afterwards.
    virtual void Answer(const Entry* chosen) = 0;
    virtual void AnswerEmpty() { Answer(nullptr); }

    std::vector<Entry> m_entries; // line k of the list is entry k

private:
    void Restore(const MsgArg& state);

    const int m_titleMessage;
    const int m_firstTag;
    UIListBox* m_list = nullptr;
};

// What to make. Some jobs make it at once; the others add materials to it first.
class UIMakeTargetListWnd : public UIItemPickerWnd {
public:
    UIMakeTargetListWnd();

protected:
    Entry EntryOf(const MsgArgs& args) const override;
    Bytes SavedEntry(const Entry& entry) const override;
    Entry ReadEntry(ByteView saved) const override;
    void Answer(const Entry* chosen) override;
    void AnswerEmpty() override {}
};

class UIWeaponRefineWnd : public UIItemPickerWnd {
public:
    UIWeaponRefineWnd();

protected:
    Entry EntryOf(const MsgArgs& args) const override;
    Bytes SavedEntry(const Entry& entry) const override;
    Entry ReadEntry(ByteView saved) const override;
    void Answer(const Entry* chosen) override;
};

// The server's records go back to it as they came.
class UIItemRepairWnd : public UIItemPickerWnd {
public:
    UIItemRepairWnd();

protected:
    Entry EntryOf(const MsgArgs& args) const override;
    Bytes SavedEntry(const Entry& entry) const override;
    Entry ReadEntry(ByteView saved) const override;
    void Answer(const Entry* chosen) override;
};
