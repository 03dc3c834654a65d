#pragma once
// Checks of the fields of descriptor records (sheets, sequences): each gives the reason a field
// is wrong, or nothing when it is right, so that the caller can say which field of which file.
#include <optional>
#include <string>

#include "engine/Value.hpp"

namespace engine::descriptor {

// No picture is larger than this many units a side.
inline constexpr double kLargestSide = 16384;

// A value as a message shows it: its JSON text, cut when long.
std::string shown(const Value& v);

// A number field of `record` into `out`: finite, at least `least` (above it when `above`), at
// most `most`. Absent is fine unless required.
std::optional<std::string> numberField(const Value& record, const char* key, bool required, double least, bool above,
                                       double most, double& out);

// A whole number field within [least, most].
std::optional<std::string> wholeField(const Value& record, const char* key, bool required, long long least,
                                      long long most, int& out);

}  // namespace engine::descriptor
