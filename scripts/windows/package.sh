#!/usr/bin/env bash
# Builds the suite for Windows and packs its program folder two ways: the installer
# build-windows/veltrane-VERSION-setup.exe (NSIS) and the archive
# build-windows/veltrane-VERSION-windows.zip, whose paths it prints.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh nsis zip >&2
bash scripts/windows/build.sh windows-programs >&2
build=$PWD/build-windows
# shellcheck source=build/programs.sh # the same facts as the Linux build's
source "$build/programs.sh"
version=${veltrane_version[launcher]}

stage=$build/stage/Veltrane
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# The libraries laid beside the programs lose their symbols too, as the programs do.
find "$stage" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# What the installer needs to know of the folder: each program's Start menu entry, and every
# file and folder it lays down, for the uninstaller to take away again.
programs=$build/stage/programs.nsh
installed=$build/stage/installed-files.nsh
for role in "${veltrane_programs[@]}"; do
    echo "!insertmacro \${PROGRAM} \"${veltrane_executable[$role]}.exe\" \"${veltrane_command[$role]}\""
done >"$programs"
# shellcheck disable=SC2016 # ${FILE} and ${FOLDER} are makensis's
(
    cd "$stage"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|!insertmacro ${FILE} "&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|!insertmacro ${FOLDER} "&"|'
) >"$installed"

setup=$build/veltrane-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTPUT="$setup" \
    -DICON="$PWD/pictures/launcher/icon.ico" -DPROGRAMS="$programs" -DINSTALLED="$installed" \
    packaging/installer.nsi
archive=$build/veltrane-$version-windows.zip
rm -f "$archive"
(cd "$build/stage" && zip -qr -X "$archive" Veltrane)
echo "$setup"
echo "$archive"
