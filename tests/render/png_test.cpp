/*
 * Writes bitmaps with the PNG writer and decodes them again with libpng, so the writer is judged
 * by an independent reader. The sample pictures range from a single pixel to noise and long flat
 * runs. Failure is tested as well.
 */
#include "render/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <filesystem>
#include <random>

namespace veskora::render {
namespace {

// The process id keeps test runs going on at the same time from overwriting each other's file.
std::filesystem::path scratchPng() {
    return std::filesystem::temp_directory_path() / ("veskora_png_test_" + std::to_string(getpid()) + ".png");
}

// The picture as libpng decodes it, as ARGB.
rt::Bitmap readBack(const std::filesystem::path& path) {
    // Either failure gives an empty bitmap, which the caller's size assertion then catches.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_BGRA;
    rt::Bitmap back(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, back.pixels.data(), 0, nullptr)) return {};
    return back;
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same picture
// everywhere. Alpha is random too.
rt::Bitmap noise(int w, int h, uint32_t seed) {
    std::mt19937 random(seed);
    rt::Bitmap bmp(w, h);
    for (auto& p : bmp.pixels) p = uint32_t(random());
    return bmp;
}

// Flat panels with runs longer than one match, rows repeating the one above, and a few
// lone pixels: what a shot is made of.
rt::Bitmap panels(int w, int h) {
    rt::Bitmap bmp(w, h, 0xFF05070A);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For 850 × 500 this is a red panel over x 284 to 424, from y 126 down.
            if (x > w / 3 && x < w / 2 && y > h / 4) bmp.at(x, y) = 0xFFFF0000;
            // 7 and 97 share no factor, so a row has one such pixel in every 97, shifted from row
            // to row.
            if ((x * 7 + y * 3) % 97 == 0) bmp.at(x, y) = 0xFF000000u | uint32_t(x * 2654435761u);
        }
    return bmp;
}

TEST(WritePng, WritesFilesThatReadBackWithTheirSizeAndPixels) {
    rt::Bitmap dot(7, 5, 0xFF000000);
    dot.at(3, 2) = 0xFF2080F0;
    // At three bytes a pixel, a row of 11000 takes 33000 bytes, more than the 32768 a deflate
    // match can reach back.
    const struct {
        const char* name;
        rt::Bitmap bmp;
    } cases[] = {
        {"one dot", dot},
        {"one pixel", rt::Bitmap(1, 1, 0xFFABCDEF)},
        {"panels", panels(850, 500)},
        {"noise wider than the checksum's span", noise(2000, 30, 1)},
        {"rows too long to repeat the row above", panels(11000, 3)},
    };
    const auto path = scratchPng();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writePng(c.bmp, path.string()));
        rt::Bitmap back = readBack(path);
        ASSERT_EQ(back.width, c.bmp.width);
        ASSERT_EQ(back.height, c.bmp.height);
        std::vector<uint32_t> opaque = c.bmp.pixels;
        for (auto& p : opaque) p |= 0xFF000000;  // the alpha is dropped
        EXPECT_TRUE(back.pixels == opaque);
    }
    std::filesystem::remove(path);
}

TEST(WritePng, FailsWhereNoFileCanBeWritten) {
    // A valid bitmap with a missing directory here, then an empty bitmap: each call has its own
    // reason to fail.
    EXPECT_FALSE(writePng(rt::Bitmap(2, 2), "/nonexistent-dir/shot.png"));
    EXPECT_FALSE(writePng(rt::Bitmap(), "/tmp/veskora_empty.png"));
}

}  // namespace
}  // namespace veskora::render
