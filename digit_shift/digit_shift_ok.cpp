// digit_shift_ok: for each whitespace-separated equation token over digits, '+', '-' and
// '=', prints "Correct" if it holds, else the first token (source digit ascending, then
// insert position ascending) that holds after moving one digit, else "Impossible".
// A token holds when it is well formed (digits at both ends, no two signs side by side,
// numbers of at most 10 digits without a leading zero) and its first two sides are equal;
// a token with no '=' never holds, so it is answered "Impossible".
// A read of standard input or a write of standard output that fails ends the run with
// status 1 (solution_end.h).
// Cost: O(L^3) per token of length L (L^2 candidates, each built and checked in O(L)).
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "big_stack.h"
#include "solution_end.h"
#include "wrapping.h"

using contest::wrapping_add;

static std::string s;

static bool is_digit(char c) { return c >= '0' && c <= '9'; }

// check never changes its equation, so it reads the caller's string in place; the sides go
// into one array kept between calls, so a candidate costs no allocation.
static bool check(const std::string& t) {
  const size_t len = t.size();
  for (size_t i = 0; i < len; i++) {
    if (is_digit(t[i])) continue;
    if (i == 0 || i == len - 1 || !is_digit(t[i - 1]) || !is_digit(t[i + 1])) return false;
  }
  int64_t sign = 1, side = 0, number = 0, digits = 0;
  static std::vector<int64_t> sides;
  sides.clear();
  for (char c : t) {
    if (c == '=') {
      side = wrapping_add(side, sign * number);
      sides.push_back(side);
      side = 0, sign = 1, number = 0, digits = 0;
    } else if (c == '+' || c == '-') {
      side = wrapping_add(side, sign * number);
      sign = c == '+' ? 1 : -1;
      number = 0, digits = 0;
    } else {
      digits++;
      number = number * 10 + (c - 48);
      if (digits > 1 && number < 10) return false;
      if (digits > 10) return false;
    }
  }
  sides.push_back(wrapping_add(side, sign * number));
  // Without an '=' there is only one side, and nothing to compare it with.
  return sides.size() >= 2 && sides[0] == sides[1];
}

static void solve() {
  if (check(s)) {
    std::cout << "Correct\n";
    return;
  }
  const size_t len = s.size();
  std::string r, candidate;  // reused: after the first candidate no allocation
  for (size_t i = 0; i < len; i++) {
    if (!is_digit(s[i])) continue;
    r.assign(s).erase(i, 1);
    for (size_t j = 0; j < len; j++) {
      candidate.assign(r).insert(j, 1, s[i]);
      if (check(candidate)) {
        std::cout << candidate << '\n';
        return;
      }
    }
  }
  std::cout << "Impossible\n";
}

static int run(int, char*[]) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  contest::use_checked_streams();
  while (std::cin >> s) solve();
  contest::finish_run();
  return 0;
}

int main(int argc, char* argv[]) { return contest::run_with_big_stack(argc, argv, run); }
