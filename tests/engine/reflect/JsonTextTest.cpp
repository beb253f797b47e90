#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonText.h"

namespace {

using Engine::JsonText::kMaxDepth;

std::string Nested(int depth, char open, char close) { return std::string(depth, open) + std::string(depth, close); }

TEST(JsonText, HostileTextIsRefusedWithAReason) {
    struct Case {
        std::string text;
        const char* reason;  // empty: parsed
    };
    const Case cases[] = {
        {Nested(kMaxDepth, '[', ']'), ""},
        {Nested(kMaxDepth + 1, '[', ']'), "nested deeper than 128 levels"},
        {Nested(100000, '[', ']'), "nested deeper than 128 levels"},  // overflowed the stack before
        {std::string(100000, '[') + "{\"a\":" + std::string(50000, '['), "nested deeper than 128 levels"},
        {R"({"m_HighScore":1e999})", "beyond the range of a double"},  // escaped as another kind of error
        {"[-1e400]", "beyond the range of a double"},
        {"1" + std::string(400, '0'), "beyond the range of a double"},
        {R"({"a":1,)", "parse error"},
        {"", "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        nlohmann::json plain;
        nlohmann::ordered_json ordered;
        std::string plainError, orderedError;
        EXPECT_EQ(Engine::JsonText::Parse(c.text, plain, plainError), *c.reason == '\0');
        EXPECT_EQ(Engine::JsonText::Parse(c.text, ordered, orderedError), *c.reason == '\0');
        EXPECT_NE(plainError.find(c.reason), std::string::npos) << plainError;
        EXPECT_EQ(plainError, orderedError);
    }
}

TEST(JsonText, ADescriptionShowsAtMostFortyCharactersOfAnyValue) {
    struct Case {
        nlohmann::json value;
        std::string described;
    };
    const Case cases[] = {
        {nlohmann::json{{"k", std::string(1000000, 'x')}}, "an object ({\"k\":\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...)"},
        {std::string(1000, 'y'), "a string (\"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...)"},
        {nlohmann::json::array({1, 2}), "a list ([1,2])"},
        {"fast", "a string (\"fast\")"},
        {4, "the integer 4"},
        {nullptr, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.described);
        EXPECT_EQ(Engine::JsonRead::Describe(c.value), c.described);
    }
    // Built in memory, past the parser's limit: the describer must not walk it all (a copy
    // would, so it is described where it stands).
    nlohmann::json deep = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) {
        nlohmann::json outer = nlohmann::json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(Engine::JsonRead::Describe(deep), "a list ([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[...)");
    // A cut through a character of several bytes does not throw.
    EXPECT_NO_THROW(Engine::JsonText::Preview(nlohmann::json(std::string(60, 'a') + "\xc3\xa9"), 60));
}

}  // namespace
