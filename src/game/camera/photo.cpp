/*
 * Photographs a display object over opaque white, which fills whatever it leaves undrawn, as JPEG
 * has no transparency.
 */
#include "game/camera/photo.h"

#include "runtime/bitmap.h"

namespace veskora {

std::vector<uint8_t> takePhoto(const rt::DisplayObject& view) {
    rt::Bitmap picture(kPhotoWidth, kPhotoHeight, 0xFFFFFFFF);
    picture.draw(view);
    return picture.encodeJpeg(kPhotoQuality);
}

}  // namespace veskora
