// Random valid sorvenn files through both programs: the validator accepts every one, and
// sorvenn_ok's swaps are disjoint, as many as the value graph needs, and leave a maximum
// matching's worth of tree edges joining equal values.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "run_program.h"
#include "sorvenn_files.h"

using contest::testing::run_program;

namespace {

TEST(SorvennProperty, RandomFilesGiveMaximumMatchings) {
  std::mt19937 rng(20240611);
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int file = 0; file < 20; file++) {
    SCOPED_TRACE("file " + std::to_string(file));
    std::vector<sorvenn_test::Case> cases;
    const int t = draw(1, 80);
    for (int k = 0; k < t; k++) {
      const int limit = file % 5 == 4 && k == 0 ? 3000 : (k % 4 == 0 ? 60 : 6);
      cases.push_back(sorvenn_test::random_case(rng, draw(1, limit)));
    }
    const std::string text = sorvenn_test::to_text(cases);

    const auto v = run_program("sorvenn_validator", {}, text);
    ASSERT_EQ(v.err, "");
    ASSERT_EQ(v.status, 0);

    const auto r = run_program("sorvenn_ok", {}, text);
    ASSERT_EQ(r.err, "");
    ASSERT_EQ(r.status, 0);
    std::vector<std::vector<std::pair<int, int>>> answers;
    ASSERT_TRUE(sorvenn_test::parse_answers(r.out, cases.size(), answers)) << r.out;
    for (size_t k = 0; k < cases.size(); k++)
      ASSERT_EQ(sorvenn_test::check_answer(cases[k], answers[k]), "") << "test case " << k + 1 << ":\n" << sorvenn_test::to_text({cases[k]}).substr(0, 2000);
  }
}

}  // namespace
