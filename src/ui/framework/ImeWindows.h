// The input method's windows, for desktops that leave drawing them to the program.
#pragma once

#include "ui/framework/UIFrameWnd.h"

struct CandidatePage {
    int selection = 0; // within the page
    int page = 0;      // both counted from 0
    int lastPage = 0;
};

// One page of numbered conversions: a column in Japanese, else a row.
class UICandidateWnd : public UIFrameWnd {
public:
    const TextLines& Labels() const { return m_labels; }

    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    void SetCandidates(const TextLines& texts, const CandidatePage& page);
    void DrawColumn();
    void DrawRow(Bgr selectedColour);

    TextLines m_labels;
    CandidatePage m_page;
};

// A box around a text that it is given.
class UICompositionWnd : public UIFrameWnd {
public:
    void OnDraw() override;

protected:
    MsgArg OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args) override;

private:
    std::string m_text;
};

// The phonetic symbols of the syllable being typed, in traditional Chinese.
class UIKeyStrokeWnd : public UIFrameWnd {
public:
    void OnDraw() override;
};
