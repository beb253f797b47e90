#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A problem in a content file: which file, where in it (a JSON pointer) and what is wrong.
// Loaders throw it internally; the public loading calls log it and report failure.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string problem);

    const std::string& File() const { return m_file; }
    const std::string& Pointer() const { return m_pointer; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_file;
    std::string m_pointer;
    std::string m_problem;
};

}  // namespace Engine
