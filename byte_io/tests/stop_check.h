// A stop ends the process; this checks it in a forked child: status and exact message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "exact_pattern.h"
#include "failure.h"

// The statement must stop the run with the failure status and exactly this line on
// standard error.
#define EXPECT_STOP(statement, message)                                                    \
  EXPECT_EXIT(statement, ::testing::ExitedWithCode(::contest::byte_io::kFailureStatus), \
              ::contest::testing::exactly(std::string(message) + "\n"))
