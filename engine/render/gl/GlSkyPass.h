#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlView.h"

namespace Engine {

class Material;

// The sky behind everything: a vertical gradient from the sky material's "_BottomColor" below
// the horizon to its "_TopColor" overhead, scaled by "_Intensity" and "_Saturation". It lies on
// the far plane and is depth-tested, so drawn after the opaque surfaces it fills only the pixels
// they left.
class GlSkyPass {
public:
    GlSkyPass();
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    void Draw(const Material& sky, const GlView& view);

private:
    GlProgram m_program;
    GLuint m_vao = 0;
};

}  // namespace Engine
