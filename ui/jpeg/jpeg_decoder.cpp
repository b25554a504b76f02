// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jpeg/jpeg_decoder.h"

// clang-format off
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace quorvane::ui {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; it jumps back to
// the stage that was running. The stages below hold no C++ object across setjmp, so nothing is
// left undestroyed by the jump.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf stage;
};

[[noreturn]] void jumpToStage(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->stage, 1);
}

void dropMessage(j_common_ptr /*info*/) {}

class Decompressor {
 public:
  explicit Decompressor(std::span<const unsigned char> data) {
    info_.err = jpeg_std_error(&errors_.base);
    errors_.base.error_exit = jumpToStage;
    errors_.base.output_message = dropMessage;
    jpeg_create_decompress(&info_);
    data_ = data;
  }
  ~Decompressor() { jpeg_destroy_decompress(&info_); }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  bool readHeader() {
    if (setjmp(errors_.stage) != 0) return false;
    jpeg_mem_src(&info_, const_cast<unsigned char*>(data_.data()),
                 static_cast<unsigned long>(data_.size()));
    return jpeg_read_header(&info_, TRUE) == JPEG_HEADER_OK;
  }

  JpegHeader header() const {
    return {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height),
            info_.num_components};
  }

  // Decodes into rows of width * 3 bytes, `stride` bytes apart, of an image of the header's size.
  bool decodeInto(unsigned char* rows, std::size_t stride) {
    if (setjmp(errors_.stage) != 0) return false;
    info_.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info_);
    while (info_.output_scanline < info_.output_height) {
      JSAMPROW row = rows + static_cast<std::size_t>(info_.output_scanline) * stride;
      jpeg_read_scanlines(&info_, &row, 1);
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

 private:
  ErrorManager errors_{};
  jpeg_decompress_struct info_{};
  std::span<const unsigned char> data_;
};

}  // namespace

QImage decodeJpeg(std::span<const unsigned char> data) {
  Decompressor decompressor(data);
  if (!decompressor.readHeader()) return {};
  const JpegHeader header = decompressor.header();
  QImage image(header.width, header.height, QImage::Format_RGB888);
  if (image.isNull()) return {};
  if (!decompressor.decodeInto(image.bits(), static_cast<std::size_t>(image.bytesPerLine()))) {
    return {};
  }
  return image;
}

}  // namespace quorvane::ui
