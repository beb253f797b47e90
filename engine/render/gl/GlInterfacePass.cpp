/*
 * Turns images, text labels and particles into blended quads and fans gathered in one batch.
 * DrawWorld paints what stands in the scene through a camera's view, and DrawScreen paints the
 * screen canvases over the window in pixels. Both set the GL state, begin the batch with their
 * projection, paint and then flush, and the flush has to come before the state is changed back.
 * Canvases are walked by PaintTree, which passes the view down; a null view means the screen.
 * Nothing here writes depth, so what is painted later covers what came before.
 */
#include "engine/render/gl/GlInterfacePass.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRaycaster.h"

namespace Engine {

namespace {

// Where a radial fill turns about, the direction it starts in and how far it turns in all.
struct Sweep {
    glm::vec2 centre;
    float start;  // radians, counter-clockwise from +x
    // Negative when the fill turns clockwise.
    float total;
};

Sweep RadialSweep(const Image& image, const Rect& r) {
    // Wraps any origin into 0..3, negative ones too: 5 becomes 1 and -1 becomes 3.
    const int origin = ((image.m_FillOrigin % 4) + 4) % 4;
    const float quarter = glm::half_pi<float>();
    const float turn = image.m_FillClockwise ? -1.0f : 1.0f;
    switch (image.m_FillMethod) {
    case Image::FillMethod::Radial90: {
        // Corners: bottom-left, top-left, top-right, bottom-right; the fill starts along the
        // edge a clockwise turn meets first.
        const glm::vec2 corners[] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
        // The direction from the corner into the rectangle, with the sweep reaching 45 degrees to
        // either side. For the bottom-left corner it is 45 degrees, so a clockwise fill starts at
        // 90, up the left edge, and ends at 0, along the bottom.
        const float inward = quarter * 0.5f - quarter * static_cast<float>(origin);
        return {corners[origin], inward - turn * quarter * 0.5f, turn * quarter};
    }
    case Image::FillMethod::Radial180: {
        // Edges: bottom, left, top, right; the centre of that edge.
        const glm::vec2 c = r.Center();
        const glm::vec2 edges[] = {{c.x, r.min.y}, {r.min.x, c.y}, {c.x, r.max.y}, {r.max.x, c.y}};
        // Points from the edge straight into the rectangle, with a quarter turn to either side.
        // From the bottom edge that is 90 degrees, so a clockwise fill runs from 180 to 0.
        const float inward = quarter - quarter * static_cast<float>(origin);
        return {edges[origin], inward - turn * quarter, turn * 2.0f * quarter};
    }
    default: {
        // Starts pointing at the bottom, right, top or left edge.
        const float starts[] = {-quarter, 0.0f, quarter, 2.0f * quarter};
        return {r.Center(), starts[origin], turn * 4.0f * quarter};
    }
    }
}

// Where a ray from inside (or on the edge of) the rectangle leaves it.
glm::vec2 ExitPoint(const Rect& r, glm::vec2 from, float angle) {
    const glm::vec2 d(glm::cos(angle), glm::sin(angle));
    // Keeps the nearest of the sides the ray heads for. In a 100 x 50 rectangle, a ray from the
    // centre at 45 degrees would reach the right side after 70.7 and the top after 35.4, so it
    // leaves through the top at 25 to the right of the centre.
    float t = 1e30f;
    // The tolerance skips sides the ray runs along. A start on the left edge pointing up may have
    // a tiny negative x from rounding, and without the tolerance it would stop at once.
    if (d.x > 1e-6f) t = std::min(t, (r.max.x - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.min.x - from.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.max.y - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.min.y - from.y) / d.y);
    return from + d * std::max(t, 0.0f);
}

// The lower bound on the size avoids dividing by zero in a rectangle without width or height.
glm::vec2 UvIn(const Rect& r, glm::vec2 p) { return (p - r.min) / glm::max(r.Size(), glm::vec2(1e-6f)); }

}  // namespace

GlInterfacePass::GlInterfacePass(GlTextureCache& textures, std::filesystem::path contentRoot)
    : m_textures(textures), m_text(std::move(contentRoot)) {}

void GlInterfacePass::PaintImage(const Image& image) {
    const RectTransform* rect = image.Rect();
    if (!rect) return;
    const Rect full = rect->LocalRect();
    const glm::mat4 toWorld = image.GetTransform().LocalToWorld();
    // Takes a point of the image's own plane, at z = 0, into world space.
    const auto at = [&](glm::vec2 p) { return glm::vec3(toWorld * glm::vec4(p, 0.0f, 1.0f)); };
    const GlTexture& texture = m_textures.Get(image.m_Sprite);
    // Without a sprite an image is its colour: no texture to sample.
    const GlQuadBatch::Fill paint = &texture == &m_textures.White() ? GlQuadBatch::Fill::Flat : GlQuadBatch::Fill::Picture;
    const Color color = image.DrawColor();

    Rect shown = full;
    if (image.m_Type == Image::Type::Filled) {
        const float fill = image.FillAmount();
        if (fill <= 0.0f) return;
        const bool fromFar = image.m_FillOrigin == 1;  // right for horizontal, top for vertical
        switch (image.m_FillMethod) {
        // Only one side of the rectangle moves. At a fill of 0.25, an image from x = -100 to 100
        // ends at -50, or starts at 50 when filled from the far side.
        case Image::FillMethod::Horizontal:
            (fromFar ? shown.min.x : shown.max.x) = fromFar ? full.max.x - full.Size().x * fill : full.min.x + full.Size().x * fill;
            break;
        case Image::FillMethod::Vertical:
            (fromFar ? shown.min.y : shown.max.y) = fromFar ? full.max.y - full.Size().y * fill : full.min.y + full.Size().y * fill;
            break;
        default: {
            const Sweep sweep = RadialSweep(image, full);
            constexpr int kSteps = 48;
            // A fan around the sweep's centre with 49 points on the outline. The steps divide the
            // filled part, not the whole sweep: a clockwise full-circle fill of 0.25 from the top
            // goes from 90 degrees to 0 in 48 steps.
            std::vector<glm::vec3> points{at(sweep.centre)};
            std::vector<glm::vec2> uvs{UvIn(full, sweep.centre)};
            for (int i = 0; i <= kSteps; ++i) {
                const float angle = sweep.start + sweep.total * fill * static_cast<float>(i) / kSteps;
                const glm::vec2 p = ExitPoint(full, sweep.centre, angle);
                points.push_back(at(p));
                uvs.push_back(UvIn(full, p));
            }
            m_batch.Fan(points, uvs, color, paint, texture);
            return;
        }
        }
    }
    // Measured in the full rectangle, so a partly filled image is cropped rather than squeezed.
    const glm::vec2 uvMin = UvIn(full, shown.min), uvMax = UvIn(full, shown.max);
    m_batch.Quad({at(shown.min), at({shown.max.x, shown.min.y}), at(shown.max), at({shown.min.x, shown.max.y})},
                 {uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax, glm::vec2(uvMin.x, uvMax.y)}, color,
                 paint, texture);
}

void GlInterfacePass::PaintParticles(const ParticleEmitter& emitter, const GlView* camera) {
    // In a canvas the particles lie in its plane, sized in its units; in the world they face the camera.
    const glm::vec3 scale = emitter.GetTransform().LossyScale();
    // Without a camera the x scale serves both axes, which keeps particles square. A size of 8 at
    // scale 2 gives a quad 16 wide.
    const glm::vec3 right = camera ? camera->cameraRight : glm::vec3(scale.x, 0, 0);
    const glm::vec3 up = camera ? camera->cameraUp : glm::vec3(0, scale.x, 0);
    for (const Particle& particle : emitter.Particles()) {
        const glm::vec3 centre = emitter.WorldPosition(particle);
        const glm::vec3 r = right * particle.size * 0.5f, u = up * particle.size * 0.5f;
        m_batch.Quad({centre - r - u, centre + r - u, centre + r + u, centre - r + u}, {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}},
                     particle.color, GlQuadBatch::Fill::Dot, m_textures.White());
    }
}

void GlInterfacePass::PaintTree(SceneObject& object, const GlView* camera) {
    // An inactive object hides its whole subtree, whereas a disabled component below hides only
    // itself.
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            PaintImage(*image);
        } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
            if (const RectTransform* rect = label->Rect())
                m_text.Paint(m_batch, *label, rect->LocalRect(), label->GetTransform().LocalToWorld());
        } else if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
            PaintParticles(*emitter, camera);
        }
    }
    // Children come after their parent's components and so are painted over them.
    for (Transform* child : object.GetTransform().Children()) PaintTree(child->Owner(), camera);
}

void GlInterfacePass::DrawWorld(World& world, const GlView& view) {
    glEnable(GL_DEPTH_TEST);
    // Solid things already in the depth buffer still hide the interface, but its transparent
    // pixels must not hide what is painted behind them later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_batch.Begin(view.viewProjection);
    // Root canvases only, as PaintTree reaches nested ones through their parents. The layer is
    // tested on the canvas's object and holds for everything under it.
    for (Canvas* canvas : world.FindAll<Canvas>())
        if (canvas->Enabled() && !canvas->IsScreenSpace() && canvas->IsRoot() && view.Draws(canvas->GetSceneObject().Layer()))
            PaintTree(canvas->GetSceneObject(), &view);
    // Labels under a canvas were painted with its tree, so they are skipped here, as are such
    // emitters below.
    for (TextLabel* label : world.FindAll<TextLabel>()) {
        if (!label->Enabled() || !view.Draws(label->GetSceneObject().Layer()) ||
            label->GetSceneObject().GetComponentInParent<Canvas>())
            continue;
        // The points are scaled in the label's own space, so the object's scale still applies on
        // top.
        const glm::mat4 toWorld =
            glm::scale(label->GetTransform().LocalToWorld(), glm::vec3(kWorldUnitsPerPoint));
        m_text.Paint(m_batch, *label, Rect{}, toWorld);
    }
    for (ParticleEmitter* emitter : world.FindAll<ParticleEmitter>())
        if (emitter->Enabled() && view.Draws(emitter->GetSceneObject().Layer()) &&
            !emitter->GetSceneObject().GetComponentInParent<Canvas>())
            PaintParticles(*emitter, &view);
    m_batch.Flush();
    // Depth clears obey this mask too, so leaving it off would keep old depths in the next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlInterfacePass::DrawScreen(World& world, glm::ivec2 screenSize) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel, with the origin at the bottom left and y upwards. The wide depth
    // range keeps elements that are tilted or moved along z from being clipped.
    m_batch.Begin(glm::ortho(0.0f, static_cast<float>(screenSize.x), 0.0f, static_cast<float>(screenSize.y), -10000.0f, 10000.0f));
    std::vector<Canvas*> canvases = UiRaycaster::CanvasesTopFirst(world);
    // Walked backwards, from the bottom canvas to the top one, because with the depth test off
    // only the order decides what covers what.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) PaintTree((*it)->GetSceneObject(), nullptr);
    m_batch.Flush();
    glDisable(GL_BLEND);
}

}  // namespace Engine
