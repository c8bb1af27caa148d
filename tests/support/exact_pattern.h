// exactly(text): a regular expression (as GoogleTest's death tests take one) that matches
// exactly `text` and nothing else.
#pragma once

#include <string>

namespace contest::testing {

inline std::string exactly(const std::string& text) {
  std::string pattern = "^";
  for (char c : text) {
    if (std::string("[](){}.*+?^$|\\").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace contest::testing
