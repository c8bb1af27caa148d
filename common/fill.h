// fill(pattern, args...): replaces each "{}" of pattern, left to right, by the next
// argument in decimal or as text ("u[{}]", 17 -> "u[17]"). Surplus "{}" stay as they are;
// surplus arguments are dropped. Integers and text only. Cost: linear in the result, no
// stream: short names ("u[400000]") stay in the string's own storage.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace contest {

namespace internal {

template <class T>
void fill_append(std::string& out, const T& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // 24 bytes hold every 64-bit value
    out.append(digits, end);
  } else if constexpr (std::is_same_v<T, char>) {
    out.push_back(value);
  } else {
    out.append(std::string_view(value));
  }
}

inline void fill_rest(std::string& out, std::string_view pattern) { out.append(pattern); }

template <class T, class... Rest>
void fill_rest(std::string& out, std::string_view pattern, const T& first, const Rest&... rest) {
  const auto at = pattern.find("{}");
  if (at == std::string_view::npos) {
    out.append(pattern);
    return;
  }
  out.append(pattern.substr(0, at));
  fill_append(out, first);
  fill_rest(out, pattern.substr(at + 2), rest...);
}

}  // namespace internal

template <class... Args>
std::string fill(std::string_view pattern, const Args&... args) {
  std::string out;
  internal::fill_rest(out, pattern, args...);
  return out;
}

}  // namespace contest
