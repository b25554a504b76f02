// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_request.h"

#include <algorithm>
#include <limits>

#include "cli/bit_hex.h"
#include "number_text/decimal_separator.h"

namespace quorvane::cli {
namespace {

std::string inQuotes(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

const std::string& stringMember(const Json& value, std::string_view name) {
  if (!value.is_string()) throw RequestError(inQuotes(name) + " must be a string");
  return value.get_ref<const std::string&>();
}

}  // namespace

Request::Request(const Json& value) : value_(value) {
  if (!value_.is_object()) throw RequestError("a request must be a JSON object");
  op_ = stringMember(member("op"), "op");
  if (value_.contains("separator")) {
    const std::string& separator = stringMember(member("separator"), "separator");
    const std::string problem = decimalSeparatorProblem(separator);
    if (!problem.empty()) throw RequestError("\"separator\" " + problem);
    separator_ = separator[0];
  }
}

void Request::checkMembers(std::span<const std::string_view> opMembers) const {
  for (const auto& [name, unused] : value_.items()) {
    if (name == "op" || name == "separator" ||
        std::ranges::find(opMembers, name) != opMembers.end()) {
      continue;
    }
    throw RequestError("unknown member " + inQuotes(name) + " for op " + inQuotes(op_));
  }
}

const Json& Request::member(std::string_view name) const {
  const auto found = value_.find(std::string(name));
  if (found == value_.end()) throw RequestError("missing member " + inQuotes(name));
  return *found;
}

std::string Request::text(std::string_view name) const {
  return stringMember(member(name), name);
}

std::vector<std::string> Request::texts(std::string_view name, std::size_t count) const {
  const Json& array = member(name);
  const std::string shape =
      inQuotes(name) + " must be an array of " + std::to_string(count) + " strings";
  if (!array.is_array() || array.size() != count) throw RequestError(shape);
  std::vector<std::string> result;
  for (const Json& element : array) {
    if (!element.is_string()) throw RequestError(shape);
    result.push_back(element.get<std::string>());
  }
  return result;
}

std::int32_t Request::int32(std::string_view name) const {
  const Json& value = member(name);
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= kMax
                    : value.is_number_integer()
                        ? value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax
                        : false;
  if (!fits) throw RequestError(inQuotes(name) + " must be an integer of 32 bits");
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

std::uint64_t Request::bits64(std::string_view name) const {
  const std::optional<std::uint64_t> bits = bitsFromHex16(stringMember(member(name), name));
  if (!bits) throw RequestError(inQuotes(name) + " must be 16 hexadecimal digits");
  return *bits;
}

}  // namespace quorvane::cli
