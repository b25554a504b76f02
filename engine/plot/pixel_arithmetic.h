#pragma once
// 32-bit two's-complement pixel arithmetic that wraps around, as the plot's integer steps do.
// Computed in unsigned arithmetic, where wrapping is defined; the conversion back to a signed
// value is modular.

#include <cstdint>

namespace quorvane::pixel {

constexpr std::int32_t add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t subtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t multiply(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The low 32 bits of a 64-bit integer, read as a signed 32-bit integer.
constexpr std::int32_t low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace quorvane::pixel
