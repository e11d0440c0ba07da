// Sets a graffiti's text in letters cut from one picture, and lays it over the ground.
#include "actor/CSkill.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/CTexture.h"
#include "resource/BitmapRes.h"
#include "world/C3dGround.h"
#include "world/Scene.h"

#include <algorithm>

namespace {

// Draws a graffiti in two stages. When the DrawGraffiti message comes, the text is set once, glyph
// by glyph, into a square picture that becomes the texture, and the player's heading is stored
// with it. After that each Render lays the finished picture over a block of 18 by 18 ground cells
// around the centre, turned by the stored heading. Without a texture or a ground nothing is drawn.
constexpr int kSheetSide = 384;
constexpr int kRightMargin = 352;
constexpr int kLineHeight = 36;
constexpr int kGlyphSide = 32;
constexpr int kGlyphsPerRow = 8;
constexpr int kHalfExtent = 9; // cells

struct Glyph {
    int index = -1; // -1 leaves a gap
    int width = kGlyphSide / 2;
};

// The index counts through the letter picture row by row: capitals from 0, small letters from 26.
// Marks and gaps keep the default width of 16, half that of a letter or digit.
Glyph GlyphOf(char character)
{
    if (InRange(character, 'A', 'Z'))
        return {character - 'A', kGlyphSide};
    if (InRange(character, 'a', 'z'))
        return {character - 'a' + 26, kGlyphSide};
    if (InRange(character, '0', '9'))
        return {character - '0' + 54, kGlyphSide};
    return {.index = character == '?' ? 53 : character == '!' ? 54 : -1};
}

void CopyGlyph(const Image& letters, Glyph glyph, Image& sheet, Point pen)
{
    // Eight glyphs make a row, so 'b' with index 27 is cut from (96, 96). The index must not be
    // negative.
    const Point source{glyph.index % kGlyphsPerRow * kGlyphSide, glyph.index / kGlyphsPerRow * kGlyphSide};
    for (int y = 0; y < kGlyphSide; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            sheet.Set(pen + Point{x, y}, letters.At(source + Point{x, y}));
    }
}

Image SetText(std::string_view text, const Image& letters)
{
    Image sheet({kSheetSide, kSheetSide}, kColourKey);
    Point pen{0, (144 - CountOf(text)) / 24 * kLineHeight}; // a longer text begins higher up
    const auto makeRoom = [&pen](int width) {
        // Reaching the margin already breaks the line, so ten full glyphs fit: an eleventh would
        // end at exactly 352.
        if (pen.x + width >= kRightMargin)
            pen = {0, pen.y + kLineHeight};
    };

    Glyph glyph{.width = CountOf(text)};
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ') {
            const std::string_view rest = text.substr(at + 1);
            // Moves down before a word that would not fit, counting 32 for each of its characters:
            // at x 192 a word of five reaches 352 and goes to the next line.
            makeRoom(CountOf(rest.substr(0, rest.find(' '))) * kGlyphSide);
            glyph.index = -1; // as wide as the character before it
        } else {
            glyph = GlyphOf(text[at]);
        }
        makeRoom(glyph.width);
        if (glyph.index >= 0)
            CopyGlyph(letters, glyph, sheet, pen);
        pen.x += glyph.width;
    }
    return sheet;
}

// Turned so that the text reads upright for somebody who looks along the heading.
C2dVector SheetPoint(Point corner, int heading)
{
    const float across = corner.x * GetCos(heading) + corner.y * GetSin(heading);
    const float down = corner.y * GetCos(heading) - corner.x * GetSin(heading);
    // Maps -9 to 9 onto 0 to 1, with the horizontal axis reversed. At heading 0 corner (-9, -9)
    // gives (1, 0) and (9, 9) gives (0, 1).
    return {1 - (across + kHalfExtent) / (2 * kHalfExtent), (down + kHalfExtent) / (2 * kHalfExtent)};
}

} // namespace

CGraffiSkill::CGraffiSkill() = default;
CGraffiSkill::~CGraffiSkill() = default;

MsgArg CGraffiSkill::OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case ActorMsg::SetUnitId:
        m_gid = args[0].UInt();
        return {};
    // Stores the text only; the picture changes with DrawGraffiti.
    case ActorMsg::SetGraffitiText:
        m_text = args[0].Text();
        return {};
    case ActorMsg::DrawGraffiti:
        m_text = args[0].Text();
        m_centre = {args[1].As<int16_t>(), args[2].As<int16_t>()};
        BuildTextTexture();
        return {};
    default:
        return CSkill::OnMsg(sender, msg, args);
    }
}

void CGraffiSkill::BuildTextTexture()
{
    const CBitmapRes* letters = ResMgr().Get<CBitmapRes>("effect\\alpabet.bmp");
    m_texture = letters ? std::make_unique<CTexture>(SetText(m_text, letters->Pixels())) : nullptr;
    // Taken once, so the text stays put when the player turns later. Without a player the earlier
    // heading remains.
    if (const CGameActor* player = CurrentPlayerActor())
        m_heading = player->m_heading;
}

void CGraffiSkill::Render(const C3dMatrix& view)
{
    const C3dGround* ground = CurrentGround();
    if (!ground || !m_texture)
        return;
    // The corners of a turned block lie off the sheet, where the texture would begin again.
    const auto isOnSheet = [](C2dVector uv) { return uv.x > 0 && uv.x < 1 && uv.y > 0 && uv.y < 1; };
    for (int y = -kHalfExtent; y < kHalfExtent; ++y) {
        for (int x = -kHalfExtent; x < kHalfExtent; ++x) {
            CellUvs uvs;
            // Corners run along x first: (0, 0), (1, 0), (0, 1), (1, 1).
            for (int corner = 0; corner < CountOf(uvs); ++corner)
                uvs[corner] = SheetPoint({x + corner % 2, y + corner / 2}, ToInt(m_heading));
            if (std::any_of(uvs.begin(), uvs.end(), isOnSheet))
                ground->DrawCellTexture(view, m_centre + Point{x, y}, kNeutralColour, m_texture.get(), uvs);
        }
    }
}
