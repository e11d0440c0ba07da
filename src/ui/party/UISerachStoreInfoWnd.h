// The search of the players' shops for an item: the form (kind of shop, item, card, prices) and the results, ten to
// a page, from which a shop can be opened.
#pragma once

#include "script/ItemInfo.h"
#include "ui/controls/UICheckBox.h"
#include "ui/framework/UIFrameWnd.h"

#include <array>

class UIBitmapButton;
class UIEditCtrl;
class UITextButton;
struct StoreSearchResult;

class UISerachStoreInfoWnd : public UIFrameWnd {
public:
    static constexpr int kRowsPerPage = 10;

    void OnCreate(int width, int height) override;
    void OnPreDraw() override;
    void OnDraw() override;
    void OnLBtnDblClk(Point at) override;
    void OnMouseHover(Point at) override;
    void OnRBtnDown(Point at) override;

    // The item of the result under a point, which becomes the hovered row; an empty item elsewhere.
    ITEM_INFO GetResultAt(Point at);

    int Page() const { return m_page; }
    const std::string& StatusText() const { return m_statusText; }

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;
    void OnCommand(ButtonId id, const MsgArgs& args) override;

private:
    void Search();
    void Refuse(int message);
    void OnStatus(int kind, int code);
    void TurnPage(int step);
    void DrawForm();
    void DrawTable();
    void DrawResultRow(int row, const StoreSearchResult& result);
    const StoreSearchResult* ResultOfRow(int row) const;

    RadioGroup m_kinds;
    UIEditCtrl* m_card = nullptr;
    UIEditCtrl* m_item = nullptr;
    UIEditCtrl* m_lowest = nullptr;
    UIEditCtrl* m_highest = nullptr;
    UIBitmapButton* m_find = nullptr;
    UITextButton* m_previous = nullptr;
    UITextButton* m_next = nullptr;
    int m_page = 1;
    int m_hoveredRow = -1;
    int m_storeKind = 0;
    int m_rowHeight = 25;
    bool m_isSearching = false;
    bool m_containsWord = false;
    std::string m_statusText;
};
