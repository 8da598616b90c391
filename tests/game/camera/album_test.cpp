/*
 * Plays the camera and the photo album through clicks and checks the stored photos, the page shown
 * and who holds the input. Photos come from the camera or are put straight into the static
 * Album::p; results are read from the screen, from snapshot() and from the state numbers. Main::zt
 * is 1 while the player can act and 0 while the input is taken; Album::zt is 1 on a page and 2
 * with a photo enlarged.
 */
#include <gtest/gtest.h>

#include "game/camera/album.h"
#include "game/camera/take_pic.h"
#include "game/shell/snapshot.h"
#include "game/world/room.h"
#include "support/main_fixture.h"

namespace veskora::testing {
namespace {

class AlbumTest : public InGame {
protected:
    void SetUp() override {
        start(1);
        play();
    }
    // The camera's clip has 14 frames, so 15 take it past its end, where the input is given back.
    void takePhoto() {
        clickOn("b_takePic");
        rt().runFrames(15);
    }
    void openAlbum() { clickOn("b_showPic"); }
    double alpha(const std::string& path) { return screen("Album." + path).alpha; }
    // Photos that are only bytes: the album keeps them as they are.
    static void fill(size_t n) { Album::p.assign(n, Album::Photo{0xFF, 0xD8}); }
};

TEST_F(AlbumTest, TheCameraTakesTheViewAndBlocksTheInputWhileItsClipPlays) {
    takePhoto();
    ASSERT_EQ(Album::p.size(), 1u);
    auto picture = rt::Bitmap::decodeJpeg(Album::p[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 600);
    EXPECT_EQ(picture->height, 400);
    EXPECT_EQ(Main::zt, 1);
    EXPECT_EQ(TakePic::zt, 0);
    EXPECT_FALSE(Main::MC->child("takePic")) << "the camera's clip has gone";
    EXPECT_EQ(snapshot()["effect"], "photo");

    // One frame is too few for the clip to end, so this photo is caught half way, with the input
    // still blocked.
    clickOn("b_takePic");
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, 0);
    EXPECT_EQ(text("takePic.t").text(), "拍照中...");
}

TEST_F(AlbumTest, TheTwentyFourthPhotoIsTakenTheTwentyFifthIsNot) {
    // With 23 photos in place the camera's next one is the 24th and last to fit; the one after it
    // only brings up the message.
    fill(23);
    takePhoto();
    EXPECT_EQ(Album::p.size(), 24u);
    Main::t_t = 0;
    takePhoto();
    EXPECT_EQ(Album::p.size(), 24u);
    EXPECT_EQ(text("tt").text(), "相机内存已满");
    EXPECT_EQ(snapshot()["photos"], 24);
}

TEST_F(AlbumTest, OpensOnTheNewPhotoElseOnThePageLastShown) {
    // Seven photos and the new one make eight. At six to a page, counted from 0, the eighth is the
    // second on page 1, so del2 shows and del3 does not.
    fill(7);
    takePhoto();
    openAlbum();
    EXPECT_EQ(Album::page, 1);
    EXPECT_EQ(snapshot()["album"], (nlohmann::json{{"page", 1}, {"zt", 1}}));
    EXPECT_EQ(alpha("mc.del2"), 1);
    EXPECT_EQ(alpha("mc.del3"), 0);
    clickOn("Album.up");
    EXPECT_EQ(Album::page, 0);
    clickOn("Album.up");
    EXPECT_EQ(Album::page, 0) << "no page before the first";
    EXPECT_EQ(alpha("up"), 0);
    clickOn("Album.back");
    EXPECT_EQ(snapshot()["album"], nullptr);
    // No photo was taken since the album closed, so it opens on page 0, where it was left, and not
    // on the newest photo's page.
    openAlbum();
    EXPECT_EQ(Album::page, 0);
    // Four clicks from page 0 would lead to page 4, but 24 photos at six to a page fill only pages
    // 0 to 3.
    for (int k = 0; k < 4; ++k) clickOn("Album.down");
    EXPECT_EQ(Album::page, 3) << "no page after the fourth";
    EXPECT_EQ(alpha("down"), 0);
}

TEST_F(AlbumTest, DeletingTheOnlyPhotoOfAPageLeavesThePageEmpty) {
    // Twelve photos fill pages 0 and 1, so the thirteenth is alone on page 2.
    fill(12);
    takePhoto();
    openAlbum();
    ASSERT_EQ(Album::page, 2);
    clickOn("Album.mc.del1");
    EXPECT_EQ(Album::p.size(), 12u);
    EXPECT_EQ(Album::page, 2);
    EXPECT_EQ(alpha("up"), 1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(alpha("mc.del" + std::to_string(k)), 0) << k;
}

TEST_F(AlbumTest, AnEnlargedPhotoGoesBackToTheCloseUpItWasOpenedFrom) {
    takePhoto();
    Main::zt = 4;
    openAlbum();
    clickOn("Album.mc.pic1");
    EXPECT_EQ(Main::zt, 6);
    EXPECT_EQ(Album::zt, 2);
    EXPECT_NEAR(alpha("black"), 0.8, 1e-9);
    clickOn("Album.mc.pic2");  // any click
    // The state is 3.9 for the rest of this frame and reaches 4 on the next, so it has to be read
    // before a frame runs.
    EXPECT_EQ(Main::zt, 3.9);
    rt().runFrames(1);
    EXPECT_EQ(Main::zt, 4);
    EXPECT_EQ(Album::zt, 1);
    clickOn("Album.back");
    EXPECT_EQ(Main::zt, 4) << "closed from a close-up, the close-up stays";
    EXPECT_FALSE(Main::album);
}

TEST_F(AlbumTest, TakesItsClicksAndClosesWhenThePlayerLosesTheInput) {
    openAlbum();
    // The same point is clicked twice: with the album over it the view stays 1, and with the album
    // gone the click leads to view 2.
    const rt::Rect arrow = Main::MC->find("fx.f4")->bounds();  // leads to view 2 of room 32
    clickAt(arrow.x + arrow.w / 2, arrow.y + arrow.h / 2);
    EXPECT_EQ(Room::cam, 1) << "the scene under the album takes no click";
    Main::zt = 0;  // a story event takes the input
    rt().runFrames(1);
    EXPECT_FALSE(Main::album);
    EXPECT_FALSE(Main::MC->child("Album"));
    Main::zt = 1;
    clickAt(arrow.x + arrow.w / 2, arrow.y + arrow.h / 2);
    EXPECT_EQ(Room::cam, 2);
}

// The camera's own photo with the size in its header changed to w × h (its data stays 600 × 400).
Album::Photo photoClaiming(Album::Photo photo, int w, int h) {
    // Looks for a frame header, marker FF C0 or FF C2. The bound i + 8 < size keeps the last byte
    // written below within the photo.
    for (size_t i = 0; i + 8 < photo.size(); ++i)
        if (photo[i] == 0xFF && (photo[i + 1] == 0xC0 || photo[i + 1] == 0xC2)) {
            // Height comes before width, each with its high byte first: a width of 1200 is 0x04B0
            // and is stored as 04 B0.
            photo[i + 5] = uint8_t(h >> 8), photo[i + 6] = uint8_t(h);
            photo[i + 7] = uint8_t(w >> 8), photo[i + 8] = uint8_t(w);
            return photo;
        }
    ADD_FAILURE() << "no frame header";
    return photo;
}

TEST_F(AlbumTest, APhotoOfAnyOtherSizeThanTheCamerasIsNeitherDecodedNorShown) {
    takePhoto();
    const Album::Photo taken = Album::p[0];
    // Counts the bitmaps in the first holder, so the album must be open when it is called.
    auto thumbnails = [&] {
        rt::Container& holder = *screen("Album.mc.pic1").asContainer();
        int n = 0;
        for (size_t k = 0; k < holder.numChildren(); ++k) n += dynamic_cast<rt::BitmapView*>(holder.childAt(k).get()) != nullptr;
        return n;
    };
    openAlbum();
    EXPECT_EQ(thumbnails(), 1);
    clickOn("Album.back");
    // Covers both sides doubled, one pixel off on either side, and sizes near the limit of the
    // header's 16-bit fields, which is 65535.
    const std::pair<int, int> sizes[] = {{1200, 800}, {601, 400}, {600, 399}, {40000, 40000}, {65500, 65500}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Album::p = {photoClaiming(taken, w, h)};
        openAlbum();
        EXPECT_EQ(thumbnails(), 0);
        clickOn("Album.mc.pic1");
        EXPECT_EQ(Album::zt, 1) << "nothing to enlarge";
        EXPECT_EQ(Main::zt, 1);
        clickOn("Album.back");
    }
    // Writing the true size must change no byte. This shows that the helper touches only the size
    // fields, so the refusals above are due to the size.
    EXPECT_EQ(photoClaiming(taken, 600, 400), taken);
}

}  // namespace
}  // namespace veskora::testing
