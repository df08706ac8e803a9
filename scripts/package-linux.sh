#!/usr/bin/env bash
# Builds both programs in Release and makes their Debian packages, then reviews them with lintian:
#   scripts/package-linux.sh [build folder]        (default: build-package)
# Writes <build folder>/debs/orbek-nx_<version>_<arch>.deb and orbek-ks_<version>_<arch>.deb; the
# versions are the programs' own (editions/<ed>/engine/edition_info.cpp). Fails on a lintian error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-package}")

bash "$root/scripts/setup.sh" packaging

# Debian's hardening flags, as a package built by dpkg-buildpackage gets them (taken in the tree,
# whose path they map away); no debug information, since the packages ship stripped programs.
flags() {
  (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1") |
    sed 's/\(^\| \)-g\( \|$\)/\1/'
}
cxxflags="$(flags CPPFLAGS) $(flags CXXFLAGS)"
"$root/scripts/build.sh" "$build" Release -DORBEK_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)"

out="$build/debs"
rm -rf "$out"
mkdir -p "$out"
for ed in nx ks; do
  (cd "$build" && cpack -G DEB -D ORBEK_PACKAGE="$ed" -B "$out/cpack" >"$out/cpack-$ed.log") || {
    cat "$out/cpack-$ed.log" >&2
    exit 1
  }
done
mv "$out"/cpack/*.deb "$out/"
rm -rf "$out/cpack"

debs=("$out"/*.deb)
[ ${#debs[@]} -eq 2 ] || { echo "package-linux: expected two packages, got: ${debs[*]}" >&2; exit 1; }
for deb in "${debs[@]}"; do
  echo "package-linux: $deb"
  dpkg-deb --field "$deb" Package Version Depends Recommends | sed 's/^/  /'
done

# Warnings and notes are shown; an error fails the run.
lintian --fail-on error --display-info "${debs[@]}"
echo "package-linux: lintian: no error"
