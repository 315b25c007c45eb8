#!/usr/bin/env bash
# Installs the game under a throwaway ~/.local, as the README does, and starts it from another folder. The install must
# keep out of the saves folder, which an uninstall would otherwise take along. Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
here=$(dirname "$(readlink -f "$0")")

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
prefix=$home/.local
# By component, so that the manifest of the developer's own install stays as it is.
cmake --install "$build" --prefix "$prefix" --component Unspecified >/dev/null

game=$prefix/bin/casebook
entry=$prefix/share/applications/casebook.desktop
grep -qxF "Exec=\"$game\"" "$entry" || fail "the menu entry does not start $game: $(grep '^Exec' "$entry")"
[[ -f $prefix/share/icons/hicolor/128x128/apps/casebook.png ]] || fail "no icon"
licences=("$prefix"/share/doc/casebook/licences/*.txt)
((${#licences[@]} == 4)) || fail "licences: ${licences[*]}"
if grep -F "$prefix/share/casebook/" "$build/install_manifest_Unspecified.txt"; then fail "these would lie among the saves"; fi

cd /
"$here/window_test.sh" "$game"
