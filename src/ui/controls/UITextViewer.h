// Read-only texts: split into lines with clickable links, or laid out as a flow of marked-up words.
#pragma once

#include "ui/controls/UIListBox.h"

class UIString;
class UITextButton;

// How a message is split into lines. WindowMsg::AddText carries these three after the text.
struct TextSplit {
    static constexpr int kOutlined = 138; // in place of a length: short lines, black on a white outline

    int bytesPerLine = 0;       // 0 is 35
    bool breakAtReturn = false; // a line ends at "\r"; when wrapping to the width, room is left for the scroll bar
    bool wrapToWidth = false;   // by pixels, and without links
};

// Its background starts as the skin's text panel colour.
class UITextViewer : public UIListBox {
public:
    struct LinkKind;

    explicit UITextViewer(ListBackground background = ListBackground::Opaque);

    virtual void AddText(std::string_view text, const TextSplit& split = {});
    void ClearItems() override;

    void OnDraw() override;
    void OnLBtnDown(Point) override {}
    void OnLBtnDblClk(Point) override {}

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    struct Link {
        UITextButton* button = nullptr;
        Point place; // the unshifted x, and the line
    };

    void AddLines(const TextLines& lines);
    void AddLinks(std::string_view message, const LinkKind& kind, int firstLine);
    void AddLinkButton(const LinkKind& kind, std::string_view text, std::string_view info, Point place);
    std::string PlainLine(int line) const;
    void PlaceLinks();
    Bgr ColourAtTop() const;

    std::vector<Link> m_links;
    bool m_isOutlined = false;
};

// Words, "^RRGGBB" coloured words "^000000", and blocks from "<" to "<\end>" (see UIString).
class UITextViewEX : public UITextViewer {
public:
    explicit UITextViewEX(ListBackground background = ListBackground::Opaque);

    void AddText(std::string_view text, const TextSplit& = {}) override; // replaces what it showed
    void ClearItems() override;
    const std::vector<std::vector<UIString*>>& Rows() const { return m_rows; }

    void OnDraw() override;

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }

private:
    void DeleteRuns();
    void AddPlainPart(std::string_view text);
    void AddWords(std::string_view text, Bgr colour, bool& isAttached);
    UIString& AddRun();
    void BuildLines();

    std::vector<UIString*> m_runs;
    std::vector<std::vector<UIString*>> m_rows;
};
