// What the world map lays straight on the screen under its surface: the group's picture, the route guide's marks and
// route, the party's faces, the dungeon marks, the hovered map, the teleport service and the airships.
#include "base/Clock.h"
#include "base/CodePage.h"
#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "graphics/CTexMgr.h"
#include "graphics/ScreenDraw.h"
#include "guide/CNaviMgr.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "ui/party/UIVkMapWnd.h"

#include <algorithm>

namespace {

// The first byte is the alpha: 0x99 in kRouteLine is 153 of 255, about 60 percent. The white of
// the first four constants leaves the colouring to the texture drawn with them.
constexpr Argb kOpaque{0xFFFFFFFF};
constexpr Argb kRouteLine{0x99FFFFFF};
constexpr Argb kEndMark{0xCCFFFFFF};
constexpr Argb kMarkOverlay{0xEEFFFFFF};
constexpr Argb kInfoBoxBack{0x88000000};
constexpr Argb kListBack{0x66000000};
constexpr float kRouteLineWidth = 5;
constexpr std::string_view kServiceNpc = "npc\\4_f_tulve6";
constexpr uint32_t kServiceNpcPeriod = 4000; // ms for all the frames of its first action

const CTexture* WorldViewTexture(std::string_view name)
{
    return TexMgr().GetTexture("유저인터페이스\\worldview_interface\\"_ko + std::string(name));
}

// Turns edges into a position and a size, with right and bottom exclusive: left 10 and right 30
// draw 20 pixels. A null texture fills the rectangle with the plain colour.
void DrawOver(const WorldViewRect& rect, const CTexture* texture, Argb colour)
{
    DrawScreenTexture(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, colour, texture);
}

// Halves as floats, so an odd sum keeps its half pixel: edges 10 and 21 give 15.5. Callers that
// need whole pixels cut the fraction off themselves.
C2dVector CentreOf(const WorldViewRect& rect)
{
    return {static_cast<float>(rect.left + rect.right) / 2, static_cast<float>(rect.top + rect.bottom) / 2};
}

WorldViewRect Inset(const WorldViewRect& rect)
{
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

} // namespace

void UIVkMapWnd::DrawToScreen()
{
    // This does more than draw: it moves the animations on, renews m_npcRect and may lay stop
    // labels on the surface. It has to run before the base call for those labels to show in the
    // same frame.
    DrawOverlay();
    UIFrameWnd::DrawToScreen();
}

void UIVkMapWnd::DrawOverlay()
{
    // Quads drawn later cover earlier ones, so the picture goes first. It starts below the title
    // bar and its height is shortened by the same amount.
    WorldViewData().DrawCurrentGroup(0, kTitleBarHeight, Width(), Height() - kTitleBarHeight);
    DrawMobMarks();
    DrawNaviRoute();
    DrawSelectMark();
    DrawPartyFaces();
    DrawDungeonMarks();
    DrawSelection();

    // Taken once a frame and shared by the arrows and both airships. A second call in the same
    // frame would measure from the first one and return almost nothing.
    const float seconds = FrameSeconds();
    UpdateServiceArrows(seconds);
    for (CFlyingShipRouteInfo& route : m_routes)
        UpdateShipRoute(route, seconds);
}

void UIVkMapWnd::UpdateServiceArrows(float seconds)
{
    m_serviceInfo->Update(*this, seconds);
    // Called even when Update has just dropped the targets, because Draw is also what resets the
    // NPC's rectangle.
    m_serviceInfo->Draw(*this);
}

void UIVkMapWnd::UpdateShipRoute(CFlyingShipRouteInfo& route, float seconds)
{
    // PrepareRoute has to come first: it builds the points that Advance and Draw walk through, and
    // rewinds the ship once the pointer is off its stops.
    if (!route.PrepareRoute(m_hoverMap.get()))
        return;
    route.Advance(*this, seconds);
    route.Draw(*this);
}

float UIVkMapWnd::FrameSeconds()
{
    const uint32_t now = Now();
    // Makes the first call return 0 seconds; otherwise the animations would jump by the clock's
    // whole reading.
    if (std::exchange(m_isFirstFrame, false))
        m_lastFrameTime = now;
    // Unsigned subtraction stays right when the clock wraps round: from 0xFFFFFFF0 to 0x10 is 32
    // ms, giving 0.032.
    const float seconds = static_cast<float>(now - m_lastFrameTime) / 1000;
    m_lastFrameTime = now;
    return seconds;
}

void UIVkMapWnd::DrawMobMarks() const
{
    const CWorldViewData& data = WorldViewData();
    for (int n = 0; n < data.GetMobIconCount(); ++n) {
        int picture = 0;
        const std::optional<WorldViewRect> rect = data.GetMobIcon(picture, n, true);
        if (!rect)
            continue;
        // GetMobIcon has filled in `picture`. Only the colour index is clamped, so picture 20
        // takes colour 15 while MarkPicture is still asked for 20.
        const Argb colour = data.Look().searchColours[static_cast<size_t>(std::clamp(picture, 0, 15))];
        const WorldViewRect box = Inset(*rect);
        DrawOver(box, nullptr, colour);
        DrawOver(box, TexMgr().GetTexture(data.MarkPicture(picture)), kOpaque);
    }
}

void UIVkMapWnd::DrawNaviRoute() const
{
    const CWorldViewData& data = WorldViewData();
    const CTexture* line = WorldViewTexture("wv_Airf2.bmp");
    std::optional<WorldViewRect> previous;
    std::optional<WorldViewRect> last;
    const WORLDVIEW_MAP_INFO* lastMap = nullptr;
    for (int i = 0; i < data.GetMobCount(); ++i) {
        // An entry without a map is skipped without breaking the chain: for A, nothing, C the line
        // runs from A straight to C.
        const WORLDVIEW_MAP_INFO* map = data.GetMobEntry(i, true);
        if (!map)
            continue;
        DrawOver(Inset(map->rect), nullptr, data.Look().routeColour);
        // Drawn after the fills of both maps it joins, so the line stays visible on top of them up
        // to their centres.
        if (previous) {
            const C2dVector from = CentreOf(*previous), to = CentreOf(map->rect);
            DrawScreenTextureRotated(from.x, from.y, to.x, to.y, kRouteLineWidth, line, kRouteLine);
        }
        previous = map->rect;
        last = Inset(map->rect);
        lastMap = map;
    }
    const CNavi_Map* target = NaviMgr().GetTargetMap();
    // The target's name carries no extension while map names do, hence the added ".rsw". The end
    // mark appears only when the last map drawn is the target itself, not where the route leaves
    // off earlier.
    if (!lastMap || !target || lastMap->name != target->NaviGetName() + ".rsw")
        return;
    const CTexture* end = WorldViewTexture("wv_End.bmp");
    const C2dVector centre = CentreOf(*last);
    // Subtracting the full size, not half, puts the picture's bottom right corner on the centre: a
    // 32 by 32 mark at (100, 80) covers 68 to 100 across and 48 to 80 down.
    DrawScreenTexture(static_cast<int>(centre.x) - end->Width(), static_cast<int>(centre.y) - end->Height(),
                      end->Width(), end->Height(), kEndMark, end);
}

void UIVkMapWnd::DrawSelectMark() const
{
    const WORLDVIEW_MAP_INFO& selection = WorldViewData().Selection();
    // A rectangle only has meaning on its own group's picture, so a selection made in another
    // group is not drawn on this one.
    if (selection.name.empty() || selection.group != WorldViewData().GetCurrentGroup())
        return;
    DrawOver(selection.rect, WorldViewTexture("wv_Select.bmp"), kMarkOverlay);
}

void UIVkMapWnd::DrawPartyFaces() const
{
    // Faces grow with the zoom, but more slowly than in proportion: a zoom of 1 gives 20 pixels, a
    // zoom of 2 gives 24.
    const int side = 4 * Zoom() + 16;
    for (const WORLDVIEW_MAP_INFO& entry : m_partyList) {
        if (entry.group != WorldViewData().GetCurrentGroup())
            continue;
        const C2dVector centre = CentreOf(entry.rect);
        DrawScreenTexture(static_cast<int>(centre.x) - side / 2, static_cast<int>(centre.y) - side / 2, side, side,
                          kMarkOverlay, WorldViewTexture(IsPlayersMap(entry) ? "wv_face1.bmp" : "wv_face.bmp"));
    }
}

void UIVkMapWnd::DrawDungeonMarks() const
{
    const WORLDVIEW_GROUP* group = CurrentGroup();
    if (!group)
        return;
    const WorldViewLook& look = WorldViewData().Look();
    const CTexture* position = WorldViewTexture("wv_dunPos.bmp");
    const CTexture* select = WorldViewTexture("wv_dunSelect.bmp");
    const Argb markColour(look.dungeonBackColour.A(), 0xFF, 0xFF, 0xFF);
    for (const auto& field : group->fields) {
        if (field->id >= kFirstDungeonKind)
            continue;
        const WorldViewRect& label = LabelRectOf(*field);
        // The hovered record is matched by rectangle, not by name, so it must carry exactly the
        // rectangle LabelRectOf returns for the entrance to light up.
        const bool selected = m_hoverMap && SameRect(m_hoverMap->rect, label);
        const Argb colour = selected ? kOpaque : markColour;
        // Without maps the label is the field's own rectangle, so there is no second place to join
        // with a line and one mark is enough.
        if (field->maps.empty()) {
            DrawOver(field->rect, select, colour);
            continue;
        }
        const C2dVector from = CentreOf(label);
        const C2dVector to = CentreOf(field->rect) + C2dVector{0, 1};
        const Rgb selectedLine = look.dungeonSelectRgb;
        // The line goes down before the two marks, which then cover its ends.
        DrawScreenTextureRotated(from.x, from.y, to.x, to.y, 1, nullptr,
                                 selected ? Argb(0xFF, selectedLine.R(), selectedLine.G(), selectedLine.B())
                                          : look.dungeonColour);
        DrawOver(field->rect, position, colour);
        DrawOver(label, select, colour);
    }
}

void UIVkMapWnd::DrawSelection() const
{
    if (m_hoverMap && m_infoBox) {
        DrawOver(m_hoverMap->rect, nullptr, WorldViewData().Look().selectBoxColour);
        // When the picture is just the default texture, neither it nor its dark box is drawn; the
        // highlight on the map remains.
        if (m_mapPicture && m_mapPicture != TexMgr().DefaultTexture()) {
            const Rect& box = *m_infoBox;
            DrawScreenBox(box.x, box.y, box.width, box.height, kInfoBoxBack);
            DrawScreenTexture(box.x, box.y, box.width, box.height, kOpaque, m_mapPicture);
        }
    }
    // Independent of the hovered map: the box behind the member list is drawn whenever there is
    // one, and its text comes with the surface.
    if (m_partyTooltip)
        DrawScreenBox(m_partyTooltip->x, m_partyTooltip->y, m_partyTooltip->width, m_partyTooltip->height, kListBack);
}

void UIVkMapWnd::DrawServiceNpc(Point feet)
{
    const std::string stem(kServiceNpc);
    if (!ResMgr().IsExist(stem + ".spr") || !ResMgr().IsExist(stem + ".act"))
        return;
    const CSprRes* sprite = ResMgr().Get<CSprRes>(stem + ".spr");
    const CActRes* act = ResMgr().Get<CActRes>(stem + ".act");
    if (!sprite || !act || act->GetActionCount() < 1 || act->GetAction(0).motions.empty())
        return;
    const int count = static_cast<int>(act->GetAction(0).motions.size());
    // Eight frames get 500 ms each, so 1700 ms into the period shows frame 3. Three frames get
    // 1333 ms, and the odd last millisecond would give frame 3, which the clamp below turns into
    // 2. The lower bound of 1 keeps the division valid for more than 4000 frames.
    const uint32_t perFrame = std::max<uint32_t>(kServiceNpcPeriod / static_cast<uint32_t>(count), 1);
    const int frame = std::min(static_cast<int>(Now() % kServiceNpcPeriod / perFrame), count - 1);
    const SPR_IMG* image = sprite->GetImage(act->GetMotion(0, frame).GetLayer(0));
    // The first frame's height decides the position for the whole animation, so frames of
    // different heights do not make the NPC jump.
    const SPR_IMG* first = sprite->GetImage(act->GetMotion(0, 0).GetLayer(0));
    if (!image || !first)
        return;
    const float scale = 0.2f * static_cast<float>(Zoom()) + 0.5f;
    const float width = static_cast<float>(image->DrawnWidth()) * scale;
    const float height = static_cast<float>(image->DrawnHeight()) * scale;
    // The room left over the NPC, with 23 pixels to spare. When it is negative the NPC is pushed
    // down by the shortage: feet at 50 and a scaled height of 60 give -33, so the bottom moves to
    // 83 and the top to 23.
    const float above = static_cast<float>(feet.y) - (static_cast<float>(first->DrawnHeight()) * scale + 23);
    const float bottom = static_cast<float>(feet.y) - std::min(above, 0.0f);
    const float left = static_cast<float>(feet.x) - width / 2;
    const float top = bottom - height;

    const SpriteTexture texture = Renderer().GetSpriteTexture(*image, sprite->Palette());
    constexpr float kNpcDepth = 0.8f;
    PRIM_QUAD quad = PRIM_QUAD::OfRect(left, top, left + width, bottom).SetTexture(texture.texture, texture.uv);
    for (ScreenVertex& vertex : quad.vertices)
        vertex.z = kNpcDepth;
    Renderer().AddPrimitive(quad, RenderFlags::kScreen);
    // Set only once the NPC is really queued. After an early return it stays as
    // ResetServiceNpcRect left it, so no hole is kept for an NPC that is not there.
    m_npcRect = Rect::FromEdges(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                                static_cast<int>(bottom));
}

// The frame and the name go on the surface, over the dark box on the screen. The surface keeps them until it is painted
// again, so each is laid there once.
void UIVkMapWnd::DrawStopLabelAt(const Rect& box, std::string_view text)
{
    // The screen needs this box again every frame, unlike the frame and name below.
    DrawScreenBox(box.x, box.y, box.width, box.height, kListBack);
    if (std::ranges::find(m_labelsOnSurface, box) != m_labelsOnSurface.end())
        return;
    // Labels are recognised by their box alone, not by their text. The list must be emptied
    // whenever the surface is cleared, or the names would not come back.
    m_labelsOnSurface.push_back(box);
    DrawRoundBox(box, kWhite);
    TextOutOutline({box.x + 2, box.y + 5}, text, {.colour = Bgr(0x00D2FF), .height = 12}, kBlack);
}
