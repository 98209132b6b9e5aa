#!/usr/bin/env bash
# The Windows edition's program and packages: what vantaris.exe is and
# imports, what the zip holds, and the installer run silently under wine:
# per user, with a Start-menu entry that starts the game with --wait-at-end
# in the player's saved-games folder; the installed program plays a recorded
# session; the uninstaller removes what was installed and no saved game.
# Run inside with_wine_prefix.sh, after `cmake --build BUILD --target package`.
#   packages.sh BUILD VERSION SESSIONS
set -euo pipefail
build=$(realpath "$1")
version=$2
sessions=$(realpath "$3")
# shellcheck source=wine_common.sh
source "$(dirname "$0")/wine_common.sh"
exe=$build/vantaris.exe
zip=$build/vantaris-$version-win64.zip
installer=$build/vantaris-$version-win64.exe
if [ ! -f "$zip" ] || [ ! -f "$installer" ]; then
  echo "the packages are not built: cmake --build $build --target package" >&2
  exit 77
fi

# The program: a 64-bit console program that needs no DLL of its own, with
# an icon, a manifest and version information.
x86_64-w64-mingw32-objdump -p "$exe" >"$work/headers"
grep -q '^Magic[[:space:]]*020b[[:space:]]*(PE32+)' "$work/headers" || fail "vantaris.exe is not PE32+"
grep -q '^Subsystem[[:space:]]*00000003[[:space:]]*(Windows CUI)' "$work/headers" || fail "vantaris.exe is not a console program"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' "$work/headers" | sort | tr '\n' ' ')
[ "$imports" = "KERNEL32.dll msvcrt.dll " ] || fail "vantaris.exe imports $imports"
# Resource types: 3 icon, 14 icon group, 16 version, 24 manifest.
types=$(sed -n '/The .rsrc Resource Directory section/,$p' "$work/headers" |
  sed -n 's/^0[0-9a-f]\{2\}   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' | tr '\n' ' ')
[ "$types" = "3 e 10 18 " ] || fail "vantaris.exe has the resource types $types, expected icon, icon group, version, manifest"
strings -el "$exe" >"$work/wide"
grep -qx "$version" "$work/wide" || fail "the version information does not hold $version"
grep -qx 'ProductVersion' "$work/wide" || fail "the version information has no ProductVersion"
levels=$(grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$exe" | sort -u)
[ "$levels" = 'requestedExecutionLevel level="asInvoker"' ] || fail "vantaris.exe's manifest asks for: $levels"

# The zip: the program, the two texts and the licence notices, in one folder.
top=vantaris-$version-win64
unzip -Z1 "$zip" | sort >"$work/listing"
printf '%s\n' "$top/HOW-TO-PLAY.txt" "$top/README.txt" "$top/licences/" "$top/licences/gcc.txt" \
  "$top/licences/mingw-w64.txt" "$top/vantaris.exe" | sort >"$work/expected_listing"
diff -u "$work/expected_listing" "$work/listing" || fail "the zip holds other files"
unzip -q "$zip" -d "$work/zip"
cmp -s "$exe" "$work/zip/$top/vantaris.exe" || fail "the zip's vantaris.exe is not the one built"
for text in README.txt HOW-TO-PLAY.txt; do
  grep -q $'\r$' "$work/zip/$top/$text" || fail "$text has no Windows line ends"
done

# The installer asks for no more rights than the player has (wine runs it
# as administrator whatever it asks, so the manifest is what shows it).
levels=$(grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$installer" | sort -u)
[ "$levels" = 'requestedExecutionLevel level="asInvoker"' ] || fail "the installer's manifest asks for: $levels"

# Windows paths of this prefix's user, as paths here.
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
env_path() { unix_path "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
local_app_data=$(env_path LOCALAPPDATA)
app_data=$(env_path APPDATA)
profile=$(env_path USERPROFILE)
installed=$local_app_data/Programs/Vantaris
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Vantaris.lnk"
saved_games="$profile/Saved Games/Vantaris"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantaris'
[ ! -e "$installed" ] || fail "$installed is there before the installer ran"

status=0
wine "$installer" /S >/dev/null 2>&1 || status=$?
[ "$status" = 0 ] || fail "the silent installer ended with status $status"
for file in vantaris.exe README.txt HOW-TO-PLAY.txt licences/gcc.txt licences/mingw-w64.txt uninstall.exe; do
  [ -f "$installed/$file" ] || fail "the installer did not install $file in $installed"
done
cmp -s "$exe" "$installed/vantaris.exe" || fail "the installed vantaris.exe is not the one built"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
strings -el "$shortcut" >"$work/shortcut"
grep -qx -- '--wait-at-end' "$work/shortcut" || fail "the Start-menu entry does not pass --wait-at-end"
grep -q 'Saved Games\\Vantaris$' "$work/shortcut" || fail "the Start-menu entry does not start in Saved Games\\Vantaris"
[ -d "$saved_games" ] || fail "the installer did not make $saved_games"
wine reg query "$key" /v UninstallString >"$work/registry" 2>&1 || fail "no uninstall entry under $key"
grep -q 'uninstall.exe' "$work/registry" || fail "the uninstall entry does not name uninstall.exe"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantaris' >/dev/null 2>&1; then
  fail "the installer wrote to HKLM"
fi

# The installed program, given the Start-menu entry's option, plays a
# recorded session and saves as Linux does (through a pipe it does not wait).
session=$sessions/save_and_load
mkdir "$work/play"
(cd "$work/play" && wine "$installed/vantaris.exe" --wait-at-end <"$session.in" >transcript) ||
  fail "the installed program failed"
cmp -s "$session.out" "$work/play/transcript" || fail "the installed program's transcript differs from $session.out"
cmp -s "$session.saved" "$work/play/VANTADAT" || fail "the installed program's saved game differs from $session.saved"

# Saved games stay when the game goes, in the saved-games folder and even
# in the program's folder.
cp "$session.saved" "$saved_games/VANTADAT"
cp "$session.saved" "$installed/VANTADAT"
wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstaller failed"
# The uninstaller runs on from a copy of itself, so its end is waited for.
gone() { [ ! -e "$installed/uninstall.exe" ] && [ ! -e "$shortcut" ]; }
eventually gone || fail "the uninstaller did not remove the program and its Start-menu entry"
eventually eval '! wine reg query "$key" >/dev/null 2>&1' || fail "the uninstall entry is still in the registry"
left=$(cd "$installed" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./VANTADAT " ] || fail "the uninstaller left in $installed: $left"
cmp -s "$session.saved" "$installed/VANTADAT" || fail "the uninstaller changed the saved game in the program's folder"
cmp -s "$session.saved" "$saved_games/VANTADAT" || fail "the uninstaller removed or changed the saved game in $saved_games"
echo "packages: zip $(stat -c %s "$zip") bytes, installer $(stat -c %s "$installer") bytes, vantaris.exe $(stat -c %s "$exe") bytes"
