// The bare baseline: fread into a 64 KiB buffer and parse signed decimals by hand (no
// checks, no carriage returns); prints the wrapped sum like the reader benchmark.
#include <cstdint>
#include <cstdio>

namespace {

char buffer[1 << 16];
std::size_t len = 0, at = 0;

int next() {
  if (at == len) {
    len = std::fread(buffer, 1, sizeof buffer, stdin);
    at = 0;
    if (len == 0) return -1;
  }
  return static_cast<unsigned char>(buffer[at++]);
}

std::uint64_t read_number() {
  int c = next();
  while (c == ' ' || c == '\n') c = next();
  const bool negative = c == '-';
  if (negative) c = next();
  std::uint64_t value = 0;
  while (c >= '0' && c <= '9') {
    value = value * 10 + static_cast<unsigned>(c - '0');
    c = next();
  }
  return negative ? 0 - value : value;
}

}  // namespace

int main() {
  const std::uint64_t n = read_number();
  std::uint64_t sum = 0;
  for (std::uint64_t i = 0; i < n; ++i) sum += read_number();
  std::printf("%llu\n", static_cast<unsigned long long>(sum));
}
