// Bare baselines for the tamberic benchmark.
//
//   tamberic_bench_baseline parse < FILE   reads standard input with fread in 64 KiB
//                                          chunks, parses every integer, prints their sum
//   tamberic_bench_baseline write BYTES    writes exactly BYTES bytes of edge lines
//                                          "u v t" (values from a xorshift, formatted
//                                          with to_chars) to standard output with fwrite
//   tamberic_bench_baseline touch PAGES    touches PAGES fresh pages of 4 KiB, so that the
//                                          cost of a page fault on this machine can be read
// Cost: O(bytes) each.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static int parse() {
  std::vector<char> buffer(1 << 16);
  long long sum = 0, value = 0;
  bool in_number = false, negative = false;
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0) {
    for (std::size_t i = 0; i < got; ++i) {
      const char c = buffer[i];
      if (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        in_number = true;
      } else {
        if (in_number) sum += negative ? -value : value;
        value = 0;
        in_number = false;
        negative = c == '-';
      }
    }
  }
  if (in_number) sum += negative ? -value : value;
  std::printf("%lld\n", sum);
  return 0;
}

static int write(long long bytes) {
  std::vector<char> buffer(1 << 16);
  std::size_t used = 0;
  unsigned long long state = 88172645463325252ULL;
  auto next = [&state](unsigned long long bound) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state % bound + 1;
  };
  while (bytes > 0) {
    char line[64];
    std::size_t len = 0;
    for (const unsigned long long bound : {400000ULL, 400000ULL, 1000000ULL}) {
      len = static_cast<std::size_t>(std::to_chars(line + len, line + 40, next(bound)).ptr - line);
      line[len++] = bound == 1000000ULL ? '\n' : ' ';
    }
    if (static_cast<long long>(len) > bytes) len = static_cast<std::size_t>(bytes);
    if (used + len > buffer.size()) {
      std::fwrite(buffer.data(), 1, used, stdout);
      used = 0;
    }
    std::memcpy(buffer.data() + used, line, len);
    used += len;
    bytes -= static_cast<long long>(len);
  }
  std::fwrite(buffer.data(), 1, used, stdout);
  return 0;
}

static int touch(long long pages) {
  const std::size_t bytes = static_cast<std::size_t>(pages) * 4096;
  auto* memory = static_cast<volatile char*>(std::malloc(bytes));
  if (memory == nullptr) return 1;
  for (std::size_t i = 0; i < bytes; i += 4096) memory[i] = 1;
  return 0;
}

int main(int argc, char* argv[]) {
  if (argc == 2 && std::strcmp(argv[1], "parse") == 0) return parse();
  if (argc == 3 && std::strcmp(argv[1], "write") == 0) return write(std::atoll(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "touch") == 0) return touch(std::atoll(argv[2]));
  std::fprintf(stderr, "usage: tamberic_bench_baseline parse < FILE | write BYTES | touch PAGES\n");
  return 2;
}
