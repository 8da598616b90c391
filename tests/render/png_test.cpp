#include "render/png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <filesystem>

namespace veskora::render {
namespace {

TEST(WritePng, WritesAFileThatReadsBackWithItsSizeAndPixels) {
    rt::Bitmap bmp(7, 5, 0xFF000000);
    bmp.at(3, 2) = 0xFF2080F0;
    auto path = std::filesystem::temp_directory_path() / ("veskora_png_test_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(writePng(bmp, path.string()));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 7u);
    EXPECT_EQ(image.height, 5u);
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> back(PNG_IMAGE_SIZE(image) / 4);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr));
    EXPECT_EQ(back, bmp.pixels);
    std::filesystem::remove(path);
}

TEST(WritePng, FailsWhereNoFileCanBeWritten) {
    EXPECT_FALSE(writePng(rt::Bitmap(2, 2), "/nonexistent-dir/shot.png"));
    EXPECT_FALSE(writePng(rt::Bitmap(), "/tmp/veskora_empty.png"));
}

}  // namespace
}  // namespace veskora::render
