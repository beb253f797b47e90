/*
 * Compiles and links a vertex and fragment shader into one program, then sets its uniforms by
 * name. Any compile or link failure throws with the driver's log, so a constructed object holds a
 * linked program. Uniform locations are asked for on first use and kept in m_locations. The
 * setters act on the program in use, so Use must be called before them.
 */
#include "engine/render/gl/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// Compile passes false for a shader, the constructor true for a program. The buffer has at least
// one zeroed character, so an object without a log gives an empty string.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// Returns a shader the caller must delete. On failure the log is copied out before the shader is
// deleted, since it goes with it.
GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log);
    }
    return shader;
}

// Programs are made a few at a time as new kinds of surface first show; between them the
// driver's compiler state (Mesa keeps its built-in function library, megabytes) is dead weight
// at the frame's peak memory. The driver makes it again for the next program.
void ReleaseCompiler() {
    // Asked once and remembered. A 3.3 context may lack the release call, which became core in 4.1
    // (reported as 41) and is otherwise offered by the extension.
    static const bool supported = epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
    if (supported) glReleaseShaderCompiler();
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) : m_name(name) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    ReleaseCompiler();
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        const std::string log = InfoLog(m_program, true);
        // A constructor that throws never gets its destructor run, so the program is deleted here.
        glDeleteProgram(m_program);
        throw std::runtime_error("shader '" + name + "' does not link: " + log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(m_program); }

// A name the linked program does not use gives -1, which is cached like any other location; GL
// silently ignores a set to -1.
GLint GlProgram::Location(const char* uniform) {
    auto it = m_locations.find(uniform);
    if (it == m_locations.end()) it = m_locations.emplace(uniform, glGetUniformLocation(m_program, uniform)).first;
    return it->second;
}

void GlProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(const char* uniform, const glm::vec2& value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const glm::vec3& value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const glm::vec4& value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }
void GlProgram::Set(const char* uniform, const glm::mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Engine
