// The description of an item: its picture, its text and its cards.
#pragma once

#include "script/ItemInfo.h"
#include "ui/framework/UIFrameWnd.h"

class UISpriteButton;
class UITextViewer;

// What the server tells about the pet inside an egg.
struct PetEggState {
    std::string name;
    bool isRenamed = false;
    int level = 0;
    int hunger = 0;
    int intimacy = 0;
    bool hasAccessory = false;
};

// The description of an item. The card in one of its slots, and beside each the worn counterpart, are the same window
// under other ids: the subclasses below only name their id.
class UIItemCollectionWnd : public UIFrameWnd {
public:
    UIItemCollectionWnd() : UIItemCollectionWnd(WindowId::ItemDescription) {}

    std::optional<PetEggState> m_petEgg; // shown on ShowPetEggState, forgotten with the item

    const ITEM_INFO& Item() const { return m_item; }

    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnRBtnDown(Point at) override;
    void OnMouseHover(Point at) override;

protected:
    explicit UIItemCollectionWnd(WindowId role) : m_role(role) {}

    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    bool IsComparison() const;
    UIWindow* Follower() const;
    void FollowLeader();
    void PlaceByLayout(const MsgArg& record);

    void ShowItem(const ITEM_INFO& item, bool isSecondary, bool mayCompare);
    void FillText();
    void AddPetLines(const PetEggState& pet);
    void PlaceButtons(bool withViewButton);
    void UpdateComparison(bool mayCompare) const;
    void SetHeight(int height);
    int SheetHeight() const;
    void OpenBook(ButtonId how) const;

    void DrawCardBar();
    std::optional<int> CardSlotAt(Point at) const;

    WindowId m_role;
    ITEM_INFO m_item;
    bool m_hasCardBar = false;
    UITextViewer* m_viewer = nullptr;
    UIBitmapButton* m_viewButton = nullptr;
    std::array<UISpriteButton*, 2> m_bookButtons{};
    UIResizer* m_resizer = nullptr;
    uint32_t m_blinkTime = 0; // of the second book button's last frame
};

class UICombinedCardItemCollectionWnd : public UIItemCollectionWnd {
public:
    UICombinedCardItemCollectionWnd() : UIItemCollectionWnd(WindowId::CardDescription) {}
};

// Beside the description: what is worn where the described item would go. It follows its leader and is not dragged.
class UIItemCollection_CoparisonWnd : public UIItemCollectionWnd {
public:
    UIItemCollection_CoparisonWnd() : UIItemCollectionWnd(WindowId::ItemComparison) {}
};

// Beside the card's description: the card in the same slot of the worn counterpart.
class UICombinedCardItemCollection_CoparisonWnd : public UIItemCollectionWnd {
public:
    UICombinedCardItemCollection_CoparisonWnd() : UIItemCollectionWnd(WindowId::CardComparison) {}
};
