#pragma once
#include <string>

#include "runtime/bitmap.h"

namespace veskora::render {

// Writes the opaque `bmp` as an 8-bit RGB PNG (alpha dropped); false, with nothing left
// behind, when it cannot.
bool writePng(const rt::Bitmap& bmp, const std::string& path);

}  // namespace veskora::render
