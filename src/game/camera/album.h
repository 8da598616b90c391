#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/shell/dialogs.h"

namespace veskora {
namespace rt {
class BitmapView;
}

// The photo album: the game's photos six to a page as thumbnails, one enlarged on a click,
// deleted through its badge. Sits on the in-game screen and takes its own clicks.
class Album : public Dialog {
public:
    using Photo = std::vector<uint8_t>;  // JPEG, 600 × 400
    static constexpr int totalPic = 24;  // capacity
    static constexpr int pagePic = 6;    // photos per page
    static constexpr int lastPage = totalPic / pagePic - 1;

    inline static std::vector<Photo> p;  // the photos of this game, oldest first
    inline static int page = 0;          // the page shown, kept between openings
    inline static bool addPic = false;   // a photo was taken: the next opening shows the last page
    inline static int zt = 0;            // 0 closed, 1 open, 2 a photo enlarged
    inline static std::shared_ptr<Album> shown;  // the open album (`album` of Main), or none

    using Dialog::Dialog;
    // Opens the album on the in-game screen.
    static void open();
    // Whether the album lies under the point: such a click is the album's alone.
    bool covers(double x, double y) const;

private:
    void click(double x, double y) override;
    void drawPage();
    void enlarge(size_t index);
    void shrink();
    void shut(bool sound);
    void onFrame();

    std::shared_ptr<rt::BitmapView> big_;  // the enlarged photo
    double before_ = 1;                    // the input state before the enlargement
};

}  // namespace veskora
