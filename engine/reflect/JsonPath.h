#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where a reader stands inside a JSON document, printed as a JSON pointer ("/objects/3/name")
// only when a message needs it. Keys are views: they must outlive the path's use of them.
class JsonPath {
public:
    void Push(std::string_view key) { m_tokens.push_back({key, kKey}); }
    void Push(std::size_t index) { m_tokens.push_back({{}, index}); }
    void Pop() { m_tokens.pop_back(); }

    std::string ToString() const;

private:
    static constexpr std::size_t kKey = static_cast<std::size_t>(-1);
    struct Token {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Token> m_tokens;
};

// Pushes on construction and pops at the end of the scope.
class JsonPathStep {
public:
    template <class Key>
    JsonPathStep(JsonPath& path, Key key) : m_path(path) {
        m_path.Push(key);
    }
    ~JsonPathStep() { m_path.Pop(); }
    JsonPathStep(const JsonPathStep&) = delete;
    JsonPathStep& operator=(const JsonPathStep&) = delete;

private:
    JsonPath& m_path;
};

}  // namespace Engine
