#!/bin/sh
# The start scene, a race and a city played from a read-only copy of the content, once from the folder
# and once through SDL's streams with its index (the way a phone reads its package). Each run plays
# without an error, reads its content (the asset files count the reads), fonts included, leaves the
# copy exactly as it was, and opens nothing of the real asset folder or the system's fonts. Exit 77
# (skipped) when system calls cannot be traced.
set -eu
laneway=$1 real=$(cd "$2" && pwd) scenario=$3 indexer=$4

# Everything the child needs sits in one folder nobody can reach: the build tree may be private.
work=$(mktemp -d "${TMPDIR:-/tmp}/laneway-read-only.XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$laneway" "$work/laneway"
cp "$scenario" "$work/run.scenario"
cp -R "$real" "$work/assets"
# With the fonts in the content, as a phone has them, text is drawn from those and not the system's.
system_fonts=/usr/share/fonts/truetype/dejavu
mkdir "$work/assets/fonts"
cp "$system_fonts/DejaVuSans.ttf" "$system_fonts/DejaVuSans-Bold.ttf" "$work/assets/fonts/"
"$indexer" "$work/assets"
sums() { (cd "$work/assets" && find . -exec ls -ld --time-style=+%s.%N {} + | awk '{print $1, $5, $6, $7}' | sort) }
chmod -R a-w "$work/assets"
before=$(sums)

# Permissions do not bind the superuser: play as nobody then.
as_player=""
if [ "$(id -u)" = 0 ]; then as_player="setpriv --reuid=65534 --regid=65534 --clear-groups"; fi
traced=yes
strace -f -qq -o /dev/null true 2>/dev/null || traced=no
# The leak checker of a sanitizer build cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

status=0
for reader in "" --sdl-assets; do
    data="$work/data$reader"
    mkdir -p "$data" && chmod 777 "$data"
    run="$as_player env XDG_CACHE_HOME=$data/cache $work/laneway --headless $reader --assets $work/assets --data-dir $data --scenario $work/run.scenario"
    if [ $traced = yes ]; then
        (cd "$data" && strace -f -qq -e trace=%file -o "$work/trace$reader" $run) > "$work/log" 2>&1 || status=$?
    else
        (cd "$data" && $run) > "$work/log" 2>&1 || status=$?
    fi
    cat "$work/log"
    [ $status = 0 ] || { echo "FAIL: the run ${reader:-from the folder} failed ($status)"; exit 1; }
    if grep -q 'laneway error:' "$work/log"; then echo "FAIL: the run ${reader:-from the folder} logged an error"; exit 1; fi
    grep -Eq "content: [1-9][0-9]* reads from $work/assets/" "$work/log" ||
        { echo "FAIL: the run ${reader:-from the folder} read no content through its asset files"; exit 1; }
    if [ $traced = yes ]; then
        if grep -F "\"$real" "$work/trace$reader"; then echo "FAIL: the run opened the real asset folder $real"; exit 1; fi
        if grep -F "\"$system_fonts" "$work/trace$reader"; then echo "FAIL: the run read the system's fonts"; exit 1; fi
        if grep -F "\"$work/assets" "$work/trace$reader" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|mkdir|unlink|rename|rmdir'; then
            echo "FAIL: the run tried to change its content"; exit 1
        fi
    fi
done
[ "$before" = "$(sums)" ] || { echo "FAIL: the content copy changed"; exit 1; }
if [ $traced = no ]; then echo "system calls cannot be traced here: whether the real folder was opened is unchecked"; exit 77; fi
echo "both runs played from the read-only copy and opened nothing of $real"
