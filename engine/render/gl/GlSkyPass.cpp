/*
 * Paints the sky as a single screen-covering triangle whose pixels turn their view direction into
 * a gradient colour. Draw reads the material's colours and factors, with defaults for those it
 * lacks, and sets the depth state the sky needs.
 */
#include "engine/render/gl/GlSkyPass.h"

#include "engine/render/Material.h"

namespace Engine {

namespace {

// One triangle covering the screen; each pixel finds the direction it looks in.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The normalized direction's y is -1 straight down, 0 at the horizon and 1 overhead. The bottom
// colour holds up to -0.3, the top colour starts at 0.6, and they mix equally at 0.15. Saturation
// 0 leaves grey, 1 the colour unchanged.
const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform float uIntensity;
uniform float uSaturation;
out vec4 fragColor;
void main() {
    float height = normalize(vDirection).y;
    vec3 color = mix(uBottom.rgb, uTop.rgb, smoothstep(-0.3, 0.6, height)) * uIntensity;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey), color, uSaturation), 1.0);
}
)";

glm::vec4 ColorOf(const Material& sky, const char* name, glm::vec4 fallback) {
    if (!sky.HasColor(name)) return fallback;
    const Color c = sky.GetColor(name);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// The triangle has no vertex data, but a core profile still requires a bound vertex array to draw.
GlSkyPass::GlSkyPass() : m_program("sky", kSkyVertex, kSkyFragment) { glGenVertexArrays(1, &m_vao); }

GlSkyPass::~GlSkyPass() { glDeleteVertexArrays(1, &m_vao); }

void GlSkyPass::Draw(const Material& sky, const GlView& view) {
    m_program.Use();
    m_program.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    m_program.Set("uTop", ColorOf(sky, "_TopColor", {0.35f, 0.7f, 1.0f, 1.0f}));
    m_program.Set("uBottom", ColorOf(sky, "_BottomColor", {0.85f, 0.93f, 1.0f, 1.0f}));
    m_program.Set("uIntensity", sky.HasFloat("_Intensity") ? sky.GetFloat("_Intensity") : 1.0f);
    m_program.Set("uSaturation", sky.HasFloat("_Saturation") ? sky.GetFloat("_Saturation") : 1.0f);
    glEnable(GL_DEPTH_TEST);
    // The sky's depth equals the cleared value of 1.0, so a strict less-than test would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(m_vao);
    // Vertices 0, 1 and 2 become corners (-1,-1), (3,-1) and (-1,3), enough to cover the whole
    // screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth writes go back on because the mask also blocks later depth clears.
    glDepthMask(GL_TRUE);
}

}  // namespace Engine
