#!/usr/bin/env bash
# Installs what the build, the program and the tests need, with apt-get, and only what is missing.
# Quiet and quick when everything is already there.
#   scripts/setup.sh run      what builds and runs the programs, nothing more (scripts/run.sh)
#   scripts/setup.sh          that, and what the tests need
#   scripts/setup.sh fuzz     that, and clang with its libFuzzer runtime (scripts/fuzz.sh)
#   scripts/setup.sh packaging  that, and what builds, checks and tries the Linux packages
#                               (scripts/package-linux.sh, scripts/test-packaging.sh)
#   scripts/setup.sh windows-ui that, what builds Qt and zimg for MinGW-w64 from Debian's sources
#                               (scripts/build-qt-mingw.sh), and what packages the Windows program
#                               (scripts/package-windows.sh)
set -euo pipefail

# Building and running.
packages=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  libzimg-dev libfontconfig-dev fonts-dejavu-core
  # the tools' archives (ui/fetch): zip and tar.xz; SHA-256 of their downloads
  libarchive-dev libssl-dev
  # the translations: lupdate and lrelease for the build, Qt's own .qm files for the run
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  yt-dlp ffmpeg
)
# The tests.
test_packages=(
  # the notices' and the taskbar's tests run a session bus of their own
  dbus-daemon
  libgtest-dev
  xvfb x11-utils imagemagick fonts-noto-color-emoji
  # the Chinese walk and screenshots: a CJK font (this one is a twentieth of Noto CJK's size)
  fonts-wqy-microhei
  python3
  # the tool fetch's tests: a throwaway certificate authority for their local HTTPS server
  openssl
  # the tool fetch benchmark's reference (bench/run.sh)
  curl
  # the engine's Windows build, and Wine to run its tests
  g++-mingw-w64-x86-64-posix wine64
  # Wine's preloader keeps the addresses that every Windows process needs free before the system
  # maps anything there: without it a start fails now and then ("Internal error.")
  wine64-preloader
)
if [ "${1:-}" = run ]; then
  shift
  [ $# -eq 0 ] || { echo "setup: 'run' takes no other group" >&2; exit 2; }
else
  packages+=("${test_packages[@]}")
fi
for extra in "$@"; do
  case $extra in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    packaging)
      packages+=(dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin man-db xdotool)
      ;;
    windows-ui)
      # xclip: the smoke run hands the window a link through the clipboard (typed keys lose
      # their Shift under Wine)
      packages+=(dpkg-dev autoconf automake libtool zip unzip nsis xdotool xclip fonts-wine
        libz-mingw-w64-dev)
      ;;
    *)
      echo "setup: unknown group '$extra' (run, fuzz, packaging, windows-ui)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
