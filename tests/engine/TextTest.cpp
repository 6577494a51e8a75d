/*
 * Checks text from line breaking to pixels: where lines split, which glyphs the bundled fonts
 * cover, what happens when a font or glyph is absent, and how labels are aligned and drawn at
 * large scales. The first tests ask fonts and labels for their measurements, while the last two
 * capture the screen and look at the lit pixels, because alignment and sharpness show only there.
 */
#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Missing.h"
#include "engine/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/text/LineBreaks.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

constexpr const char* kFont = "fonts/ButLong_60.fnt";

class TextTest : public EngineFixture {
protected:
    // The box around the lit pixels of a part of the screen, in design units.
    Rect inkWithin(const Rect& part) {
        const Bitmap screen = device.captureScreen();
        const PixelRect area = PixelRect::snapped(device.getSceneToScreen().apply(part));
        // Starts empty and grows with each lit pixel. The first one replaces it, so the empty
        // box's own corner is not counted in.
        PixelRect ink;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                const PixelRect pixel{x, y, 1, 1};
                if (screen.colorAt(x, y).r > 127) ink = ink.isEmpty() ? pixel : ink.joined(pixel);
            }
        }
        // Goes back through the inverse transform, so results can be compared with label boxes.
        return device.getSceneToScreen().inverse().apply(
            Rect{static_cast<float>(ink.x), static_cast<float>(ink.y), static_cast<float>(ink.width),
                 static_cast<float>(ink.height)});
    }
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    const auto font = device.getFonts().get(kFont);
    struct Case {
        std::u32string text;
        std::u32string widest;
        std::vector<std::string> lines;
    };
    // A word too wide for a line is cut, so seven digits become four and three, and a line holds
    // at least one character however narrow it is. A full stop may not start a line and takes 了
    // along, an exclamation mark stays with the word before it, and Korean breaks at its spaces.
    const Case cases[] = {
        {U"one two  three", U"one two t", {"one two", "three"}},
        {U"no limit at all\n\nend ", U"", {"no limit at all", "", "end "}},
        {U"a 1111111", U"1111", {"a", "1111", "111"}},
        {U"WW", U"i", {"W", "W"}},
        {U"go on !", U"go on", {"go", "on !"}},
        {U"中国象棋很好玩", U"中国象", {"中国象", "棋很好", "玩"}},
        {U"你赢了。再来", U"你赢了", {"你赢", "了。再", "来"}},
        {U"장기 게임을", U"장기 게임", {"장기", "게임을"}},
    };
    for (const Case& each : cases) {
        // The limit is the width of a sample text plus one unit of slack; 0 means no limit.
        const float width = each.widest.empty() ? 0 : font->measure(each.widest) + 1;
        std::vector<std::string> lines;
        for (const auto line : breakLines(each.text, *font, width)) lines.push_back(utf8::encode(line));
        EXPECT_EQ(lines, each.lines);
    }
}

TEST_F(TextTest, EveryBundledFontShowsEveryLanguage) {
    int fonts = 0;
    for (const auto& file : std::filesystem::directory_iterator(files::bundledDirectory() / "fonts")) {
        if (file.path().extension() != ".fnt") continue;
        ++fonts;
        EXPECT_EQ(Label("Tiếng Việt Игра 장기 象棋 İş ação ★", file.path()).getLineCount(), 1);
    }
    // Without this, an empty folder would let the loop pass unnoticed.
    EXPECT_GT(fonts, 0);
    EXPECT_THAT(missing::all(), testing::IsEmpty());
    EXPECT_EQ(device.getFonts().get("fonts/UVNButLong1.ttf", 48)->getLineHeight(), 48);
}

TEST_F(TextTest, MissingGlyphsAndFontsAreRecordedAndTheLabelGoesOn) {
    folder.write("faceless.fnt", "size 10\nline 12\nface absent.ttf\n");
    Label label("a", kFont);
    // A mere question leaves no record, which is why U+10FFFD is absent from the list below.
    EXPECT_FALSE(label.getFont()->hasGlyph(U'\U0010FFFD'));
    // The description is readable but its face is not there, so both names are recorded and the
    // label keeps a usable font.
    EXPECT_FALSE(label.setFont("faceless.fnt"));
    const float width = label.getWidth();
    // The absent glyph still takes up room, so the label grows wider.
    label.setText("a\U0010FFFC");

    EXPECT_GT(label.getWidth(), width);
    EXPECT_THAT(missing::all(), testing::ElementsAre("absent.ttf", "faceless.fnt", "U+10FFFC"));
}

TEST_F(TextTest, LinesAreAlignedWithinTheContentAndCentredOnTheirHeight) {
    auto* label = show<Label>("HHHHHHHH\nH", kFont);
    label->setPosition(320, 500);
    const Rect box = label->getBoundingBox();
    // Y grows upwards, so the second line is the lower half of the box.
    const Rect lastLine{box.x, box.y, box.width, box.height / 2};
    // The short line is a single H, whose centre lies half its width from the edge it is aligned
    // to.
    const float half = label->getFont()->measure(U"H") / 2;
    const std::pair<TextAlign, float> cases[] = {
        {TextAlign::Left, box.x + half}, {TextAlign::Center, 320}, {TextAlign::Right, box.maxX() - half}};
    for (const auto& [alignment, x] : cases) {
        label->setAlignment(alignment);
        EXPECT_LT((inkWithin(lastLine).center() - Vec2{x, lastLine.center().y}).length(), 1.5);
    }
}

TEST_F(TextTest, AnEnlargedLabelStaysSharpAlsoAfterTheAtlasHasFilledUp) {
    auto* label = show<Label>("H", kFont);
    label->setPosition(320, 500);
    // Sixteen scales from 21 down to 10.5, so glyphs prepared for one size do not fit the next.
    for (int scale = 30; scale >= 15; --scale) {
        label->setScale(scale * 0.7F);
        const Bitmap screen = device.captureScreen();
        int white = 0;
        int grey = 0;
        for (int x = 0; x < screen.width; ++x) {
            const int level = screen.colorAt(x, 530).r;
            white += level > 245 ? 1 : 0;
            grey += level > 10 && level <= 245 ? 1 : 0;
        }
        EXPECT_GT(white, 100) << scale;
        // A row through the H crosses at most two stems, which have four edges; two grey pixels an
        // edge make eight. Stretched glyphs would have wider soft borders.
        EXPECT_LE(grey, 8) << scale;
    }
}

}  // namespace
}  // namespace engine
