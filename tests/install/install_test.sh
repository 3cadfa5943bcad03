#!/usr/bin/env bash
# The desktop install end to end, into a temporary home: the game, its resources, icon and menu
# entry land under PREFIX; the installed game starts with no source or build tree in sight,
# headless on a short script and in its played window (drawn off screen), which keeps its saves
# in the desktop's data folder; uninstalling removes exactly what was installed, leaving the
# saves and the user's other files. Run by ctest: install_test.sh BUILD_DIR
set -euo pipefail
BUILD=$(realpath "$1")
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
PREFIX="$HOME_DIR/my games/.local"  # a space in the path, as a home folder may have
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$PREFIX/share/applications" "$PREFIX/bin"
echo "[Desktop Entry]" >"$PREFIX/share/applications/someone-else.desktop"
echo "#!/bin/sh" >"$PREFIX/bin/my-script"

bash "$ROOT/scripts/desktop_install.sh" install "$BUILD" "$PREFIX" >"$HOME_DIR/install.txt" ||
    fail "install: $(cat "$HOME_DIR/install.txt")"
for f in bin/marubel share/marubel/scenes/index.json share/marubel/fonts/ui.ttf \
    share/marubel/sounds share/icons/hicolor/512x512/apps/marubel.png \
    share/applications/marubel.desktop share/marubel/installed-files.txt; do
    [ -e "$PREFIX/$f" ] || fail "$f was not installed"
done
[ -x "$PREFIX/bin/marubel" ] || fail "the game cannot be run"
ENTRY="$PREFIX/share/applications/marubel.desktop"
grep -qx "Exec=\"$PREFIX/bin/marubel\"" "$ENTRY" || fail "the menu entry does not start the game: $(cat "$ENTRY")"
grep -qx "Icon=$PREFIX/share/icons/hicolor/512x512/apps/marubel.png" "$ENTRY" || fail "the entry's icon"
grep -qx "Type=Application" "$ENTRY" && grep -q "^Categories=Game;" "$ENTRY" || fail "the entry's kind"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$ENTRY" || fail "the entry is not valid"; fi

# The installed game, from elsewhere, told nothing of the build: its resources are its own.
cd "$HOME_DIR"
export HOME="$HOME_DIR" XDG_DATA_HOME="$PREFIX/share" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset MARUBEL_RES
out=$(printf 'wait 2\nscene\nquit\n' | "$PREFIX/bin/marubel" --headless --verbose --script -) ||
    fail "the headless game stopped: $out"
grep -qx "Menu" <<<"$out" || fail "the headless game did not reach the menu: $out"
grep -qx "Resources: $PREFIX/share/marubel" <<<"$out" || fail "it took other resources: $(head -1 <<<"$out")"
"$PREFIX/bin/marubel" --startup-time >/dev/null || fail "the played window did not start"
SAVES="$PREFIX/share/Marubel/Marubel"
[ -f "$SAVES/marubel.log" ] || fail "the played game kept nothing in the desktop's data folder"

# Installing again replaces the first install; uninstalling removes exactly what it installed.
bash "$ROOT/scripts/desktop_install.sh" install "$BUILD" "$PREFIX" >/dev/null || fail "the second install"
bash "$ROOT/scripts/desktop_install.sh" uninstall "$PREFIX" >"$HOME_DIR/uninstall.txt" ||
    fail "uninstall: $(cat "$HOME_DIR/uninstall.txt")"
left=$(cd "$PREFIX" && find . -type f -not -path "./share/Marubel/*" | sort)
[ "$left" = "$(printf './bin/my-script\n./share/applications/someone-else.desktop')" ] ||
    fail "uninstalling left or took the wrong files: $left"
[ ! -e "$PREFIX/share/marubel" ] || fail "the game's folder stayed"
[ -f "$SAVES/marubel.log" ] || fail "uninstalling touched the saves"
bash "$ROOT/scripts/desktop_install.sh" uninstall "$PREFIX" >/dev/null && fail "a second uninstall found something"
echo "install, start and uninstall: ok"
