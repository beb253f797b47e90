#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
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

// The same kinds (unsigned, signed, floating) and the same values all the way down.
template <class Json>
void ExpectSameTree(const Json& seen, const Json& expected, const std::string& where = "/") {
    ASSERT_EQ(seen.type(), expected.type()) << "at " << where << ": " << seen.dump() << " against " << expected.dump();
    if (seen.is_structured()) {
        ASSERT_EQ(seen.size(), expected.size()) << "at " << where;
        auto a = seen.begin();
        for (auto b = expected.begin(); b != expected.end(); ++a, ++b) {
            if (seen.is_object()) {
                ASSERT_EQ(a.key(), b.key()) << "at " << where;
            }
            ExpectSameTree(*a, *b, where + (seen.is_object() ? a.key() : "[]") + "/");
        }
    } else if (seen.is_number_float()) {
        // Bit for bit, so that a negative zero or the last digit of a double counts.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(seen.template get<double>()),
                  std::bit_cast<std::uint64_t>(expected.template get<double>()))
            << "at " << where << ": " << seen.dump() << " against " << expected.dump();
    } else {
        ASSERT_EQ(seen, expected) << "at " << where;
    }
}

// Whatever the text, parsing gives what the library's own parser gives: the same tree, or a
// failure with the library's own message.
TEST(JsonText, ReadsEveryTextAsTheLibrarysParserDoes) {
    const std::string cases[] = {
        // values and kinds of numbers
        "0", "-0", "-0.0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "1.5", "2.5e3", "1E-3", "1e+2", "0.1", "123456789012345678901234567890",
        "1e-400", "4.9e-324", "1.7976931348623157e308", "true", "false", "null", R"("text")",
        // containers, spacing, duplicate keys (the later one wins)
        R"({"objects":[{"id":"o1","n":[1,-2,3.25,{"deep":[[],{}]}]}]})", " \t\r\n[ 1 , 2 ]\n ", "[]", "{}",
        R"({"a":1,"a":{"b":2}})", R"({"b":1,"a":2,"c":3})",
        // runs of indentation shorter than, as long as and longer than sixteen bytes, mixed, at
        // the end of the text, and broken by a byte that is not space (a form feed, a vertical tab)
        "{\n" + std::string(15, ' ') + "\"a\":" + std::string(16, ' ') + "[1,\r\n\t" + std::string(17, ' ') + "2]}",
        "[" + std::string(40, ' ') + "\t\t\r\n" + std::string(33, ' ') + "true]" + std::string(31, ' '),
        "[1," + std::string(20, ' ') + "\f2]", "[1," + std::string(16, ' ') + "\v" + std::string(16, ' ') + "2]",
        // a number right after a run, at each place in a sixteen-byte window (a lost sign or digit
        // would still read as a number)
        "[" + std::string(1, ' ') + "-12]", "[" + std::string(7, ' ') + "-12]", "[" + std::string(9, ' ') + "-12]",
        "[" + std::string(14, ' ') + "-12]", "[" + std::string(15, ' ') + "-12]", "[" + std::string(16, ' ') + "-12]",
        "[" + std::string(30, ' ') + "-12]",
        // strings: escapes, text beyond ASCII, broken or forbidden bytes
        R"(["a\"b\\c\/d\b\f\n\r\t"])", R"("\u00e9\ud83d\ude00")", R"("\ud800")", "\"关卡 3 – ok\"", "\"\xF0\x9F\x98\x80\"",
        "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"\x80\"", "\"a\tb\"", "\"\x7F\"",
        "\xEF\xBB\xBF{\"bom\":1}",
        // faults
        "", " ", "01", "-", "1.", ".5", "1e", "+1", "[1,]", R"({"a":1,})", R"({"a" 1})", "[1 2]", "tru", "nul",
        "[1]x", R"({"a":1}})", R"("open)", R"("\x")", "[-1e400]", "NaN", "[1,{\"a\":[true,false,nulll]}]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        nlohmann::json library;
        std::string libraryError;
        try {
            library = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            libraryError = e.what();
        }
        nlohmann::json plain;
        nlohmann::ordered_json ordered;
        std::string plainError, orderedError;
        const bool parsed = Engine::JsonText::Parse(text, plain, plainError);
        EXPECT_EQ(Engine::JsonText::Parse(text, ordered, orderedError), parsed);
        EXPECT_EQ(parsed, libraryError.empty()) << plainError << " / " << libraryError;
        if (parsed) {
            ExpectSameTree(plain, library);
            ExpectSameTree(ordered, nlohmann::ordered_json::parse(text));
        } else if (libraryError.find("out_of_range") == std::string::npos) {
            EXPECT_EQ(plainError, libraryError);
            EXPECT_EQ(orderedError, libraryError);
        }
    }
}

// Releasing frees leaves first by recursion; a tree deeper than any parse makes (built in
// memory) must not overflow the stack, and what was released reads as null.
TEST(JsonText, ReleasingATreeOfAnyDepthLeavesNull) {
    nlohmann::json parsed;
    std::string error;
    ASSERT_TRUE(Engine::JsonText::Parse(R"({"objects":[{"id":"a","c":[1,{"d":[[]]}]},"x"],"n":null})", parsed, error));
    nlohmann::json deep = nlohmann::json::object();
    for (int i = 0; i < 100000; ++i) {
        nlohmann::json outer = nlohmann::json::array();
        outer.push_back(std::move(deep));
        deep = nlohmann::json{{"k", std::move(outer)}};
    }
    for (nlohmann::json* tree : {&parsed, &deep}) {
        Engine::JsonText::Release(*tree);
        EXPECT_TRUE(tree->is_null());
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
