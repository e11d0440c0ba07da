// Balloons: lines of text that float over the game and size themselves. The mouse goes through them.
#pragma once

#include "ui/framework/UIWindow.h"

// The font for one of the styles that a player can choose for what they say; 0 is the interface font.
int FontOfStyle(int fontStyle);

class UIBalloonText : public UIWindow {
public:
    static constexpr Size kFirstSize{8, 8};

    Bgr m_textColour = kWhite;
    Bgr m_secondColour = kBlack; // the shadow or the outline

    const TextLines& Lines() const { return m_lines; }

    bool IsHitTarget() const override { return false; }
    void OnDraw() override;

protected:
    TextLines m_lines;
    int m_fontHeight = 12;
};

// Shadowed lines on dark glass in a thin frame: tooltips and speech.
class UITransBalloonText : public UIBalloonText {
public:
    Bgr m_frameColour{0x5C5C5C};

    bool SetText(std::string_view text, int bytesPerLine); // an empty text changes nothing
    void AddText(std::string_view line);
    void SetColorText(std::string_view line, Bgr colour); // black stands for the text colour, here and below
    void AddColorText(std::string_view line, Bgr colour);
    void SetLineText(std::string_view line, int index = -1); // -1 is the last; the size stays
    void SetFontHeight(int height);
    void SetFontStyle(int fontStyle) { m_fontStyle = static_cast<int16_t>(fontStyle); } // before the text
    void SetBackColor(Argb colour) { m_backColour = colour; }
    void FitToLines();

    std::optional<TransBox> GetTransBoxInfo() const override { return TransBox{Bounds(), m_backColour}; }
    void OnDraw() override;

protected:
    Bgr LineColour(size_t index) const;

private:
    std::vector<Bgr> m_lineColours;
    Argb m_backColour{0x66000000};
    int16_t m_fontStyle = 0;
};

// Shows only its first line, with the colour codes in it and without the frame.
class UIColorTransBalloonText : public UITransBalloonText {
public:
    void OnDraw() override;
};

struct BalloonNames {
    std::string name;
    std::string party;
    std::string guild;
    std::string title; // the position in the guild
};

// An actor's names, outlined, right of an emblem.
class UINameBalloonText : public UIBalloonText {
public:
    bool SetName(std::string_view name); // false when it shows that name already
    void SetNameInfo(const BalloonNames& names, bool cutAtHash = false);
    // After the names, which size the balloon without it. An emblem file, or a ".bmp" of the interface.
    virtual void SetEmblem(std::string_view fileName);

    void OnDraw() override;

protected:
    virtual int Measure(std::string_view line) const; // along the line
    virtual Size SizeFor(int along, int across) const { return {along, across}; }
    virtual bool UsesCornerBrackets() const;
    TextStyle NameStyle() const;

    std::string m_emblem;
    int m_textLength = 0; // along the lines, without the emblem

private:
    TextLines ComposeLines(const BalloonNames& names, std::string_view name) const;
};

// The same in columns, under the emblem.
class UIVerticalNameBalloonText : public UINameBalloonText {
public:
    void SetEmblem(std::string_view fileName) override;
    void OnDraw() override;

protected:
    int Measure(std::string_view line) const override;
    Size SizeFor(int along, int across) const override { return {across, along}; }
    bool UsesCornerBrackets() const override { return false; }
};
