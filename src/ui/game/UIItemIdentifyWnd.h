// The small lists in which the player picks one entry and confirms: the item to appraise, the equipment for a card, the
// egg to hatch, the item to make and the spell to cast. One class does the work; each kind of list is a row of its
// table, and the subclasses only name their row.
#pragma once

#include "base/Bytes.h"
#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

class UIItemIdentifyWnd : public UIFrameWnd {
public:
    struct Kind;

    UIItemIdentifyWnd();

    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;
    std::vector<uint8_t> GetSaveData() override;

    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    int Selected() const { return m_selected; }

protected:
    explicit UIItemIdentifyWnd(const Kind& kind) : m_kind(kind) {}

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;
    void OnScrolled() override { Invalidate(); }

private:
    void Add(const MsgArg& entry);
    void Clear();
    void Refresh();
    void Answer(bool isOk);
    void Restore(const Bytes& state);
    std::optional<int> EntryAt(Point at) const;
    void SelectAt(Point at);
    std::string PlainTitle() const;
    void SetCard(int cardIndex);
    void DrawEntry(int entry, int y);

    const Kind& m_kind;
    std::vector<ITEM_INFO> m_entries; // a spell list keeps an empty record for each of its skills
    std::vector<int> m_skillIds;
    int m_selected = -1;
    int m_listKind = 0; // what the server asked for: arrows and other goods, or the spell's source
    int m_cardIndex = 0;
    std::string m_title;
};

// The card's target: the equipment to put it into.
class UIItemCompositionWnd : public UIItemIdentifyWnd {
public:
    UIItemCompositionWnd();
};

class UIPetEggListWnd : public UIItemIdentifyWnd {
public:
    UIPetEggListWnd();
};

// Arrows, and the other goods that a skill makes from one item.
class UIMakingArrowListWnd : public UIItemIdentifyWnd {
public:
    UIMakingArrowListWnd();
};

class UISpellListWnd : public UIItemIdentifyWnd {
public:
    UISpellListWnd();
};
