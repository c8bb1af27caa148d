// fill(pattern, args...): replaces each "{}" of pattern, left to right, by the next
// argument in decimal or as text ("u[{}]", 17 -> "u[17]"). Surplus "{}" stay as they are;
// surplus arguments are dropped. Integers, characters and text only.
// Cost: linear in the result; short results (names such as "u[400000]", made once per
// value read) are assembled on the stack and cost no allocation.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace contest {

namespace internal {

// Collects the result: on the stack while it is short, in a string beyond that.
class FillSink {
 public:
  void put(const char* text, std::size_t size) {
    if (!spilled_ && length_ + size <= sizeof small_) {
      for (std::size_t i = 0; i < size; ++i) small_[length_++] = text[i];
      return;
    }
    if (!spilled_) {
      big_.assign(small_, length_);
      spilled_ = true;
    }
    big_.append(text, size);
  }
  std::string str() { return spilled_ ? std::move(big_) : std::string(small_, length_); }

 private:
  char small_[48];
  std::size_t length_ = 0;
  bool spilled_ = false;
  std::string big_;
};

template <class T>
void fill_put(FillSink& out, const T& value) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;  // 24 bytes hold every 64-bit value
    out.put(digits, static_cast<std::size_t>(end - digits));
  } else if constexpr (std::is_same_v<T, char>) {
    out.put(&value, 1);
  } else {
    const std::string_view text(value);
    out.put(text.data(), text.size());
  }
}

inline void fill_rest(FillSink& out, std::string_view pattern) { out.put(pattern.data(), pattern.size()); }

template <class T, class... Rest>
void fill_rest(FillSink& out, std::string_view pattern, const T& first, const Rest&... rest) {
  std::size_t at = 0;
  while (at + 1 < pattern.size() && !(pattern[at] == '{' && pattern[at + 1] == '}')) ++at;
  if (at + 1 >= pattern.size()) {
    out.put(pattern.data(), pattern.size());
    return;
  }
  out.put(pattern.data(), at);
  fill_put(out, first);
  fill_rest(out, pattern.substr(at + 2), rest...);
}

}  // namespace internal

template <class... Args>
std::string fill(std::string_view pattern, const Args&... args) {
  internal::FillSink out;
  internal::fill_rest(out, pattern, args...);
  return out.str();
}

}  // namespace contest
