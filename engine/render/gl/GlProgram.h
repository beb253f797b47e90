#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

namespace Engine {

// A linked vertex + fragment shader pair with its uniforms looked up by name once.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log, naming `name`.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_program); }
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat3& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLint Location(const char* uniform);

    std::string m_name;
    GLuint m_program = 0;
    std::unordered_map<std::string, GLint> m_locations;
};

}  // namespace Engine
