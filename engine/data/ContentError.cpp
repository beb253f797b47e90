/*
 * Builds the exception's message from its three parts, as in "a.json at /fields/x: problem"; an
 * empty pointer reads as "the top".
 */
#include "engine/data/ContentError.h"

namespace Engine {

namespace {
std::string Format(const std::string& file, const std::string& pointer, const std::string& problem) {
    return file + " at " + (pointer.empty() ? std::string("the top") : pointer) + ": " + problem;
}
}  // namespace

// The base class is initialised first, so Format reads the strings before the members move them
// away.
ContentError::ContentError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(Format(file, pointer, problem)),
      m_file(std::move(file)),
      m_pointer(std::move(pointer)),
      m_problem(std::move(problem)) {}

}  // namespace Engine
