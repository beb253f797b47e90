#include "engine/render/gl/GlSurfacePass.h"

#include <algorithm>
#include <limits>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/spline/SplineExtrusion.h"

namespace Engine {

namespace {

constexpr int kLastOpaqueQueue = 2500;

const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
uniform vec4 uColor;
uniform vec4 uColor2;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
#if KIND == 2 || KIND == 3
flat out vec4 vColor2;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureST.xy + uTextureST.zw;
    vColor = uColor;
#if KIND == 2 || KIND == 3
    vColor2 = uColor2;
#endif
    gl_Position = uViewProjection * world;
}
)";

// A soft, bright look: half-Lambert light eased into two broad bands, so shapes read at a
// glance; the lit side shows the light's colour, the far side no darker than halfway to the
// ambient, so no side goes dark and bright colours do not wash out.
const char* kSurfaceFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
#if KIND == 2 || KIND == 3
flat in vec4 vColor2;  // the second ground colour; for fog, its density in x
#endif
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFogParameters;
out vec4 fragColor;

float FogVisibility(float distance) {
#if FOG == 1
    return clamp((uFogParameters.y - distance) / max(uFogParameters.y - uFogParameters.x, 1e-4), 0.0, 1.0);
#elif FOG == 2
    return exp(-uFogParameters.z * distance);
#elif FOG == 3
    float d = uFogParameters.z * distance;
    return exp(-d * d);
#else
    return 1.0;
#endif
}

void main() {
    vec4 base = vColor;
#if KIND == 2
    base = mod(floor(vUv.x) + floor(vUv.y), 2.0) < 0.5 ? vColor : vColor2;
#endif
#if TEXTURED
    base *= texture(uTexture, vUv);
#endif
    float distance = length(vWorldPosition - uCameraPosition);
#if KIND == 3
    fragColor = vec4(base.rgb, base.a * (1.0 - exp(-vColor2.x * distance)));
#else
    vec3 color = base.rgb;
#if KIND != 1
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float wrap = dot(normal, -uLightDirection) * 0.5 + 0.5;
    float light = mix(0.45, 1.0, smoothstep(0.25, 0.75, wrap));
    color *= mix(uAmbient, uLightColor, light);
#endif
    fragColor = vec4(mix(uFogColor, color, FogVisibility(distance)), base.a);
#endif
}
)";

// The software renderer shades every pixel with the whole program, branches and all: each
// shader kind, fog mode and untextured surface gets a program of its own with only its steps.
std::string SurfaceSource(const char* body, GlShaderKind kind, int fogMode, bool textured) {
    return "#version 330 core\n#define KIND " + std::to_string(static_cast<int>(kind)) + "\n#define FOG " +
           std::to_string(fogMode) + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n" + body;
}

glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

constexpr int kCoarseSegments = 12;
// Below this radius on screen a 12-sided outline is within half a pixel of a circle.
constexpr float kCoarseBelowPixels = 16.0f;
// And a 6-sided one below this: a far bullet's streak is a few pixels thick.
constexpr int kFewSegments = 6;
constexpr float kFewBelowPixels = 4.0f;

// The six planes bounding what a camera sees, pointing inwards, and its scale from world units
// at a distance to pixels.
class ViewBounds {
public:
    explicit ViewBounds(const GlView& view) {
        const glm::mat4 m = glm::transpose(view.viewProjection);
        const glm::vec4 planes[] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (int i = 0; i < 6; ++i) m_planes[i] = planes[i] / glm::length(glm::vec3(planes[i]));
        m_perspective = view.projection[2][3] != 0.0f;
        m_pixelsPerUnit = view.projection[1][1] * static_cast<float>(view.size.y) * 0.5f;
    }

    bool Sees(glm::vec3 centre, float radius) const {
        for (const glm::vec4& plane : m_planes)
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
        return true;
    }

    float PixelRadius(float radius, float distance) const {
        return radius * m_pixelsPerUnit / (m_perspective ? std::max(distance, 1e-4f) : 1.0f);
    }

private:
    glm::vec4 m_planes[6];
    bool m_perspective = true;
    float m_pixelsPerUnit = 1.0f;
};

Color ColorOr(const MaterialProperties& shown, const char* name, Color fallback) {
    return shown.HasColor(name) ? shown.GetColor(name) : fallback;
}

}  // namespace

GlSurfacePass::GlSurfacePass(GlTextureCache& textures) : m_textures(textures) {
    for (MeshKind kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder, MeshKind::Plane})
        m_primitives[kind] = std::make_unique<GlMesh>(PrimitiveMesh::Build(kind));
    // Round shapes a few pixels across (bullets, far trees) show the same with a twentieth of
    // the triangles, which the software renderer sets up one by one.
    m_coarse[MeshKind::Sphere] = std::make_unique<GlMesh>(PrimitiveMesh::Sphere(kCoarseSegments, kCoarseSegments / 2));
    m_coarse[MeshKind::Capsule] = std::make_unique<GlMesh>(PrimitiveMesh::Capsule(kCoarseSegments, kCoarseSegments / 4));
    m_coarse[MeshKind::Cylinder] = std::make_unique<GlMesh>(PrimitiveMesh::Cylinder(kCoarseSegments));
    m_few[MeshKind::Sphere] = std::make_unique<GlMesh>(PrimitiveMesh::Sphere(kFewSegments, kFewSegments / 2));
}

const GlSurfacePass::Extruded& GlSurfacePass::ExtrudedOf(SplineExtrusion& extrusion) {
    Extruded& entry = m_extruded[&extrusion];
    const std::uint64_t revision = extrusion.MeshRevision();
    // A new extrusion may live where a destroyed one did: the handle tells them apart.
    if (entry.owner.Get() != &extrusion || entry.revision != revision || !entry.mesh) {
        const ExtrudedMesh& mesh = extrusion.Mesh();
        if (!entry.mesh) entry.mesh = std::make_unique<GlMesh>();
        entry.mesh->Upload(mesh.positions, mesh.normals, mesh.uvs, mesh.indices);
        entry.owner = extrusion;
        entry.revision = revision;
        glm::vec3 low(0.0f), high(0.0f);
        if (!mesh.positions.empty()) low = high = mesh.positions.front();
        for (const glm::vec3& p : mesh.positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        entry.centre = (low + high) * 0.5f;
        entry.radius = glm::length(high - low) * 0.5f;
    }
    return entry;
}

const GlMesh* GlSurfacePass::PrimitiveFor(Renderer& renderer, float pixelRadius) {
    if (pixelRadius < kFewBelowPixels)
        if (auto it = m_few.find(renderer.m_Mesh); it != m_few.end()) return it->second.get();
    if (pixelRadius < kCoarseBelowPixels)
        if (auto it = m_coarse.find(renderer.m_Mesh); it != m_coarse.end()) return it->second.get();
    if (auto it = m_primitives.find(renderer.m_Mesh); it != m_primitives.end()) return it->second.get();
    if (renderer.m_Mesh == MeshKind::Named && m_reported.insert("mesh:" + renderer.m_MeshName).second)
        Log::Get().Warning("renderer on '" + renderer.GetSceneObject().Name() + "': mesh file '" + renderer.m_MeshName +
                           "' cannot be drawn (only the built-in primitives and spline extrusions are)");
    return nullptr;
}

GlShaderKind GlSurfacePass::KindOf(const Material& material) {
    if (auto kind = ShaderKindFromName(material.m_Shader)) return *kind;
    if (m_reported.insert("shader:" + material.m_Shader).second)
        Log::Get().Warning("material '" + material.Name() + "': unknown shader '" + material.m_Shader +
                           "', drawn as \"Lit\" (known: Lit, Unlit, Ground, VerticalFog, Skybox)");
    return GlShaderKind::Lit;
}

void GlSurfacePass::Collect(World& world, const GlView& view) {
    m_items.clear();
    std::erase_if(m_extruded, [](const auto& entry) { return !entry.second.owner; });
    const ViewBounds bounds(view);
    for (Renderer* renderer : world.FindAll<Renderer>()) {
        if (!renderer->Enabled() || !view.Draws(renderer->GetSceneObject().Layer())) continue;
        const glm::mat4 model = renderer->GetTransform().LocalToWorld();
        const float distance = glm::length(glm::vec3(model[3]) - view.cameraPosition);
        const glm::vec3 axes(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2])));
        const float longest = std::max({axes.x, axes.y, axes.z});
        const float middle = axes.x + axes.y + axes.z - longest - std::min({axes.x, axes.y, axes.z});
        glm::vec3 centre(model[3]);
        float radius = BoundingRadius(renderer->m_Mesh) * longest;
        const GlMesh* mesh = nullptr;
        auto* extrusion = renderer->GetSceneObject().GetComponent<SplineExtrusion>();
        if (extrusion && extrusion->Enabled()) {
            const Extruded& extruded = ExtrudedOf(*extrusion);
            centre = glm::vec3(model * glm::vec4(extruded.centre, 1.0f));
            radius = extruded.radius * longest;
            if (!bounds.Sees(centre, radius)) continue;
            mesh = extruded.mesh.get();
        } else {
            // A primitive wholly outside the view is not sent at all (one under a switched-off
            // extrusion has no such bound).
            if (!extrusion && radius > 0.0f && !bounds.Sees(centre, radius)) continue;
            // How round a shape looks depends on its girth, not its length: a bullet's tracer stretched
            // ten times along its flight is a few pixels thick and needs no more facets than a dot.
            // Every triangle sent waits in the software driver's tile lists until the frame is drawn,
            // so a few hundred finely cut streaks cost tens of megabytes there.
            const float girth = BoundingRadius(renderer->m_Mesh) * middle;
            mesh = PrimitiveFor(*renderer,
                                extrusion ? std::numeric_limits<float>::infinity() : bounds.PixelRadius(girth, distance));
        }
        if (!mesh) continue;
        const float farSide = glm::length(centre - view.cameraPosition) + radius;
        const auto& slots = renderer->SharedMaterials();
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            const Material* material = slots[slot].Get();
            if (!material) continue;
            const GlShaderKind kind = KindOf(*material);
            if (kind == GlShaderKind::Skybox) continue;
            m_items.push_back({renderer, slot, material, mesh, model, kind, material->m_RenderQueue, distance, farSide});
        }
    }
    const auto seeThrough = [](const Item& item) {
        return item.queue > kLastOpaqueQueue || item.kind == GlShaderKind::VerticalFog;
    };
    std::stable_sort(m_items.begin(), m_items.end(), [&](const Item& a, const Item& b) {
        if (seeThrough(a) != seeThrough(b)) return seeThrough(b);
        if (a.queue != b.queue) return a.queue < b.queue;
        // See-through back to front to blend right; opaque front to back, so that the depth test
        // spares the shading of what nearer surfaces hide.
        return seeThrough(a) ? a.distance > b.distance : a.farSide < b.farSide;
    });
}

GlProgram& GlSurfacePass::ProgramFor(GlShaderKind kind, int fogMode, bool textured) {
    std::unique_ptr<GlProgram>& program = m_programs[{kind, fogMode, textured}];
    if (!program) {
        const std::string vertex = SurfaceSource(kSurfaceVertex, kind, fogMode, textured);
        const std::string fragment = SurfaceSource(kSurfaceFragment, kind, fogMode, textured);
        program = std::make_unique<GlProgram>("surface", vertex.c_str(), fragment.c_str());
    }
    return *program;
}

void GlSurfacePass::UseSurfaceState() {
    m_current = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Our triangles face where cross(b - a, c - a) points, and +Z goes into the screen: a
    // triangle facing the camera runs clockwise on screen.
    glFrontFace(GL_CW);
}

void GlSurfacePass::Use(GlProgram& program, const GlView& view) {
    if (&program == m_current) return;
    m_current = &program;
    program.Use();
    // Uniforms stay with their program: the view's are set once per program and view.
    if (m_viewSetIn[&program] == m_viewRevision) return;
    m_viewSetIn[&program] = m_viewRevision;
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uLightDirection", view.lightDirection);
    program.Set("uLightColor", view.lightColor);
    program.Set("uAmbient", view.ambient);
    program.Set("uCameraPosition", view.cameraPosition);
    program.Set("uFogColor", view.fogColor);
    program.Set("uFogParameters", view.fogParameters);
    program.Set("uTexture", 0);
}

// Programs are built and textures read while the frame holds nothing yet: the driver's compiler
// needs several megabytes while it works, and in the middle of a frame that would come on top of
// what the driver keeps of the frame's draws until it is drawn (a level's first frame builds
// most of its programs).
void GlSurfacePass::Prepare(const GlView& view) {
    m_blockProperties.clear();
    m_blockProperties.reserve(m_items.size());  // no reallocation: items point into it
    for (Item& item : m_items) {
        item.shown = item.material;
        if (item.renderer->HasPropertyBlock())
            item.shown = &m_blockProperties.emplace_back(item.renderer->ShownProperties(item.slot));
        item.texture = &m_textures.Get(item.shown->GetTexture(Material::kMainTexture));
        item.program = &ProgramFor(item.kind, view.fogMode, item.texture != &m_textures.White());
    }
}

void GlSurfacePass::Draw(World& world, const GlView& view, const std::function<void()>& afterOpaque) {
    Collect(world, view);
    Prepare(view);
    ++m_viewRevision;
    UseSurfaceState();
    bool blending = false;
    for (const Item& item : m_items) {
        const bool seeThrough = item.queue > kLastOpaqueQueue || item.kind == GlShaderKind::VerticalFog;
        if (seeThrough != blending) {
            blending = seeThrough;
            if (blending) {
                if (afterOpaque) {
                    afterOpaque();
                    UseSurfaceState();
                }
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            }
        }
        DrawItem(item, view);
    }
    if (!blending && afterOpaque) afterOpaque();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlSurfacePass::DrawItem(const Item& item, const GlView& view) {
    const MaterialProperties& shown = *item.shown;
    GlProgram& program = *item.program;
    Use(program, view);
    program.Set("uModel", item.model);
    program.Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
    const glm::vec2 tiling = shown.GetTextureTiling(Material::kMainTexture);
    const glm::vec2 offset = shown.GetTextureOffset(Material::kMainTexture);
    program.Set("uTextureST", glm::vec4(tiling, offset));
    // Each object's colours are vertex uniforms handed on to the fragments unchanged, rather
    // than fragment uniforms: the software renderer keeps a copy of the whole fragment state,
    // some 64 kB, for every draw whose fragment uniforms differ from the last one's, until the
    // frame is drawn; a level's couple of hundred objects in their own colours held over 10 MB
    // that way. Vertex uniforms already change with every object's place.
    glm::vec4 color(1.0f), color2(0.0f);
    switch (item.kind) {
    case GlShaderKind::Ground:
        color = ToVec(ColorOr(shown, "_Ground_Color", Color::White()));
        color2 = ToVec(ColorOr(shown, "_Ground_Color_2", Color::White()));
        break;
    case GlShaderKind::VerticalFog:
        color = ToVec(ColorOr(shown, "Color_58E0201D", Color::White()));
        color2.x = shown.HasFloat("Vector1_BF525535") ? shown.GetFloat("Vector1_BF525535") : 0.05f;
        break;
    default:
        color = ToVec(ColorOr(shown, Material::kMainColor, ColorOr(shown, "_Color", Color::White())));
        break;
    }
    program.Set("uColor", color);
    if (item.kind == GlShaderKind::Ground || item.kind == GlShaderKind::VerticalFog) program.Set("uColor2", color2);
    item.texture->Bind(0);
    // A mirrored object (negative scale) turns its triangles around.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CCW : GL_CW);
    item.mesh->Draw();
}

}  // namespace Engine
