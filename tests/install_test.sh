#!/usr/bin/env bash
# Installs the built game into a prefix of its own and checks what lies where; then moves the prefix elsewhere and
# starts the game from there, with no display, until its workshop is ready.
# Usage: tests/install_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
id=com.quorvane.zerur
sizes=(16 24 32 48 64 128 256 512)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work/prefix"
[[ -f bin/zerur && -x bin/zerur && ! -L bin/zerur ]] || fail "bin/zerur is not the program itself"
[[ ! -e lib ]] || fail "something went under lib/: $(find lib | head -3 | tr '\n' ' ')"
[[ -f share/zerur/scenes/workshop.json && -f share/zerur/Zerur/Economy.json ]] || fail "no assets in share/zerur"

for size in "${sizes[@]}"; do
    icon=share/icons/hicolor/${size}x${size}/apps/$id.png
    # A PNG gives its width and height as big-endian words at bytes 16 and 20.
    header=$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n' || true)
    [[ $header == $(printf '%08x%08x' "$size" "$size") ]] || fail "$icon is not $size by $size"
done

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=zerur" "$desktop" || fail "the desktop entry does not start zerur"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo launches no $id"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's latest release is not $version"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo" >&2 || fail "the metainfo is not valid"
else
    echo "appstreamcli is missing: the metainfo was not validated" >&2
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" >&2 || fail "the desktop entry is not valid"
else
    echo "desktop-file-validate is missing: the desktop entry was not validated" >&2
fi

# The program finds its assets from where it lies, wherever the prefix is moved.
mv "$work/prefix" "$work/moved"
cd "$work/moved"
[[ $(bin/zerur --version) == "zerur $version" ]] || fail "the moved program does not give its version"
export HOME=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME
timeout -s KILL 120 bin/zerur --data-dir "$work/data" >"$work/log" 2>&1 &
game=$!
while kill -0 "$game" 2>/dev/null && ! grep -q "The workshop is ready." "$work/log"; do
    sleep 0.2
done
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$game" || status=$?
grep -q "The workshop is ready." "$work/log" && ((status == 0)) ||
    fail "the moved program did not start (status $status): $(tail -3 "$work/log")"

((failures == 0))
