/*
 * Checks text decoding, glyph lookup and line layout against the shipped bold font, which the
 * layout tests load from the content directory. Layout results are judged by their geometry: the
 * quads returned for a string are reduced to a bounding rectangle or to a count of distinct line
 * heights, and compared with the box they were laid out in. Tests that expect or rule out a log
 * message create a TestWorld before loading the font, so that its log is already being collected.
 */
#include <gtest/gtest.h>

#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "support/TestWorld.h"

namespace {

using Engine::Font;
using Engine::Rect;
using Engine::TextLayout;

const std::filesystem::path kFont = std::filesystem::path(MR_CONTENT_DIR) / "fonts/NotoSansSC-Bold-Subset.ttf";

// Starts from an inverted rectangle so that the first quad replaces both corners. An empty list
// returns it still inverted, with min at 1e9 and max at -1e9.
Rect Bounds(const std::vector<TextLayout::Quad>& quads) {
    Rect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const auto& q : quads) {
        bounds.min = glm::min(bounds.min, q.rect.min);
        bounds.max = glm::max(bounds.max, q.rect.max);
    }
    return bounds;
}

TEST(TextLayoutTest, DecodesUtf8AndMarksBrokenBytes) {
    EXPECT_EQ(TextLayout::Decode("Lv 3"), U"Lv 3");
    EXPECT_EQ(TextLayout::Decode("关卡 1"), U"关卡 1");
    EXPECT_EQ(TextLayout::Decode("\xC3\xA9"), U"é");
    // The literal is split because a hex escape takes as many hex digits as follow, so an unsplit
    // b would become part of it.
    EXPECT_EQ(TextLayout::Decode("a\xFF" "b"), U"a\uFFFDb");
    // These are the first two of the three bytes of 关; each stranded byte yields its own
    // replacement mark.
    EXPECT_EQ(TextLayout::Decode("\xE5\x85"), U"\uFFFD\uFFFD") << "cut short";
}

TEST(TextLayoutTest, TheShippedFontHasTheGamesCharacters) {
    Testing::TestWorld world;  // catches the log
    Font font(kFont);
    for (char32_t c : std::u32string(U"0123456789+-x%.,!?ABCXYZabcxyz关卡等级"))
        EXPECT_NE(font.Find(c), nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_FALSE(world.Logged("has no glyph"));
}

TEST(TextLayoutTest, AlignmentPlacesTheTextInItsBox) {
    Font font(kFont);
    const Rect box{{0, 0}, {400, 200}};
    struct Case {
        glm::vec2 align;
        bool left, right, top, bottom;  // which box edges the text keeps close to
    };
    // Y grows upward, so an align.y of 1 means the top edge of the box, near 200, and 0 the
    // bottom.
    const Case cases[] = {
        {{0, 1}, true, false, true, false},
        {{1, 0}, false, true, false, true},
        {{0.5f, 0.5f}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.align.x << ", " << c.align.y);
        const Rect text = Bounds(TextLayout::Lay(font, "Hi 5", 40.0f, box, c.align));
        // Glyph quads reach past the ink by the distance field's padding.
        const float pad = Font::kFieldPadding + 1.0f;
        EXPECT_GE(text.min.x, -pad);
        EXPECT_LE(text.max.x, 400.0f + pad);
        // Comparing for equality also proves the negative: centred text must stay away from all
        // four edges.
        EXPECT_EQ(text.min.x < 20.0f, c.left);
        EXPECT_EQ(text.max.x > 380.0f, c.right);
        EXPECT_EQ(text.max.y > 170.0f, c.top);
        EXPECT_EQ(text.min.y < 30.0f, c.bottom);
        if (c.align == glm::vec2(0.5f)) {
            EXPECT_NEAR(text.Center().x, 200.0f, 4.0f);
            EXPECT_NEAR(text.Center().y, 100.0f, 12.0f);
        }
    }
}

TEST(TextLayoutTest, LongTextBreaksAtSpacesAndLineFeedsAlways) {
    Font font(kFont);
    // Capitals of one line share their top; lines sit a line height apart.
    const auto lines = [&](const char* text, float width) {
        std::vector<float> tops;
        for (const auto& q : TextLayout::Lay(font, text, 40.0f, {{0, 0}, {width, 400}}, {0, 1})) tops.push_back(q.rect.max.y);
        std::sort(tops.begin(), tops.end());
        int count = tops.empty() ? 0 : 1;
        // Each gap above 10 units between sorted tops starts a new line, so tops of 400, 400 and
        // 350 give 2. Smaller differences between capitals of one line don't count.
        for (std::size_t i = 1; i < tops.size(); ++i) count += tops[i] - tops[i - 1] > 10.0f;
        return count;
    };
    EXPECT_EQ(lines("COLLECT", 1000), 1);
    EXPECT_EQ(lines("COLLECT YOUR REWARD", 1000), 1);
    EXPECT_EQ(lines("COLLECT YOUR REWARD", 420), 2) << "two words fit on the first line";
    // At 260 no two of the words fit side by side, so each takes a line of its own.
    EXPECT_EQ(lines("COLLECT YOUR REWARD", 260), 3);
    EXPECT_EQ(lines("A\nB", 1000), 2);
    EXPECT_EQ(lines("UNBREAKABLEWORD", 50), 1) << "a single word stays whole";
    // Glyph boxes of a wrapped text stay inside the box's width where the words allow it.
    EXPECT_LE(Bounds(TextLayout::Lay(font, "COLLECT YOUR REWARD", 40.0f, {{0, 0}, {420, 400}}, {0, 1})).max.x,
              420.0f + Font::kFieldPadding + 1.0f);
}

TEST(TextLayoutTest, MissingCharactersAreSkippedAndReportedOnce) {
    Testing::TestWorld world;
    Font font(kFont);
    const auto withMissing = TextLayout::Lay(font, "A\u05D0\u05D0B", 40.0f, {}, {0.5f, 0.5f});
    EXPECT_EQ(withMissing.size(), 2u);
    int reports = 0;
    for (const std::string& line : world.LogLines()) reports += line.find("U+05D0") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST(TextLayoutTest, AFileThatIsNotAFontIsReportedWithItsName) {
    const std::filesystem::path notAFont = std::filesystem::path(MR_CONTENT_DIR) / "fonts/README.md";
    // Caught by hand because the message itself is examined. If the constructor returns normally,
    // FAIL records the failure and leaves the test.
    try {
        Font font(notAFont);
        FAIL() << "read a text file as a font";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("README.md"), std::string::npos) << error.what();
    }
}

}  // namespace
