#!/usr/bin/env bash
# Builds every fuzz harness (fuzz/*_fuzz.cpp) with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build/fuzz, and runs each for MINUTES, at most JOBS at a time.
#   scripts/fuzz.sh [MINUTES [JOBS [HARNESS...]]]     (defaults: 10 minutes, 4 at a time, all)
# New inputs are kept in build/fuzz/corpus/<name>, findings in build/fuzz/findings/<name>, the
# output in build/fuzz/logs/<name>.log. Exits 1 when any harness found something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
install_missing_packages
install_missing_packages "$root/scripts/fuzz-packages.txt"

minutes=${1:-10}
jobs=${2:-4}
shift $(($# < 2 ? $# : 2))
build=$root/build/fuzz

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DLANEWAY_LIBFUZZER=ON -DLANEWAY_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS="-O1 -g -fsanitize=fuzzer-no-link $sanitizers" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" --target fuzzers -j 8

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    harnesses+=("${name%_fuzz}")
  done
fi

run_one() {
  local name=$1
  mkdir -p "$build/corpus/$name" "$build/findings/$name" "$build/logs"
  (cd "$build/findings/$name" &&
   LANEWAY_TEST_TMP="$build/scratch" "$build/fuzz/${name}_fuzz" -max_total_time=$((minutes * 60)) -timeout=60 \
     -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$build/findings/$name/" \
     "$build/corpus/$name" "$root/fuzz/corpus/$name") >"$build/logs/$name.log" 2>&1 && true
  echo $? >"$build/logs/$name.status"
}

for name in "${harnesses[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  echo "fuzzing $name for $minutes min" >&2
  rm -f "$build/logs/$name.status"
  run_one "$name" &
done
wait
found=0
for name in "${harnesses[@]}"; do
  if [[ $(cat "$build/logs/$name.status" 2>/dev/null) == 0 ]]; then
    echo "$name: no finding ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$name.log" | awk '{print $2}') runs)"
  else
    echo "$name: FINDING, see $build/logs/$name.log and $build/findings/$name/"
    found=1
  fi
done
exit $found
