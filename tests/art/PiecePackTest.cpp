/*
 * Checks the packed pictures of the pieces as they are shipped, and then the pack format itself
 * with a tiny picture. For a shipped set, the sheet is decoded with the built-in key, the frame
 * list is parsed, and each frame is cut out of the sheet and examined. The format tests make sure
 * that a wrong key, a damaged or shortened file, or a malformed frame list yields no result.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gmock/gmock.h>

#include "engine/pack/TexturePack.h"

namespace {

using namespace engine;
using Bytes = std::vector<std::uint8_t>;

constexpr int kSetCount = 7;

// Reads the whole file without translating line ends. A file that cannot be opened gives empty
// contents, not an error at this point.
template <typename Contents>
Contents readResource(const std::string& name) {
    std::ifstream file(std::filesystem::path(ZELVANE_RESOURCE_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Copies the frame row by row, at four bytes a pixel. In a sheet 10 pixels wide, a frame at x 2
// and y 1 starts at byte 4 * (1 * 10 + 2) = 48. The frame must lie inside the sheet, which the
// caller asserts first.
Bytes cutOut(const PackPixels& sheet, const PackFrame& frame) {
    Bytes rgba;
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
        const auto row = sheet.rgba.begin() + 4 * (y * sheet.width + frame.x);
        rgba.insert(rgba.end(), row, row + 4 * frame.width);
    }
    return rgba;
}

void expectAPremultipliedPiece(const Bytes& rgba) {
    std::size_t solid = 0;
    std::size_t brighterThanAlpha = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        solid += rgba[i + 3] == 255;
        // With premultiplied alpha no colour can exceed the alpha of its own pixel, so a single
        // such pixel means that the sheet holds plain colours.
        brighterThanAlpha += std::max({rgba[i], rgba[i + 1], rgba[i + 2]}) > rgba[i + 3];
    }
    // More than a tenth of the pixels must be opaque: for a frame of 64 by 64, that is more than
    // 409 of 4096.
    EXPECT_GT(solid, rgba.size() / 4 / 10) << "the frame is nearly empty";
    EXPECT_EQ(rgba[3], 0) << "the corner is not clear";
    EXPECT_EQ(brighterThanAlpha, 0u);
}

void expectPack(const std::string& folder, int set, const std::vector<std::string>& kinds) {
    const std::string stem = folder + "PackContent/Pieces_" + std::to_string(set);
    SCOPED_TRACE(stem);
    const auto sheet = decodePack(readResource<Bytes>(stem + ".pvr.ccz"), builtPackKey());
    const auto frames = parseFrameList(readResource<std::string>(stem + ".plist"));
    // Ends this one pack, since nothing below works without both parts. The caller's loop goes on
    // with the next.
    ASSERT_TRUE(sheet && frames);

    // Starts with every expected name and loses those that are found, so a failure lists exactly
    // the missing pieces. A frame with an unexpected name is still examined like the others.
    std::set<std::string> missing;
    for (const std::string& kind : kinds) {
        for (const char* side : {"White", "Black"})
            missing.insert(side + kind + "_" + std::to_string(set) + ".png");
    }
    std::set<Bytes> pictures;
    for (const PackFrame& frame : *frames) {
        SCOPED_TRACE(frame.name);
        missing.erase(frame.name);
        ASSERT_TRUE(frame.x + frame.width <= sheet->width && frame.y + frame.height <= sheet->height);
        const Bytes picture = cutOut(*sheet, frame);
        expectAPremultipliedPiece(picture);
        // The set refuses a picture whose bytes equal an earlier one, which reveals two names that
        // point at the same piece.
        EXPECT_TRUE(pictures.insert(picture).second) << "it looks like another piece";
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(PiecePack, EverySetDecodesAndHoldsEveryPiece) {
    for (int set = 0; set < kSetCount; ++set) {
        expectPack("", set, {"Pawn", "Bishop", "Knight", "Rook", "Queen", "King", "Cannon", "Empty"});
        expectPack("KingChess/", set, {"Pawn", "Bishop", "Knight", "Rook", "Queen", "King"});
    }
}

TEST(PiecePack, OpensOnlyWholeAndWithItsKey) {
    const PackKey key{1, 2, 3, 4};
    const PackPixels pixels{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    const Bytes file = encodePack(pixels, key);
    // If decoding fails, an empty picture stands in and the comparison fails in an orderly way.
    EXPECT_EQ(decodePack(file, key).value_or(PackPixels{}).rgba, pixels.rgba);
    EXPECT_FALSE(decodePack(file, {1, 2, 3, 5}));

    // Inverts one byte at a time, so no position in the file may go unchecked. The cuts run from
    // nothing to one byte short of the whole.
    for (std::size_t i = 0; i < file.size(); ++i) {
        Bytes damaged = file;
        damaged[i] ^= 0xff;
        EXPECT_FALSE(decodePack(damaged, key)) << "byte " << i << " damaged";
        EXPECT_FALSE(decodePack(std::span(file).first(i), key)) << "cut to " << i << " bytes";
    }
}

TEST(PiecePack, MalformedFrameListsAreRefused) {
    // In turn: a document that is never closed, one without any frames, and a frame without a
    // size.
    for (const char* xml : {
             "<plist><dict>",
             "<plist><dict/></plist>",
             "<plist><dict><key>frames</key><dict><key>no-size.png</key><dict/></dict></dict></plist>",
         }) {
        EXPECT_FALSE(parseFrameList(xml)) << xml;
    }
}

}  // namespace
