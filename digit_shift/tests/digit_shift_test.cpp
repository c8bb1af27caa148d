// Runs digit_shift_ok as a process: fixed answers, and a stress run against a brute force
// that judges equations by splitting them at signs instead of scanning them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

using contest::testing::expect_run;
using contest::testing::run_program;

struct Case {
  std::string input;
  std::string output;
};

TEST(DigitShift, Answers) {
  const std::string ones10(10, '1'), ones11(11, '1');
  const std::vector<Case> cases = {
      {"1+1=2\n", "Correct\n"},
      {"1=1=2\n", "Correct\n"},  // the third side is not compared
      {"12=21\n", "21=21\n"},
      {"100=1\n", "10=10\n"},
      {"39+2=32\n", "9+23=32\n"},  // lower source index first
      {"2+62=28\n", "26+2=28\n"},  // lower insert position first
      {"1+1=3\n", "Impossible\n"},
      {"0=00\n", "Impossible\n"},
      {"0=0\n", "Correct\n"},
      {"10-1=9\n", "Correct\n"},
      {ones10 + "=" + ones10 + "\n", "Correct\n"},
      {ones11 + "=" + ones11 + "\n", "Impossible\n"},
      {"-21=1\n", "2-1=1\n"},
      {"1+=12\n", "1+1=2\n"},
      {"-1=1\n", "Impossible\n"},
      {"9999999999=9999999999\n", "Correct\n"},
      {"1+2=3=\n", "Impossible\n"},  // ends with a sign
      // No '=': nothing to compare, and no move can add one.
      {"5\n", "Impossible\n"},
      {"12\n", "Impossible\n"},
      {"1+1\n", "Impossible\n"},
      {"+-\n", "Impossible\n"},
      // Several tokens in any white space, one line each, in order.
      {"1+1=2 12=21\t1+1=3\r\n\n  39+2=32", "Correct\n21=21\nImpossible\n9+23=32\n"},
      {"", ""},
      {" \n\t", ""},
  };
  for (const auto& c : cases) {
    expect_run("digit_shift_ok", {}, c.input, {c.output, "", 0});
  }
}

// Splits text at every character in separators; keeps empty pieces.
std::vector<std::string> split(const std::string& text, const std::string& separators) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (separators.find(c) != std::string::npos)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

// A number: one to ten decimal digits, no leading zero unless it is "0".
bool is_number(const std::string& term) {
  if (term.empty() || term.size() > 10 || (term.size() > 1 && term[0] == '0')) return false;
  return std::all_of(term.begin(), term.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An equation holds when it has two or more sides, each numbers joined by '+' or '-',
// and its first two sides are equal.
bool holds(const std::string& t) {
  const auto sides = split(t, "=");
  if (sides.size() < 2) return false;
  std::vector<int64_t> values;
  for (const auto& side : sides) {
    const auto terms = split(side, "+-");
    if (!std::all_of(terms.begin(), terms.end(), is_number)) return false;
    std::string signs;
    for (char c : side)
      if (c == '+' || c == '-') signs += c;
    int64_t value = std::stoll(terms[0]);
    for (size_t i = 1; i < terms.size(); i++) value += (signs[i - 1] == '-' ? -1 : 1) * std::stoll(terms[i]);
    values.push_back(value);
  }
  return values[0] == values[1];
}

std::string brute(const std::string& t) {
  if (holds(t)) return "Correct";
  for (size_t from = 0; from < t.size(); from++) {
    if (t[from] < '0' || t[from] > '9') continue;
    const std::string rest = t.substr(0, from) + t.substr(from + 1);
    for (size_t to = 0; to <= rest.size(); to++) {
      const std::string candidate = rest.substr(0, to) + t[from] + rest.substr(to);
      if (holds(candidate)) return candidate;
    }
  }
  return "Impossible";
}

TEST(DigitShift, MatchesBruteForce) {
  std::mt19937 rng(20240601);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  std::vector<std::string> tokens;
  for (int iter = 0; iter < 3000; iter++) {
    std::string t;
    if (iter % 3 == 0) {
      // A true equation a+b=c or a-b=c, then one random digit moved.
      const int x = pick(0, 120), y = pick(0, 120);
      const bool plus = pick(0, 1) == 1;
      t = std::to_string(x) + (plus ? "+" : "-") + std::to_string(y) + "=" + std::to_string(plus ? x + y : x - y);
      if (t.find('-', t.find('=')) != std::string::npos) t = std::to_string(x) + "=" + std::to_string(x);
      std::vector<size_t> digits;
      for (size_t i = 0; i < t.size(); i++)
        if (t[i] >= '0' && t[i] <= '9') digits.push_back(i);
      const size_t from = digits[pick(0, static_cast<int>(digits.size()) - 1)];
      const char moved = t[from];
      t.erase(from, 1);
      t.insert(static_cast<size_t>(pick(0, static_cast<int>(t.size()))), 1, moved);
    } else if (iter % 3 == 1) {
      // Short random strings over the whole alphabet.
      const std::string alphabet = "0123456789000111+-=";
      const int len = pick(1, 8);
      for (int i = 0; i < len; i++) t += alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)];
    } else {
      // Long numbers around the ten-digit limit.
      const std::string digits = "0001";
      const int left = pick(8, 11), right = pick(8, 11);
      t += '1';
      for (int i = 1; i < left; i++) t += digits[pick(0, 3)];
      t += pick(0, 3) == 0 ? "+0=1" : "=1";
      for (int i = 1; i < right; i++) t += digits[pick(0, 3)];
    }
    tokens.push_back(t);
  }
  std::string input, expected;
  for (size_t i = 0; i < tokens.size(); i++) {
    const auto& t = tokens[i];
    input += t + (i % 2 ? " " : "\n");
    expected += brute(t) + "\n";
  }
  const auto r = run_program("digit_shift_ok", {}, input);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  std::istringstream got(r.out), want(expected);
  std::string got_line, want_line;
  for (const auto& t : tokens) {
    std::getline(got, got_line);
    std::getline(want, want_line);
    ASSERT_EQ(got_line, want_line) << "token: " << t;
  }
  EXPECT_EQ(r.out, expected);
}

}  // namespace
