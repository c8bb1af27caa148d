// A stop ends the process; this checks it in a forked child: status and exact message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "failure.h"

namespace contest::byte_io::testing {

// A regular expression that matches exactly `text` and nothing else.
inline std::string exactly(const std::string& text) {
  std::string pattern = "^";
  for (char c : text) {
    if (std::string("[](){}.*+?^$|\\").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "$";
}

}  // namespace contest::byte_io::testing

// The statement must stop the run with the failure status and exactly this line on
// standard error.
#define EXPECT_STOP(statement, message)                                                    \
  EXPECT_EXIT(statement, ::testing::ExitedWithCode(::contest::byte_io::kFailureStatus), \
              ::contest::byte_io::testing::exactly(std::string(message) + "\n"))
