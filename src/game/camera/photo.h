#pragma once
#include <cstdint>
#include <vector>

namespace veskora {
namespace rt {
class DisplayObject;
}

// A photo of the camera: 600 × 400 pixels, JPEG.
constexpr int kPhotoWidth = 600, kPhotoHeight = 400, kPhotoQuality = 50;

// Draws `view` in its own coordinates onto a white 600 × 400 picture and encodes it; empty
// when the runtime has no graphics.
std::vector<uint8_t> takePhoto(const rt::DisplayObject& view);

}  // namespace veskora
