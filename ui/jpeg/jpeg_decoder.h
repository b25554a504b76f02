// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding a baseline JPEG picture held in memory, with libjpeg (API version 62).
//
// readJpegHeader reads only the header: the picture's size and number of components, by itself
// (jpeg_header.cpp), so that libjpeg is not paged in before the picture is decoded.
// decodeJpeg decodes the whole picture in full colour at full size into a 24-bit RGB image.
// Neither throws: data that is no JPEG picture, or that libjpeg refuses, gives std::nullopt or a
// null image, and libjpeg's warnings are dropped.

#include <QImage>
#include <optional>
#include <span>

namespace quorvane::ui {

struct JpegHeader {
  int width;
  int height;
  int components;
};

std::optional<JpegHeader> readJpegHeader(std::span<const unsigned char> data);

QImage decodeJpeg(std::span<const unsigned char> data);

}  // namespace quorvane::ui
