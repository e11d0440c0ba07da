// The fixture for effects and primitives.
#include "support/WithEffects.h"

#include "actor/ActorRecords.h"
#include "actor/CPc.h"
#include "actor/EffectLink.h"
#include "base/Numeric.h"
#include "core/FrameTimer.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "graphics/CTexMgr.h"
#include "platform/ImageCodec.h"
#include "sample/kit/Canvas.h"

#include <fstream>

namespace {

// Puts effects and primitives on an owner actor, then steps, draws and measures them by hand.
// SetUp adds the owner, Play launches an effect on it, and Launch hangs a primitive on one blank
// effect that later calls share through m_blank. Tick moves m_clock on and runs the world once per
// step. Draw and DrawMapEffects empty the renderer's lists first, so what they return was queued
// by their own call. SaveContactSheet chains Play, Aim, Tick and Frames for each id and pastes the
// screen into one picture.
bool IsEffectObject(const CGameObject& object)
{
    return dynamic_cast<const CVorEffect*>(&object) || dynamic_cast<const CEffectPrim*>(&object);
}

// The ages must rise, since SaveContactSheet ticks by the difference between neighbours.
constexpr int kMoments[] = {6, 16, 36, 80}; // ticks
constexpr int kTile = 128;
constexpr int kIdsPerRow = 3;

// Averages each block of shrink by shrink screen pixels into one sheet pixel. Both loops start at
// 1, so the top row and left column of a tile keep the sheet's background and part the tiles.
void PasteShrunk(Image& sheet, Point at, const Image& frame, Point from, int shrink)
{
    const int count = shrink * shrink;
    for (int y = 1; y < kTile; ++y) {
        for (int x = 1; x < kTile; ++x) {
            int red = 0, green = 0, blue = 0;
            for (int i = 0; i < count; ++i) {
                // One index walks the block row by row: with shrink 3, i = 5 is the offset (2, 1).
                const Argb pixel = frame.At(from + Point{x * shrink + i % shrink, y * shrink + i / shrink});
                red += pixel.R();
                green += pixel.G();
                blue += pixel.B();
            }
            sheet.Set(at + Point{x, y}, {255, red / count, green / count, blue / count});
        }
    }
}

void PasteLabel(Image& sheet, Point at, int number)
{
    sample::Canvas canvas(36, 16, sample::ink::kBlack);
    canvas.Text(std::to_string(number), {18, 8}, {.ink = sample::ink::kWhite, .bold = true});
    const Image label = canvas.ToImage();
    for (int i = 0; i < label.Width() * label.Height(); ++i) {
        const Point pixel{i % label.Width(), i / label.Width()};
        sheet.Set(at + pixel, label.At(pixel));
    }
}

} // namespace

void WithEffects::SetUp()
{
    InWorld::SetUp();
    AddActor(kOwnerId);
    // Out of the picture, but within earshot.
    // The column of status icons stays on it for the whole map; the stories count only what their own effects leave.
    if (CGameActor* player = CurrentPlayerActor()) {
        player->m_visible = false;
        player->StopEffects(EffectId::StatusIcons);
    }
}

// The actor is put into the world first and then told by EnterStanding where it stands.
CGameActor& WithEffects::AddActor(uint32_t id, Point cells)
{
    const Point cell = sample::kYardStart + cells;
    ACTOR_ENTRY_INFO entry{{.id = static_cast<int>(id), .job = 1, .speed = 150, .hair = 1}, cell.x, cell.y};
    CGameActor& actor = World().AddActor(id, std::make_unique<CPc>());
    actor.SendMsg(nullptr, ActorMsg::EnterStanding, &entry, 0);
    return actor;
}

// Callable only while kOwnerId is in the world, since FindActor's result is dereferenced.
CGameActor& WithEffects::Owner()
{
    return *World().FindActor(kOwnerId);
}

Handle<CVorEffect> WithEffects::Play(EffectId id)
{
    return Owner().LaunchEffect(id);
}

CEffectPrim& WithEffects::Launch(int primId, int textureCount)
{
    // Made on first use, and again if the handle has come to read null.
    if (!m_blank) {
        m_blank = Play(EffectId::Blank1084);
        m_blank->m_lifeTime = std::numeric_limits<int>::max();
    }
    CEffectPrim& prim = m_blank->LaunchPrim(primId);
    prim.m_renderFlags = RenderFlags::kOwnBlend;
    prim.m_textures.assign(textureCount, TexMgr().DefaultTexture());
    prim.m_actFrameCount = textureCount;
    return prim;
}

PRIM_PART& WithEffects::StartPart(int primId, const PRIM_PART& part, int index)
{
    constexpr int kLongLife = 3000;
    // The last primitive goes first, so Draw and CountEffectObjects meet one started primitive at
    // a time.
    World().RemoveGameObject(m_started.Get());
    m_started = &Launch(primId, 3);
    m_started->m_lifetime = kLongLife;
    PRIM_PART& started = m_started->m_parts.at(index);
    started = part;
    // Set after the copy, which brings in whatever m_active `part` had.
    started.m_active = 1;
    return started;
}

void WithEffects::Tick(int count)
{
    for (int i = 0; i < count; ++i) {
        StartFrameTimer();
        // The clock has to move between the two timer calls, so that a tick has passed before the
        // world is processed.
        m_clock.Advance(kTickMs);
        GetElapsedFrameTicks();
        World().ProcessObjects();
    }
}

void WithEffects::PassWithoutTick()
{
    SetFrameSkip(true);
    // Unlike in Tick, the clock is not advanced between these two calls.
    StartFrameTimer();
    GetElapsedFrameTicks();
    World().ProcessObjects();
}

void WithEffects::StepMapEffects(int count)
{
    for (int i = 0; i < count; ++i) {
        // Within a step the world's objects run before the manager's effects.
        Tick();
        EffectMgr().Process();
    }
}

std::vector<QueuedPrimitive> WithEffects::DrawMapEffects()
{
    Renderer().ClearRenderLists();
    EffectMgr().Render();
    // Copied before DrawScene, so the result does not depend on what the scene does with its
    // lists.
    std::vector<QueuedPrimitive> drawn = Renderer().QueuedPrimitives();
    Renderer().DrawScene();
    return drawn;
}

std::vector<QueuedPrimitive> WithEffects::Draw()
{
    Renderer().ClearRenderLists();
    for (CGameObject& object : World().Objects()) {
        if (IsEffectObject(object))
            object.Render(View().ViewMatrix());
    }
    std::vector<QueuedPrimitive> drawn = Renderer().QueuedPrimitives();
    // Emptied again, so that nothing queued here is left for a later scene.
    Renderer().ClearRenderLists();
    return drawn;
}

int WithEffects::CountEffectObjects()
{
    int count = 0;
    for (const CGameObject& object : World().Objects())
        count += IsEffectObject(object);
    return count;
}

bool WithEffects::HasCorners(const QueuedPrimitive& drawn, const Quad& corners)
{
    // The first two vertices are swapped against the perimeter: corner 0 is vertex 1 and corner 1
    // is vertex 0.
    constexpr int kVertexOfCorner[] = {1, 0, 2, 3};
    constexpr float kTolerance = 0.1f; // pixels
    for (int i = 0; i < CountOf(corners); ++i) {
        const ScreenVertex wanted = Renderer().ProjectVertex(Owner().m_pos + corners[i], View().ViewMatrix());
        const ScreenVertex* vertex = ElementAt(drawn.vertices, kVertexOfCorner[i]);
        // A primitive with too few vertices does not match. Depth is not compared.
        if (!vertex || std::abs(vertex->x - wanted.x) > kTolerance || std::abs(vertex->y - wanted.y) > kTolerance)
            return false;
    }
    return true;
}

void WithEffects::Aim(CVorEffect* effect)
{
    const CGameActor* target = World().FindActor(kTargetId);
    if (!target)
        target = &AddActor(kTargetId, {3, 1});
    SendToEffect(effect, EffectMsg::SetTarget, &target->m_pos, kNoArg, kTargetId);
    SendToEffect(effect, EffectMsg::SetLevel, 3);
}

void WithEffects::SaveContactSheet(const std::vector<EffectId>& ids, const std::string& diskPath, bool wide)
{
    constexpr int kStripWidth = kTile * CountOf(kMoments);
    // Rows are rounded up: 7 ids make (7 + 2) / 3 = 3 rows.
    Image sheet({kStripWidth * kIdsPerRow, kTile * ((CountOf(ids) + kIdsPerRow - 1) / kIdsPerRow)}, Argb(0xFF000000));
    // The close view leaves more room above the owner, where most effects rise; the wide one centres it.
    const int shrink = wide ? 6 : 3;
    const int ownerFromTop = wide ? kTile * shrink / 2 : kTile * shrink * 2 / 3;
    // The close view takes 384 pixels a side with the owner 256 from the top, the wide one 768
    // with the owner at 384.
    const Point corner = ScreenPointOf(sample::kYardStart) - Point{kTile * shrink / 2, ownerFromTop};

    for (int index = 0; index < CountOf(ids); ++index) {
        const Point strip{index % kIdsPerRow * kStripWidth, index / kIdsPerRow * kTile};
        Aim(Play(ids[index]).Get());
        for (int moment = 0, age = 0; moment < CountOf(kMoments); age = kMoments[moment++]) {
            // One tick less than the gap leaves the last one to Frames: 5, 9, 19 and 43 ticks,
            // with Frames after each.
            Tick(kMoments[moment] - age - 1);
            Frames();
            PasteShrunk(sheet, strip + Point{moment * kTile, 0}, Pixels(), corner, shrink);
        }
        // Pasted after the tiles, which would otherwise cover it.
        PasteLabel(sheet, strip, Raw(ids[index]));

        // A fresh owner, without the tints and the effects of the last.
        World().RemoveActor(kOwnerId);
        Tick(2);
        AddActor(kOwnerId);
    }
    std::ofstream(diskPath, std::ios::binary) << AsText(EncodeImage(sheet, ImageFormat::Png));
}
