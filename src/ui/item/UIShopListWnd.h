// The bases of the shop windows: lists of one item a row, with its name and perhaps its price.
#pragma once

#include "ui/item/ItemMoves.h"
#include "ui/item/UIItemBaseWnd.h"

class UIShopListWnd : public UIItemBaseWnd {
public:
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;

protected:
    UIShopListWnd() { m_altButtonBar = 2; }

    ResizeRule SizeRule() const override;
    void Arrange() override;
    std::string TooltipOf(const ITEM_INFO& item) const override;

    virtual int FootHeight() const { return kChromeHeight - kTitleBarHeight; } // what the rows leave free below
    virtual std::string PriceUnit() const { return {}; }                       // empty for a list without prices
    virtual bool TellsCount() const { return true; }                           // in the tooltip
    virtual int NameWidth() const { return 0; } // beyond which a name wraps and is cut; 0 for no limit
    // The list to which a double click moves a row, while stacks move whole.
    virtual WindowId QuickMoveTarget() const { return WindowId::None; }
    // Painted between the cell backs and the rows.
    virtual void DrawRowGround() {}
    // What the ground and the borders leave free above the bottom edge.
    virtual int BodyFootHeight() const { return kChromeHeight - kTitleBarHeight; }
    // The ground behind the names and prices of so many rows, as far as the last whole column reaches.
    void FillNameColumn(int rows);

    static int& MovesWholeStacks();
    // Sends itself FinishDrop with the argument, at once or after asking for a count.
    void TakeOrAsk(const DRAG_INFO& drag, CountPurpose purpose, int argument = 0);

    int SelectedPos() const { return m_selectedPos; }

    bool m_isCashShop = false;

private:
    int m_selectedPos = -1;
};

// What the player has picked, over a total and the buttons that end the trade.
class UIPickedListWnd : public UIShopListWnd {
protected:
    // The total sits a pixel higher until a resize request moves it.
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    ResizeRule SizeRule() const override;
    void Arrange() override;
    // Whether a resize request that keeps the size moves the total too.
    virtual bool MovesTotalOnEveryResize() const { return true; }
    // Whether the total's label is fitted to its text, or keeps the size it was made with.
    virtual bool FitsTotalToText() const { return true; }

    // Gives the title.
    UIStaticText* MakeControls(int titleMessage, std::string_view actionPicture, int titleWidth = 160);
    void ShowTotal();
    void ShowZeroTotal(); // before the rows have come
    // For a replay, in which the list that the rows come from has no state of its own.
    static void ReopenSource(WindowId id, bool isSelling);

private:
    void WriteTotal(std::string_view text);

    UIStaticText* m_totalText = nullptr;
};
