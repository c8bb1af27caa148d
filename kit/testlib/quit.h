// Verdicts and the kit's one failure path.
//
// quitf(Verdict::fail, fmt, ...) prints "FAIL " and the printf-formatted message on one
// line of standard error and exits with status 3. After setTestCase(k) the message names
// the test case: "FAIL <message> (test case k)". ensuref(cond, fmt, ...) fails the same way
// when cond is false.
#pragma once

#include <string>

// The verdicts a program hands to quitf; a failure exits with status 3.
enum class Verdict : int { fail = 3 };

[[noreturn]] void quitf(Verdict verdict, const char* format, ...) __attribute__((format(printf, 2, 3)));

void ensuref(bool condition, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Marks the start of test case k (1-based) in a validator's input.
void setTestCase(int k);

namespace testlib_internal {

// Ends the run with "FAIL <message>" (and the test case, once one is set); exit status 3.
[[noreturn]] void fail(const std::string& message);

}  // namespace testlib_internal
