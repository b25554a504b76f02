// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PNG pictures of the tool, pixel for pixel, by libpng's simplified writer (no metadata beyond
// the image itself): the draw command's bitmap in 8-bit grayscale, and the phase portrait's
// pixels in 8-bit RGB. Throws quorvane::Exception with the file's name and the reason when a
// picture cannot be written, and for a bitmap without pixels, which PNG cannot hold.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/plot/canvas.h"

namespace quorvane::cli {

// Into an open stream; `name` names it in messages.
void writePng(const Bitmap& bitmap, std::FILE* file, const std::string& name);

// Into a file, whole or not at all (whole_file.h): a failure leaves no new file and an existing
// file as it was.
void writePngFile(const Bitmap& bitmap, const std::string& path);

// Throws as writePng does for a picture of that size without pixels; for checking before the
// picture is drawn.
void requirePngSize(std::int32_t width, std::int32_t height, const std::string& path);

// An 8-bit RGB picture (3 bytes per pixel, rows top first, no padding) as the bytes of a PNG
// file, made the same way. Requires width and height > 0.
std::vector<std::uint8_t> rgbPngBytes(const std::vector<std::uint8_t>& pixels, std::int32_t width,
                                      std::int32_t height);

}  // namespace quorvane::cli
