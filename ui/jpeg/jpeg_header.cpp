// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>

#include "ui/jpeg/jpeg_decoder.h"

// The header is read by walking the marker segments, without libjpeg: the About box reads it when
// it is built, at start-up, and libjpeg's code then stays out of memory until the logo is first
// drawn. The walk accepts what libjpeg's header reading accepts for a picture: a start of image,
// segments that fit the data, a frame header with a size and components, and a scan after it.

namespace quorvane::ui {

namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;

// SOF0 to SOF15, less the three markers in that range that are no frame header (DHT, JPG, DAC).
bool isFrameHeader(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers, which have no place
// before the first scan.
bool standsAlone(unsigned char marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

int bigEndian16(std::span<const unsigned char> data, std::size_t at) {
  return data[at] << 8 | data[at + 1];
}

}  // namespace

std::optional<JpegHeader> readJpegHeader(std::span<const unsigned char> data) {
  if (data.size() < 2 || data[0] != kMarkerPrefix || data[1] != kStartOfImage) return std::nullopt;
  std::optional<JpegHeader> frame;
  std::size_t at = 2;
  while (at + 4 <= data.size()) {
    if (data[at] != kMarkerPrefix) return std::nullopt;
    const unsigned char marker = data[at + 1];
    if (marker == kMarkerPrefix) {  // a fill byte before the marker
      ++at;
      continue;
    }
    if (marker == kEndOfImage || standsAlone(marker)) return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(bigEndian16(data, at + 2));
    if (length < 2 || at + 2 + length > data.size()) return std::nullopt;
    const std::size_t body = at + 4;
    if (marker == kStartOfScan) return frame;
    if (isFrameHeader(marker)) {
      // Precision (1 byte), height, width, component count; a second frame header is an error.
      if (frame || length < 8) return std::nullopt;
      const JpegHeader header{bigEndian16(data, body + 3), bigEndian16(data, body + 1),
                              data[body + 5]};
      if (header.width == 0 || header.height == 0 || header.components == 0) return std::nullopt;
      frame = header;
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace quorvane::ui
