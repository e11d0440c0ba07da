// The picture under the log-in windows. Its logo, age notice, rating badge and tape can be dragged, and stay where they
// were put until the program ends.
#pragma once

#include "base/Geometry.h"
#include "base/Singleton.h"

class TitleScreen : public Singleton<TitleScreen> {
public:
    TitleScreen();

    void DrawTitleScreen(); // and follows the mouse
    // The build's mark, which lies under the tape.
    void DrawCornerText() const;

private:
    enum class Piece : uint8_t { None, Logo, Notice, Badge, Tape };

    Piece PieceAt(Point at, Size cell) const;
    void FollowMouse(Size cell);

    // These four are 16-bit and wrap: the logo and the notice move without bounds, the tape stops short of a wrap.
    Point m_titleLogoPos; // this and the next two are offsets from the usual places
    Point m_titleNoticePos;
    int16_t m_titleTapeY = 0;
    int16_t m_titleTapeTop = 0;            // on the screen, as last drawn
    Rect m_titleGradeRect{0, 0, 203, 115}; // a coordinate of 0 stands for the usual one
    Piece m_titleDragPiece = Piece::None;
};
