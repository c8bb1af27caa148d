// Kit failures end the process; these helpers check them in a forked child.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace kit_test {

// A regular expression that matches exactly `text` and nothing else.
inline std::string exactly(const std::string& text) {
  std::string pattern = "^";
  for (char c : text) {
    if (std::string("[](){}.*+?^$|\\").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace kit_test

// The statement must end the run with status 3 and exactly this line on standard error.
#define EXPECT_KIT_FAIL(statement, message) \
  EXPECT_EXIT(statement, ::testing::ExitedWithCode(3), kit_test::exactly(std::string("FAIL ") + (message) + "\n"))
