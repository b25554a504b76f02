// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/png_file.h"

#include <png.h>

#include <cstring>

#include "cli/whole_file.h"
#include "engine/errors.h"

namespace quorvane::cli {

namespace {

// png_image holds libpng's state between begin and end; png_image_free releases it on any path.
class PngImage {
 public:
  PngImage() {
    // libpng expects the structure zeroed and its version set before use; a zeroed one also holds
    // nothing for the destructor to free.
    std::memset(&image_, 0, sizeof image_);
    image_.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image_); }
  // A copy would share libpng's state, and both destructors would free it.
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
  png_image& get() { return image_; }

 private:
  png_image image_;
};

}  // namespace

void requirePngSize(std::int32_t width, std::int32_t height, const std::string& path) {
  if (width <= 0 || height <= 0) {
    throw Exception("Cannot write " + path + ": a picture of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels has no PNG form");
  }
}

void writePng(const Bitmap& bitmap, std::FILE* file, const std::string& name) {
  // Comes before the casts to unsigned, which would turn a negative side into a huge one.
  requirePngSize(bitmap.width(), bitmap.height(), name);
  PngImage image;
  image.get().width = static_cast<png_uint_32>(bitmap.width());
  image.get().height = static_cast<png_uint_32>(bitmap.height());
  image.get().format = PNG_FORMAT_GRAY;
  // The bitmap's rows are exactly `width` bytes apart, top row first.
  const png_int_32 rowStride = bitmap.width();
  // Returns 0 on failure, with the reason in the image's message. The null pointer is the
  // colormap, which grayscale does not use.
  if (png_image_write_to_stdio(&image.get(), file, 0, bitmap.data(), rowStride, nullptr) == 0) {
    throw Exception("Cannot write " + name + ": " + image.get().message);
  }
}

void writePngFile(const Bitmap& bitmap, const std::string& path) {
  // writePng checks this too, but only once writeWholeFile has called it; here a bad size stops
  // before any file work.
  requirePngSize(bitmap.width(), bitmap.height(), path);
  writeWholeFile(path, [&](std::FILE* file) { writePng(bitmap, file, path); });
}

// The pixels must hold width * height * 3 bytes, since libpng is given only a pointer and the row
// stride.
std::vector<std::uint8_t> rgbPngBytes(const std::vector<std::uint8_t>& pixels, std::int32_t width,
                                      std::int32_t height) {
  PngImage image;
  image.get().width = static_cast<png_uint_32>(width);
  image.get().height = static_cast<png_uint_32>(height);
  image.get().format = PNG_FORMAT_RGB;
  // Three bytes per pixel: a width of 100 gives rows 300 bytes apart.
  const png_int_32 rowStride = width * 3;
  // The size goes both ways: with a buffer it brings in the capacity and comes back as the bytes
  // written; without one it comes back as the bytes needed.
  const auto write = [&](void* memory, png_alloc_size_t& size) {
    if (png_image_write_to_memory(&image.get(), memory, &size, 0, pixels.data(), rowStride,
                                  nullptr) == 0) {
      throw Exception(std::string("Cannot make the PNG picture: ") + image.get().message);
    }
  };
  png_alloc_size_t size = 0;
  write(nullptr, size);  // only measures
  std::vector<std::uint8_t> bytes(size);
  write(bytes.data(), size);
  // Trims the buffer to what the second call reports as written.
  bytes.resize(size);
  return bytes;
}

}  // namespace quorvane::cli
