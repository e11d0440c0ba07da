// Timing, placing, lighting and queuing of skinned models.
#include "actor/SkinnedFigure.h"

#include "actor/CRenderObject.h"
#include "base/Clock.h"
#include "base/Numeric.h"
#include "core/ResMgr.h"
#include "graphics/CRenderer.h"
#include "world/CWeather.h"

#include <algorithm>

namespace {

// Runs the animation clock of a skinned model and turns its posed vertices into lit triangles on
// the screen. Advance moves the clock and builds the pose inside the figure's instance; Draw reads
// a pose from that instance or another one, lights and projects each vertex, and queues one
// primitive for each textured mesh. FinishDrawing then reports the anchor and screen box to the
// owner. The placement and the light travel in a FigureLook, and the vertex buffers are scratch
// room whose contents last until the next use.
constexpr int kEmblemMesh = 1;

struct ActionAnimation {
    int action;
    ModelAnimation animation;
};

constexpr ActionAnimation kActionAnimations[] = {
    {kPcWalk, kAnimationWalk},   {kPcSit, kAnimationSit},       {kPcPickUp, kAnimationPickUp},
    {kPcReady, kAnimationReady}, {kPcThrow, kAnimationThrow},   {kPcFlinch, kAnimationFlinch},
    {kPcDead, kAnimationDie},    {kPcAttack, kAnimationAttack}, {kPcSecondAttack, kAnimationAttack},
};

// Shared by all figures, since the renderer copies what it is given.
std::vector<SkinnedVertex> g_posed;
std::vector<ScreenVertex> g_projected;
std::vector<ScreenVertex> g_triangles;

// Half lit even from behind.
Argb ShadeOf(const C3dVector& normal, const C3dVector& light, const FigureLook& look)
{
    constexpr float kWhite = 255;
    const float cosine = std::clamp(Dot(normal, light), 0.0f, 1.0f);
    // With the default look a normal facing the light gives 128 + 127.5 = 255.5, capped to 255,
    // and one facing away gives 127.
    const int grey = ToInt(std::min(look.diffuse * cosine + look.ambient, kWhite));
    return {look.alpha, grey, grey, grey};
}

} // namespace

ModelAnimation AnimationOfAction(int action, bool canSit)
{
    const ActionAnimation* row = FindRow(kActionAnimations, &ActionAnimation::action, action);
    // The whole `&&` expression is the condition, so an action without a row and a sit that is not
    // allowed both end in standing.
    return row && (canSit || action != kPcSit) ? row->animation : kAnimationStand;
}

float TurnFacingTowards(float facing, float heading, int step, int slack)
{
    if (facing >= 360)
        facing = static_cast<float>(ToInt(facing) % 360); // whole degrees, as the step and the slack are
    else if (facing < 0)
        facing += 360;
    // How far the facing is past its target, wrapped: facing 100 with heading 30 has the target
    // 150, so -50 becomes 310 and the figure turns up by a step. Facing 170 gives 20 and turns
    // down, unless the slack is 20 or more.
    const int excess = Wrap(ToInt(facing - static_cast<float>(180 - ToInt(heading))), 360);
    return excess <= slack ? facing : facing + static_cast<float>(excess < 180 ? -step : step);
}

C3dMatrix PlaceModel(std::string_view name, const C3dVector& position, float facing, float scale)
{
    constexpr C3dVector kOffCentre{-2, 0, -2};
    C3dMatrix placement;
    placement.MakeScale(scale, scale, scale);
    // A half turn about x takes +y to -y, and a quarter turn takes +z there, so both kinds of
    // model end up standing the same way. The translation comes last, so the offset is neither
    // scaled nor turned.
    placement.AppendXRotation(name.find("90") != name.npos ? kPi / 2 : kPi);
    placement.AppendYRotation(ToRadians(facing + 180));
    return placement.AppendTranslate(position + kOffCentre);
}

C3dVector SunlightOnModels(const C3dMatrix& view)
{
    // The weather's direction is taken as relative to the camera; the inverse view carries it into
    // the world.
    return C3dMatrix().MakeInverse(view).Rotate(Weather().GetLightDirection()).Normalized();
}

SkinnedFigure::SkinnedFigure(std::string_view modelName)
    : m_model(ResMgr().Get<C3dGrannyModelRes>(modelName)), m_lastAdvance(Now())
{
    if (m_model)
        m_instance = m_model->Instantiate();
    Play(kAnimationStand, false);
}

// The clock starts again, but not the time since the last step: that counts towards the new animation too.
void SkinnedFigure::Play(ModelAnimation animation, bool once)
{
    // Recorded even without a model, since Advance looks at it to end an attack.
    m_animation = animation;
    m_clock = 0;
    if (!m_model)
        return;
    m_model->FreeControl(m_instance);
    m_model->PlayAnimation(animation, m_instance, once ? 1 : 0);
}

void SkinnedFigure::Advance(float speed)
{
    // Swapping the time stamp while reading it makes each call count from the previous one. At
    // speed 2, 50 ms move the clock by 0.1 seconds.
    m_clock += speed * ElapsedSince(std::exchange(m_lastAdvance, Now())) / 1000;
    if (m_model)
        m_model->BuildWorldPose(m_clock, m_instance);
    // Tested after the pose is built, so the attack's last pose is still drawn and standing shows
    // from the next call on.
    if (m_animation == kAnimationAttack && m_instance.DurationLeft() <= 0)
        Play(kAnimationStand, false);
}

void SkinnedFigure::Draw(const C3dMatrix& view, const FigureLook& look, const ModelInstance& pose,
                         std::vector<C3dVector>* points) const
{
    // The depth of the model's origin decides for the whole figure; single vertices are not
    // tested.
    if (!m_model || view.DepthOf(look.placement.translation) < kNearPlane)
        return;
    const C3dMatrix toView = look.placement * view;
    // Taking the light into the model's space once spares turning every normal into the world.
    // Normalizing removes the scale that the inverse placement brings in.
    const C3dVector light = C3dMatrix().MakeInverse(look.placement).Rotate(look.light).Normalized();
    for (int index = 0; index < m_model->GetMeshCount(); ++index) {
        const ModelMeshData mesh = m_model->GetMeshData(index, pose, g_posed);
        // Such a mesh adds nothing to `points` either, and an emblem does not stand in for a
        // missing texture.
        if (mesh.vertices.empty() || !mesh.texture)
            continue;
        g_projected.clear();
        for (const SkinnedVertex& vertex : mesh.vertices) {
            const Argb colour = ShadeOf(vertex.normal, light, look);
            g_projected.push_back(Renderer().ProjectVertex(vertex.position, toView, colour, vertex.u, vertex.v));
            if (points)
                points->push_back(vertex.position);
        }
        g_triangles.clear();
        // Corners index the projected vertices, so g_projected must hold one entry for each mesh
        // vertex, in the same order.
        for (const uint32_t corner : mesh.indices)
            g_triangles.push_back(g_projected[corner]);

        const CTexture* texture = look.emblem && index == kEmblemMesh ? look.emblem : mesh.texture;
        Renderer().AddPrimitive(RENDER_PRIM{.vertices = g_triangles, .texture = texture},
                                look.alpha < 255 ? RenderFlags::kAlpha : RenderFlags::kOpaque);
    }
}

void SkinnedFigure::FinishDrawing(CRenderObject& owner, const C3dMatrix& view, const C3dMatrix& placement) const
{
    const SpriteAnchor anchor = owner.ProjectAnchor(view);
    const C3dVector eye = C3dMatrix().MakeInverse(view).translation;
    // Without a model or a box the rectangle is empty, and the owner then gets a screen position
    // but no pick box.
    const Rect box = m_model ? m_model->GetScreenBox(view, placement, eye).value_or(Rect{}) : Rect{};
    const auto edge = [](int pixel) { return static_cast<float>(pixel); };
    owner.FinishDrawing(anchor, {edge(box.x), edge(box.y), edge(box.Right()), edge(box.Bottom()), anchor.depth},
                        !box.IsEmpty());
}

std::optional<C3dVector> SkinnedFigure::FirstPointOf(int mesh) const
{
    // The position is returned by value because the shared buffer is overwritten by the next mesh
    // that is posed.
    const ModelMeshData data = m_model ? m_model->GetMeshData(mesh, m_instance, g_posed) : ModelMeshData{};
    return data.vertices.empty() ? std::nullopt : std::optional(data.vertices.front().position);
}
