#!/usr/bin/env bash
# Installs what is missing, builds the release preset, and runs problem velmora end to end:
# a random test for 7 cars, its validation, and the solution's overtakes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
test_file=$(mktemp)
trap 'rm -f "$test_file"' EXIT
build/bin/velmora_generator_random 7 >"$test_file"
echo "--- test (velmora_generator_random 7)"
cat "$test_file"
echo "--- verdict (velmora_validator)"
if build/bin/velmora_validator <"$test_file"; then echo "accepted"; else echo "rejected (exit status $?)"; fi
echo "--- answer (velmora_ok)"
build/bin/velmora_ok <"$test_file"
