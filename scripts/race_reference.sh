#!/bin/bash
# Records the results of a fixed set of 45 computer-driven races (Race1-5 at difficulties 0-3 with player
# cars 0 and 2, and an 8-car two-lap race a track), one JSON file each, so that a change meant to leave
# every race as it was can be checked: record with the build before and after, then `diff -r` the two.
#   scripts/race_reference.sh build/release/app/laneway /tmp/races-before
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 LANEWAY_EXECUTABLE OUTPUT_DIR" >&2
  exit 2
fi
laneway=$(realpath "$1")
out=$2
mkdir -p "$out"
export laneway out
{
  for track in 1 2 3 4 5; do
    for difficulty in 0 1 2 3; do
      for car in 0 2; do echo "$track $difficulty $car 5 3"; done
    done
    echo "$track 1 6 8 2"
  done
} | xargs -P "$(nproc)" -L 1 bash -c '
  "$laneway" race --track "Race$0" --difficulty "$1" --car "$2" --cars "$3" --laps "$4" --seed 1 --json 2>/dev/null |
    grep -v wall > "$out/Race$0-difficulty$1-car$2-cars$3.json"'
ls "$out" | wc -l
