// The lists that hold a conversation: coloured lines, the newest in view, the older half dropped when 240 are reached.
#pragma once

#include "ui/controls/UIListBox.h"

// Transparent, with shadowed text; clicks also reach the game. Before it draws, it sends its parent ChildRedrawn so
// that the parent clears what lies behind it. A double click on a line with a speaker sends Command(SpeakerName, name).
class UIChatHisBox : public UIListBox {
public:
    static constexpr int kMostLines = 240;

    UIChatHisBox();

    int m_maxLines = kMostLines; // of the shown lines, and of the stored messages

    virtual void AddLine(std::string_view text, Bgr colour, std::string_view speaker = {});
    void AddWrappedText(std::string_view text, Bgr colour, std::string_view speaker = {});
    // Keeps a whole message for Rewrap; ClearItems leaves these. AddWrappedText then shows it.
    void StoreMessage(std::string_view text, Bgr colour, std::string_view speaker = {});
    void Rewrap();
    void SetSize(Size size, bool rewrap);
    void CopyFrom(const UIChatHisBox& other);

    std::string_view GetLineName(int line) const;
    bool SaveToFile(std::string_view name) const; // the shown lines as plain text, under the client folder

    bool IsClickThrough() const override { return true; }
    void OnCreate(int width, int height) override;
    void Resize(Size size) override; // to the newest lines
    void SetShow(bool show) override;
    void OnDraw() override;
    void OnLBtnDown(Point at) override;
    void OnLBtnDblClk(Point at) override;

protected:
    void Append(ListLine line, bool followNewest);
    Point TextPosition(int line) const;

private:
    std::vector<ListLine> m_messages;
};

// On its background colour, without shadows. A secondary release goes to the parent.
class UIChatHisBox2 : public UIChatHisBox {
public:
    UIChatHisBox2() { m_isTransparent = false; }

    bool IsClickThrough() const override { return false; }
    void OnCreate(int width, int height) override;
    void OnDraw() override;
    void OnRBtnUp(Point at) override;
};

// With slim scroll bars and a font height of its own.
class UIChatHisBox3 : public UIChatHisBox2 {
public:
    bool m_keepsAtBottom = true;
    int m_fontHeight = 12;

    virtual void AddColorLine(std::string_view text, Bgr colour);
    void AddPrefixedText(std::string_view text, Bgr colour, std::string_view prefix = {}); // wrapped

    void OnCreate(int width, int height) override;
    void Resize(Size size) override { ResizeInPlace(size); }
    void OnDraw() override;
};

// The members of a chat room. Either button selects; a secondary release sends the parent OpenContextMenu.
class UIMemberListBox : public UIChatHisBox2 {
public:
    void OnDraw() override;
    void OnLBtnDown(Point at) override { UIListBox::OnLBtnDown(at); }
    void OnRBtnDown(Point at) override { UIListBox::OnLBtnDown(at); }
    void OnRBtnUp(Point at) override;
    void OnMouseHover(Point at) override;
};
