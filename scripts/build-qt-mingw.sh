#!/usr/bin/env bash
# Builds the libraries of the Windows program for MinGW-w64 from Debian's source packages, once:
# Qt 6 (qt6-base, and qt6-imageformats for WebP), zimg and libarchive, each installed into a
# folder of the cache outside the clone, named by its version and a hash of its build options:
#   ${ORBEK_CACHE:-~/.cache/orbek}/qt-6.4.2-mingw64-<hash>
#   ${ORBEK_CACHE:-~/.cache/orbek}/zimg-3.0.4-mingw64-<hash>
#   ${ORBEK_CACHE:-~/.cache/orbek}/libarchive-3.6.2-mingw64-<hash>
# A folder that is there and complete is used as it is. The script prints the three folders, one
# a line (Qt, zimg, libarchive), for CMAKE_PREFIX_PATH / ORBEK_MINGW_PREFIXES.
#   scripts/build-qt-mingw.sh [-j N]      (default: the number of cores)
#
# The source versions are those of the installed Linux packages (qt6-base-dev, libzimg-dev,
# libarchive-dev):
# Qt's host tools (moc, rcc, uic) are the installed Linux ones and must be of the same version.
# apt-get fetches the sources through an apt configuration of this script's own, with deb-src
# entries made from the system's own entries; the system's sources are left as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case $1 in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "build-qt-mingw: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

log() { echo "build-qt-mingw: $*" >&2; }

installed_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || {
    log "$1 is not installed (scripts/setup.sh installs it)"
    exit 1
  }
}
qt_deb=$(installed_version qt6-base-dev)        # 6.4.2+dfsg-10
zimg_deb=$(installed_version libzimg-dev)       # 3.0.4+ds1-1
imageformats_deb=$(installed_version qt6-image-formats-plugins)
libarchive_deb=$(installed_version libarchive-dev)  # 3.6.2-1+deb12u5
zlib_deb=$(installed_version libz-mingw-w64-dev)
upstream() { local v=${1#*:}; v=${v%-*}; echo "${v%%+*}"; }
qt_version=$(upstream "$qt_deb")
zimg_version=$(upstream "$zimg_deb")
libarchive_version=$(upstream "$libarchive_deb")

host=x86_64-w64-mingw32
cxx=$(command -v $host-g++-posix) || { log "no $host-g++-posix"; exit 1; }
cc=$(command -v $host-gcc-posix)
compiler_id="$($cxx --version | head -1)"

cache=${ORBEK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orbek}
mkdir -p "$cache"

# The toolchain both libraries are built with: posix threads, shared C++ runtime (Qt's DLLs and
# the program share one libstdc++-6.dll).
toolchain_text="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER $(command -v $host-windres))
set(CMAKE_FIND_ROOT_PATH /usr/$host)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"

# Only what the programs and their tests use: Core, Gui, Widgets, Network (with Windows' own TLS,
# Schannel, as its only backend), Test, the windows and offscreen platform plugins, the styles,
# the image formats. Every third-party library is Qt's bundled copy.
# Debian's tarball has no src/3rdparty/wintab (so no tablet events), and without OpenGL 6.4.2
# needs dynamicgl off too.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_sql=OFF -DFEATURE_network=ON -DFEATURE_schannel=ON -DFEATURE_openssl=OFF
  -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
)
imageformats_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_system_webp=OFF -DFEATURE_tiff=OFF -DFEATURE_mng=OFF -DFEATURE_jasper=OFF
  -DFEATURE_wbmp=OFF -DFEATURE_tga=OFF -DFEATURE_icns=OFF -DFEATURE_macheif=OFF
)
zimg_options=(--host=$host --enable-shared --disable-static)
# libarchive, for the zips the program fetches its tools in: with Debian's zlib for MinGW-w64,
# linked in statically (one DLL more, not two), and no other library (the Windows downloads are
# zips, so neither xz nor bzip2 is needed, and nothing is encrypted).
zlib_dir=/usr/$host
libarchive_options=(
  -DCMAKE_BUILD_TYPE=Release -DENABLE_ZLIB=ON
  -DZLIB_INCLUDE_DIR=$zlib_dir/include -DZLIB_LIBRARY=$zlib_dir/lib/libz.a
  # libarchive runs a test program to learn whether zlib was built with ZLIB_WINAPI, which a
  # cross build cannot run (CMake 3.25 crashes on it). Debian's is not: the answer is given, for
  # the same library the check would be made with.
  -DZLIB_WINAPI=OFF -DZLIB_WINAPI_WITH_LIB=$zlib_dir/lib/libz.a
  -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_OPENSSL=OFF -DENABLE_LIBB2=OFF -DENABLE_LZ4=OFF
  -DENABLE_LZO=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_BZip2=OFF -DENABLE_LIBXML2=OFF
  -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_LIBGCC=OFF -DENABLE_CNG=OFF -DENABLE_TAR=OFF
  -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_XATTR=OFF -DENABLE_ACL=OFF -DENABLE_ICONV=OFF
  -DENABLE_TEST=OFF -DENABLE_WERROR=OFF -DPOSIX_REGEX_LIB=NONE
)

hash_of() { printf '%s\n' "$@" | sha256sum | cut -c1-12; }
qt_prefix="$cache/qt-$qt_version-mingw64-$(hash_of "$qt_deb" "$imageformats_deb" "$compiler_id" \
  "$toolchain_text" "${qt_options[@]}" "${imageformats_options[@]}")"
zimg_prefix="$cache/zimg-$zimg_version-mingw64-$(hash_of "$zimg_deb" "$compiler_id" \
  "${zimg_options[@]}")"
libarchive_prefix="$cache/libarchive-$libarchive_version-mingw64-$(hash_of "$libarchive_deb" \
  "$zlib_deb" "$compiler_id" "$toolchain_text" "${libarchive_options[@]}")"
stamp=.orbek-complete

if [ -f "$qt_prefix/$stamp" ] && [ -f "$zimg_prefix/$stamp" ] && [ -f "$libarchive_prefix/$stamp" ]
then
  printf '%s\n' "$qt_prefix" "$zimg_prefix" "$libarchive_prefix"
  exit 0
fi

# One build at a time per cache (two checkouts may ask at once).
exec 9>"$cache/.lock"
flock 9

work="$cache/work"
logs="$cache/logs"
mkdir -p "$logs"

# deb-src entries from the system's own entries: the same mirror and suites.
fetch_sources() {
  local apt="$work/apt"
  rm -rf "$apt"
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/prefs.d"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -nE 's/^deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list.d/system.list"
  done
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list.d/system.list"
    -o "Dir::Etc::SourceParts=$apt/sources.list.d" -o "Dir::Etc::PreferencesParts=$apt/prefs.d"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
    -o APT::Sandbox::User=root -q)
  touch "$apt/sources.list.d/system.list"
  apt-get "${opts[@]}" update >"$logs/apt-update.log" 2>&1 || {
    cat "$logs/apt-update.log" >&2
    exit 1
  }
  (cd "$work" && apt-get "${opts[@]}" source "$@" >"$logs/apt-source.log" 2>&1) || {
    cat "$logs/apt-source.log" >&2
    exit 1
  }
}

# Qt builds without ever touching the system's zlib etc.: PKG_CONFIG_LIBDIR points nowhere.
export PKG_CONFIG_LIBDIR="$work/no-pkgconfig"

if [ ! -f "$zimg_prefix/$stamp" ]; then
  log "building zimg $zimg_deb into $zimg_prefix"
  rm -rf "$work" "$zimg_prefix"
  mkdir -p "$work"
  fetch_sources "zimg=$zimg_deb"
  src=$(find "$work" -maxdepth 1 -type d -name 'zimg-*' | head -1)
  (
    cd "$src"
    ./autogen.sh >"$logs/zimg-autogen.log" 2>&1
    CC=$cc CXX=$cxx ./configure --prefix="$zimg_prefix" "${zimg_options[@]}" \
      >"$logs/zimg-configure.log" 2>&1
    make -j"$jobs" >"$logs/zimg-build.log" 2>&1
    make install >"$logs/zimg-install.log" 2>&1
  ) || {
    log "zimg failed; logs in $logs"
    exit 1
  }
  touch "$zimg_prefix/$stamp"
  rm -rf "$work"
fi

if [ ! -f "$libarchive_prefix/$stamp" ]; then
  log "building libarchive $libarchive_deb into $libarchive_prefix"
  rm -rf "$work" "$libarchive_prefix"
  mkdir -p "$work" "$libarchive_prefix"
  fetch_sources "libarchive=$libarchive_deb"
  src=$(find "$work" -maxdepth 1 -type d -name 'libarchive-*' | head -1)
  printf '%s' "$toolchain_text" >"$work/toolchain.cmake"
  (
    cmake -S "$src" -B "$work/build-libarchive" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$libarchive_prefix" \
      "${libarchive_options[@]}" >"$logs/libarchive-configure.log" 2>&1
    cmake --build "$work/build-libarchive" -j"$jobs" >"$logs/libarchive-build.log" 2>&1
    cmake --install "$work/build-libarchive" >"$logs/libarchive-install.log" 2>&1
  ) || {
    log "libarchive failed; logs in $logs"
    exit 1
  }
  touch "$libarchive_prefix/$stamp"
  rm -rf "$work"
fi

if [ ! -f "$qt_prefix/$stamp" ]; then
  log "building Qt $qt_deb for MinGW-w64 into $qt_prefix"
  rm -rf "$work" "$qt_prefix"
  mkdir -p "$work" "$qt_prefix"
  fetch_sources "qt6-base=$qt_deb" "qt6-imageformats=$imageformats_deb"
  # Qt's installed toolchain file (lib/cmake/Qt6/qt.toolchain.cmake) loads this one.
  printf '%s' "$toolchain_text" >"$qt_prefix/mingw-w64-toolchain.cmake"
  base_src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -1)
  formats_src=$(find "$work" -maxdepth 1 -type d -name 'qt6-imageformats-*' | head -1)
  cmake -S "$base_src" -B "$work/build-base" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" >"$logs/qtbase-configure.log" 2>&1 || {
    log "qt6-base configure failed: $logs/qtbase-configure.log"
    exit 1
  }
  cmake --build "$work/build-base" -j"$jobs" >"$logs/qtbase-build.log" 2>&1 || {
    log "qt6-base build failed: $logs/qtbase-build.log"
    exit 1
  }
  cmake --install "$work/build-base" >"$logs/qtbase-install.log" 2>&1
  cmake -S "$formats_src" -B "$work/build-formats" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${imageformats_options[@]}" \
    >"$logs/imageformats-configure.log" 2>&1 || {
    log "qt6-imageformats configure failed: $logs/imageformats-configure.log"
    exit 1
  }
  cmake --build "$work/build-formats" -j"$jobs" >"$logs/imageformats-build.log" 2>&1 || {
    log "qt6-imageformats build failed: $logs/imageformats-build.log"
    exit 1
  }
  cmake --install "$work/build-formats" >"$logs/imageformats-install.log" 2>&1
  touch "$qt_prefix/$stamp"
  rm -rf "$work"
fi

printf '%s\n' "$qt_prefix" "$zimg_prefix" "$libarchive_prefix"
