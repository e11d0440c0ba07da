// The auction house, in four modes (search, register, own sales, own bids), and the window that confirms a bid.
//
// Every request goes to the in-game mode; the server's lists refill the session and come back as AuctionResults.
#pragma once

#include "script/ItemInfo.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

// Declares a list window and a confirmation window that refer to a lot by its auction id rather
// than by pointer. The list window has one set of child controls and a current mode, and its row
// widgets are a fixed array, so a lot is assigned to a row when the rows are placed. Selection,
// page and the item placed for registration are state of the window itself, while lots are looked
// up through FindResult.
class UIBitmapButton2;
class UIEditCtrl2;
class UITextButton;
struct AUCTION_ITEM;

class UIAuctionWnd : public UIFrameWnd {
public:
    enum class Mode { Search, Register, MySales, MyBids };

    static constexpr int kRows = 5;
    // The cap fits a signed 32-bit int, whose maximum is 2,147,483,647, so a price up to it can
    // pass between the int, int32_t and uint32_t used here.
    static constexpr int kPriceCap = 999'999'999;

    static const AUCTION_ITEM* FindResult(uint32_t auctionId);
    static ITEM_INFO MakeItemInfo(const AUCTION_ITEM& lot);
    ITEM_INFO MakeItemInfoById(uint32_t auctionId) const;
    void ClearRegisterItem();

    void OnCreate(int width, int height) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnUp(Point at) override;
    void OnRBtnUp(Point at) override;
    void DragAndDrop(Point at, const DRAG_INFO& drag) override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    struct Row {
        UIBitmapButton2* icon = nullptr;
        UITextButton* name = nullptr;
        UITextButton* seller = nullptr;
        UITextButton* buyer = nullptr;
    };

    void ArrangeControls();
    void PlaceRows();
    void PlaceRow(Row& row, const AUCTION_ITEM& lot, int y);
    void OnRadio(const UIWindow* sender);
    void ChooseMode(Mode mode);
    void SearchAgain(int page);
    void Search();
    void Register();
    void PlaceDraggedItem();
    void OpenConfirmation(int kind, uint32_t price);
    void OpenBidMenu(uint32_t auctionId);
    void ClearSelection();
    void NormaliseRegisterEdits();
    void DrawRows();
    void DrawRegisterForm();
    // Sends the window the same message that follows a refilled list, so a local change is laid
    // out by the same handler.
    void Rearrange() { SendMsg(this, WindowMsg::AuctionResults); }

    std::array<UIWindow*, 5> m_fixedButtons{}; // the close and the four mode buttons, which never move
    std::array<Row, kRows> m_rows;
    UIBitmapButton2* m_registerIcon = nullptr;
    UITextButton* m_registerName = nullptr;
    UITextButton* m_sellerName = nullptr;
    UIEditCtrl2* m_startPrice = nullptr;
    UIEditCtrl2* m_buyNowPrice = nullptr;
    UIEditCtrl2* m_hours = nullptr;
    UIEditCtrl2* m_searchText = nullptr;
    UITextButton* m_previousPage = nullptr;
    UITextButton* m_nextPage = nullptr;
    std::array<UIRadioBtn*, 4> m_categoryRadios{};
    std::array<UIRadioBtn*, 2> m_kindRadios{};
    RadioGroup m_categories;
    RadioGroup m_searchKinds;
    Mode m_mode = Mode::Search;
    int m_page = 1;
    int m_pageCount = 0;
    bool m_isSearching = false;
    int m_selectedRow = 0;
    // Being optional, it keeps "nothing selected" apart from every id value, 0 included.
    std::optional<uint32_t> m_selection; // an auction id: the list may be refilled under it
    ITEM_INFO m_registerItem;            // index 0 when nothing is placed
};

// Holds its own copy of the auction id, item name and price, so refilling the list cannot leave it
// with a dangling lot pointer.
class UIAuctionMsgWnd : public UIFrameWnd {
public:
    enum Kind { kBid = 0, kBuyNow = 1, kEndEarly = 2, kRaiseBid = 3 };

    void OnCreate(int width, int height) override;
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    // True for kinds 0 and 3, where a price has to be given; false for 1 and 2.
    bool AsksPrice() const { return m_kind == kBid || m_kind == kRaiseBid; }

    UIEditCtrl2* m_priceEdit = nullptr;
    int m_kind = kBid;
    int32_t m_price = 0;
    uint32_t m_auctionId = 0;
    std::string m_itemName;
};
