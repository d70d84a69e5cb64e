#pragma once
// kpl::Value: a boxed value of one of the types the system passes around.
// Absent is std::monostate. Read it with std::get_if / std::holds_alternative.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kpl {

using Bytes = std::vector<std::uint8_t>;

using Value = std::variant<std::monostate, bool, char16_t, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                           std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string, Bytes>;

inline bool IsNone(const Value& v) { return std::holds_alternative<std::monostate>(v); }

} // namespace kpl
