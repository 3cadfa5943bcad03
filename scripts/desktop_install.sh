#!/usr/bin/env bash
# Puts the game on this desktop for the user alone, or takes it off again.
#   scripts/desktop_install.sh install BUILD_DIR [PREFIX]    (./play --install)
#   scripts/desktop_install.sh uninstall [PREFIX]            (./play --uninstall)
# PREFIX is ~/.local unless given. Installed: PREFIX/bin/marubel, its resources in
# PREFIX/share/marubel, the icon under PREFIX/share/icons and the menu entry
# PREFIX/share/applications/marubel.desktop (the CMake install rules of cmake/Install.cmake).
# Every installed file is listed in PREFIX/share/marubel/installed-files.txt; uninstalling removes
# exactly those and never the saves, which the game keeps in the desktop's data folder.
set -euo pipefail

# The path made absolute and plain (no "." or ".."), links left as they are.
absolute() { realpath -m -s -- "$1"; }

list_of() { echo "$1/share/marubel/installed-files.txt"; }

uninstall() {
    local prefix list removed=0
    prefix=$(absolute "$1")
    list=$(list_of "$prefix")
    if [ ! -f "$list" ]; then
        echo "Marubel is not installed in $prefix (no $list)."
        return 1
    fi
    while IFS= read -r file; do
        # Only what the list names, under the prefix, by a plain path.
        case "$file" in
            "$prefix"/*) ;;
            *) echo "Left alone (not under $prefix): $file"; continue ;;
        esac
        if [ "$(absolute "$file")" != "$file" ]; then
            echo "Left alone (not a plain path): $file"
            continue
        fi
        if [ -f "$file" ] || [ -L "$file" ]; then
            rm -f -- "$file"
            removed=$((removed + 1))
        fi
    done <"$list"
    rm -f -- "$list"
    # The game's own folder goes once empty; the desktop's shared folders stay.
    if [ -d "$prefix/share/marubel" ]; then
        find "$prefix/share/marubel" -depth -type d -empty -delete
    fi
    echo "Removed Marubel from $prefix ($removed files). The saves were not touched."
}

install_game() {
    local build=$1 prefix manifest
    prefix=$(absolute "$2")
    # An older install goes first, so that files it had and this one lacks do not stay behind.
    if [ -f "$(list_of "$prefix")" ]; then uninstall "$prefix" >/dev/null; fi
    rm -f "$build/install_manifest.txt"
    if ! cmake --install "$build" --prefix "$prefix" >"$build/install.log" 2>&1; then
        cat "$build/install.log"
        echo "The install failed; nothing more was written."
        exit 1
    fi
    manifest=$(list_of "$prefix")
    # One path a line (CMake's list ends without a newline), the list itself last.
    printf '%s\n' "$(cat "$build/install_manifest.txt")" "$manifest" >"$manifest"
    echo "Installed Marubel in $prefix: start it from the desktop's menu (Games), or run"
    echo "  $prefix/bin/marubel"
    echo "Remove it with ./play --uninstall$([ "$prefix" = "$(absolute ~/.local)" ] || echo " --prefix $prefix")"
}

case "${1:-}" in
    install) install_game "$2" "${3:-$HOME/.local}" ;;
    uninstall) uninstall "${2:-$HOME/.local}" ;;
    *)
        echo "usage: $0 install BUILD_DIR [PREFIX] | uninstall [PREFIX]"
        exit 2
        ;;
esac
