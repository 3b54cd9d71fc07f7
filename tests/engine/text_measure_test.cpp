/*
 * Holds the text size estimate against text that is really drawn, then checks how a Label fits its
 * text into a box. The game's node tree supplies part of the corpus, and each text is compared at
 * each size in kSizes: the estimate may not fall below the drawn size, and its excess is limited.
 * The label tests call fit_into once and then change the text, so set_text has to fit again by
 * itself.
 */
#include "engine/text_measure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/label.h"
#include "support/drawn_text.h"

using namespace blindspot::testing;

namespace engine {
namespace {

// Visits a node before its children and descends through labels too. The texts are copied, so they
// outlive the tree they came from.
void collect_texts(const Node& node, std::vector<std::string>& out) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        out.push_back(label->text());
    }
    for (const auto& child : node.children()) collect_texts(*child, out);
}

// Every glyph alone, the widest and narrowest runs, and every text of the game's own tree.
std::vector<std::string> corpus() {
    std::vector<std::string> texts;
    for (char c = ' '; c <= '~'; ++c) texts.emplace_back(1, c);
    texts.push_back("WWWWWWWWWWWWWWWWWWWW");
    texts.push_back("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii");
    texts.push_back("1666:39");
    texts.push_back("99999.99 s");
    texts.push_back("Line one\n\nand a third, longer than the first");
    texts.push_back("AVAVAVAV To Ty Wa");
    blindspot::Harness h;
    collect_texts(h.engine().root(), texts);
    return texts;
}

// Whole sizes and the in-between sizes a shrunk label is drawn at.
const float kSizes[] = {10.0f, 12.4f, 14.0f, 17.5f, 18.0f, 20.0f, 21.0f, 22.0f, 23.6f,
                        24.0f, 26.0f, 28.0f, 30.0f, 34.0f, 40.0f, 44.0f, 52.0f, 64.0f};

TEST(TextExtent, IsNeverSmallerThanTheDrawnTextAndNotMuchLarger) {
    DrawnText drawn;
    for (const std::string& text : corpus()) {
        for (const float size : kSizes) {
            const Vec2 estimate = text_extent(text, size);
            const Vec2 real = drawn.size(text, size);
            // Without this, a font that failed to load would measure 0 and let the lower-bound
            // checks pass.
            ASSERT_GT(real.x, 0.0f) << "the font did not draw \"" << text << "\"";
            EXPECT_GE(estimate.x, real.x) << "\"" << text << "\" at " << size;
            EXPECT_GE(estimate.y, real.y) << "\"" << text << "\" at " << size;
            // A high-density screen draws at twice the pixels and halves the result.
            const Vec2 sharp = drawn.size(text, 2.0f * size);
            EXPECT_GE(estimate.x, sharp.x / 2.0f) << "\"" << text << "\" at " << size << ", twice as sharp";
            EXPECT_GE(estimate.y, sharp.y / 2.0f) << "\"" << text << "\" at " << size << ", twice as sharp";
            // Sound but not so cautious that labels shrink for nothing.
            // Below 14 the rounding of the size alone is several percent.
            if (size < 14.0f) continue;
            // The slack is a share plus a fixed part: a drawn width of 100 allows an estimate up
            // to 118. Texts under four characters get no upper limit on width.
            if (text.size() >= 4) {
                EXPECT_LE(estimate.x, real.x * 1.12f + 6.0f) << "\"" << text << "\" at " << size;
            }
            EXPECT_LE(estimate.y, real.y * 1.1f + 4.0f) << "\"" << text << "\" at " << size;
        }
    }
}

TEST(TextExtent, CountsLinesAndCharactersNotBytes) {
    EXPECT_EQ(text_extent("", 30.0f).x, 0.0f);
    const Vec2 one = text_extent("Time", 30.0f);
    const Vec2 two = text_extent("Time\nTime", 30.0f);
    // Width is that of the widest line, not the sum of the lines; only the height grows.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_GT(two.y, 1.9f * one.y);
    // "é" is two bytes but one character, taken as wide as the widest glyph.
    EXPECT_FLOAT_EQ(text_extent("\xC3\xA9", 30.0f).x, text_extent("W", 30.0f).x);
}

TEST(LabelFit, ShrinksTextTooLargeForItsBoxAndOnlyThat) {
    Label label("Time", "00:30", 40.0f);
    label.fit_into({300.0f, 56.0f});
    EXPECT_FLOAT_EQ(label.drawn_font_size(), 40.0f) << "short text keeps its size";

    label.set_text(std::string(20, '8') + ":00");
    EXPECT_LT(label.drawn_font_size(), 40.0f);
    EXPECT_LE(label.drawn_extent().x, 300.0f);
    // With the limit above, this pins the width between 270 and 300, so a drop to some fixed small
    // size would fail.
    EXPECT_GT(label.drawn_extent().x, 0.9f * 300.0f) << "no smaller than it needs to be";

    label.set_text("1\n2\n3\n4\n5");
    EXPECT_LE(label.drawn_extent().y, 56.0f) << "too many lines shrink it as well";

    // Each fit has to start from the full 40, not from the size the last text was shrunk to.
    label.set_text("00:31");
    EXPECT_FLOAT_EQ(label.drawn_font_size(), 40.0f) << "back to its size when the text fits again";
    EXPECT_EQ(label.drawn_text(), "00:31");
}

TEST(LabelFit, TextTooLongForTheSmallestSizeIsCutShortOnWholeCharacters) {
    Label label("Notice", "", 30.0f, TextAlign::left);
    label.fit_into({200.0f, 120.0f});
    std::string long_line;
    for (int i = 0; i < 300; ++i) long_line += "\xC3\xA9";  // 300 times "é"
    label.set_text("Short\n" + long_line);
    EXPECT_FLOAT_EQ(label.drawn_font_size(), 30.0f * Label::kSmallestScale);
    const std::string& drawn = label.drawn_text();
    EXPECT_EQ(drawn.rfind("Short\n", 0), 0u) << "a line that fits stays whole";
    // Guards the subtraction below, which would wrap round on a shorter string.
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn.substr(drawn.size() - 3), "...");
    // Take off 3 bytes for the dots and 6 for "Short\n", and only two-byte characters are left: 40
    // of them would give 89 bytes in all, and 89 - 9 = 80 is even.
    EXPECT_EQ((drawn.size() - 3 - 6) % 2, 0u) << "no half of a two-byte character";
    EXPECT_LE(label.drawn_extent().x, 200.0f);
    EXPECT_LE(label.drawn_extent().y, 120.0f);

    std::string many_lines;
    for (int i = 0; i < 100; ++i) many_lines += "line\n";
    label.set_text(many_lines + "end");
    EXPECT_LE(label.drawn_extent().y, 120.0f) << "lines beyond the box go";
    EXPECT_EQ(label.drawn_text().substr(label.drawn_text().size() - 3), "...");
}

}  // namespace
}  // namespace engine
