#pragma once
// Writes the plot's bitmap to a file as an 8-bit grayscale PNG, pixel for pixel (libpng's
// simplified writer: no metadata beyond the image itself). Throws quorvane::Exception with the
// file's name and libpng's reason when the file cannot be written, and for a bitmap without
// pixels, which PNG cannot hold.

#include <cstdint>
#include <string>

#include "plot/bitmap.h"

namespace quorvane::cli {

void writePng(const Bitmap& bitmap, const std::string& path);

// Throws as writePng does for a picture of that size without pixels; for checking before the
// picture is drawn.
void requirePngSize(std::int32_t width, std::int32_t height, const std::string& path);

}  // namespace quorvane::cli
