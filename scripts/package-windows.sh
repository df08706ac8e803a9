#!/usr/bin/env bash
# Builds both programs for 64-bit Windows (Release, MinGW-w64, with the Qt and zimg of
# scripts/build-qt-mingw.sh) and packs each edition two ways:
#   dist/ORBEK-NX-1.74-win64.zip          a portable folder: unzip and start orbek_nx.exe
#   dist/ORBEK-NX-1.74-win64-setup.exe    an installer (NSIS): all users or the current user
# and the same for KS, named by the programs' own names and versions
# (editions/<ed>/engine/edition_info.cpp). It stops when a DLL that the program or a plugin
# imports is nowhere to be found, or when the .exe lacks its icon or version information.
#   scripts/package-windows.sh [build folder]        (default: build-win-release)
# scripts/smoke-windows.sh then tries the packages under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-win-release}")
dist="$root/dist"

"$root/scripts/setup.sh" windows-ui
mapfile -t prefixes < <(nice -n 10 "$root/scripts/build-qt-mingw.sh")
qt=${prefixes[0]} zimg=${prefixes[1]} libarchive=${prefixes[2]}

"$root/scripts/build.sh" "$build" Release -DORBEK_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  "-DORBEK_MINGW_PREFIXES=$qt;$zimg;$libarchive"

host=x86_64-w64-mingw32
objdump=$host-objdump
strip=$host-strip
# Where the DLLs the programs load come from: Qt, zimg, libarchive, and the MinGW runtime (C++,
# gcc, threads).
gxx=$(command -v $host-g++-posix)
dll_dirs=("$qt/bin" "$zimg/bin" "$libarchive/bin"
  "$(dirname "$(realpath "$("$gxx" -print-file-name=libstdc++-6.dll)")")"
  "$(dirname "$(realpath "$("$gxx" -print-file-name=libwinpthread-1.dll)")")")
# A DLL found in none of them must be part of Windows itself: Wine has its own of each.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

# The DLLs a Windows program or DLL imports, by name.
imports() { "$objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }

# Copies into $1 every DLL that the files given after it need, and those DLLs' own, found with
# objdump; fails on a DLL that is neither ours nor Windows' own.
gather_dlls() {
  local folder=$1
  shift
  local queue=("$@") file name dir found
  declare -A seen=()
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while IFS= read -r name; do
      [ -n "${seen[${name,,}]:-}" ] && continue
      seen[${name,,}]=1
      found=
      for dir in "${dll_dirs[@]}"; do
        if [ -f "$dir/$name" ]; then
          found=$dir/$name
          break
        fi
      done
      if [ -n "$found" ]; then
        cp "$found" "$folder/"
        queue+=("$folder/$name")
      elif [[ ${name,,} =~ ^(api|ext)-ms-win- ]]; then
        :  # an API set: a name the Windows loader maps to one of its own DLLs, no file
      elif [ ! -f "$system_dlls/${name,,}" ]; then
        echo "package-windows: $file needs $name, found nowhere" >&2
        exit 1
      fi
    done < <(imports "$file")
  done
}

# Fails unless <exe> carries the program's icon (every image of orbek.ico) and its version
# information: the numbers Explorer shows as "File version", and the name and version texts.
check_resources() {  # check_resources <exe> <name> <version>
  local exe=$1 name=$2 version=$3 listing types icons images offset fixed want key value texts
  listing=$("$objdump" -p "$exe")
  types=$(sed -n 's/^[0-9a-f]*   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' <<<"$listing" |
    paste -sd ' ')
  for want in 3 e 10; do  # ICON, GROUP_ICON, VERSION
    [[ " $types " == *" $want "* ]] ||
      { echo "package-windows: $exe lacks resource type 0x$want (has: $types)" >&2; exit 1; }
  done
  icons=$(sed -n '/^[0-9a-f]*   Entry: ID: 0x000003,/{n;s/.*IDs: \([0-9]*\).*/\1/p}' <<<"$listing")
  images=$(od -An -tu2 -j4 -N2 "$root/packaging/icons/orbek.ico" | tr -d ' ')
  [ "$icons" = "$images" ] ||
    { echo "package-windows: $exe holds $icons icon images, orbek.ico $images" >&2; exit 1; }
  # VS_FIXEDFILEINFO: its signature, then the version as major, minor, build, revision.
  # (No reader in these pipes stops early: a writer that outlives its reader ends with SIGPIPE,
  # which pipefail would take for a failure.)
  offset=$(LC_ALL=C grep -m1 -obUaP '\xbd\x04\xef\xfe' "$exe" | cut -d: -f1)
  offset=${offset%%$'\n'*}
  [ -n "$offset" ] || { echo "package-windows: $exe has no fixed version information" >&2; exit 1; }
  fixed=$(od -An -tu2 -j$((offset + 8)) -N8 "$exe" | awk '{print $2 "." $1 "." $4 "." $3}')
  want=$(cut -d. -f1-4 <<<"$version.0.0.0")
  [ "$fixed" = "$want" ] ||
    { echo "package-windows: $exe has file version $fixed, not $want" >&2; exit 1; }
  texts=$("$host-strings" -el "$exe")
  for key in FileDescription ProductName FileVersion ProductVersion; do
    value=$(sed -n "/^$key\$/{n;p;q}" <<<"$texts")
    case $key in *Version) want=$version ;; *) want=$name ;; esac
    [ "$value" = "$want" ] ||
      { echo "package-windows: $exe has $key '$value', not '$want'" >&2; exit 1; }
  done
}

edition_field() {  # edition_field <ed> APP_NAME|VERSION
  sed -n "s/.*$2 = \"\\([^\"]*\\)\".*/\\1/p" "$root/editions/$1/engine/edition_info.cpp"
}

rm -rf "$dist/win"
mkdir -p "$dist/win"
for ed in nx ks; do
  name=$(edition_field $ed APP_NAME)     # ORBEK NX
  version=$(edition_field $ed VERSION)   # 1.74
  base="${name// /-}-$version-win64"     # ORBEK-NX-1.74-win64
  folder="$dist/win/$base"
  mkdir -p "$folder/platforms" "$folder/styles" "$folder/imageformats" "$folder/tls" \
    "$folder/licenses" "$folder/translations"
  cp "$build/orbek_$ed.exe" "$folder/"
  # What fetches the tools, loaded from beside the program when the user gets them.
  cp "$build/orbek-fetch.dll" "$folder/"
  # The plugins the program loads: the window system, the native look, the thumbnails' formats,
  # and HTTPS through Windows' own TLS (Schannel) for fetching the tools.
  cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
  cp "$qt/plugins/imageformats/qjpeg.dll" "$qt/plugins/imageformats/qwebp.dll" \
    "$folder/imageformats/"
  cp "$qt/plugins/tls/qschannelbackend.dll" "$folder/tls/"
  # Qt's own texts (standard buttons, file dialogs) in the program's languages, which it looks
  # for in translations/ beside it: Debian's files of the same Qt version.
  for lang in $(sed -n 's/.*{QStringLiteral("\([a-zA-Z_]*\)"), QStringLiteral(".*/\1/p' \
    "$root/ui/settings/languages.cpp"); do
    cp "/usr/share/qt6/translations/qtbase_$lang.qm" "$folder/translations/"
  done
  gather_dlls "$folder" "$folder/orbek_$ed.exe" "$folder/orbek-fetch.dll" "$folder"/platforms/*.dll \
    "$folder"/styles/*.dll "$folder"/imageformats/*.dll "$folder"/tls/*.dll
  find "$folder" -name '*.exe' -o -name '*.dll' | xargs "$strip" --strip-unneeded
  check_resources "$folder/orbek_$ed.exe" "$name" "$version"

  # The libraries' terms: Qt under the LGPL 3 (its DLLs can be replaced), the MinGW runtime, zimg,
  # libarchive and the zlib inside it.
  cp /usr/share/doc/libqt6core6/copyright "$folder/licenses/Qt.txt"
  cp /usr/share/common-licenses/LGPL-3 "$folder/licenses/LGPL-3.txt"
  cp /usr/share/common-licenses/GPL-3 "$folder/licenses/GPL-3.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licenses/MinGW-w64-GCC.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$folder/licenses/MinGW-w64.txt"
  if [ -f "$zimg/bin/libzimg-2.dll" ] && [ -f "$folder/libzimg-2.dll" ]; then
    cp /usr/share/doc/libzimg2/copyright "$folder/licenses/zimg.txt"
  fi
  cp /usr/share/doc/libarchive13/copyright "$folder/licenses/libarchive.txt"
  cp /usr/share/doc/libz-mingw-w64/copyright "$folder/licenses/zlib.txt"
  sed -e "s/@NAME@/$name/g" -e "s/@VERSION@/$version/g" -e "s/@PROGRAM@/orbek_$ed.exe/g" \
    "$root/packaging/windows/README.txt.in" | sed 's/$/\r/' >"$folder/README.txt"

  # The files in a fixed order, without the owner's ids: the same files give the same list.
  rm -f "$dist/$base.zip"
  (cd "$dist/win" && find "$base" | sort | zip -q -X -@ "$dist/$base.zip")

  # The installer: one File line per file, and the uninstaller deletes exactly those.
  files="$dist/win/$base-files.nsh" unfiles="$dist/win/$base-unfiles.nsh"
  : >"$files"
  : >"$unfiles"
  while IFS= read -r dir; do
    rel=${dir#"$folder"}
    rel=${rel#/}
    echo "SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\"" >>"$files"
    find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r f; do
      echo "File \"$f\"" >>"$files"
      r=${f#"$folder"/}
      echo "Delete \"\$INSTDIR\\${r//\//\\}\"" >>"$unfiles"
    done
  done < <(find "$folder" -type d | sort)
  find "$folder" -mindepth 1 -type d | sort -r | while IFS= read -r dir; do
    r=${dir#"$folder"/}
    echo "RMDir \"\$INSTDIR\\${r//\//\\}\"" >>"$unfiles"
  done
  echo "SetOutPath \"\$INSTDIR\"" >>"$files"
  makensis -V2 -INPUTCHARSET UTF8 -DAPP_NAME="$name" -DEDITION=$ed -DVERSION="$version" -DFILES="$files" \
    -DUNFILES="$unfiles" -DICON="$root/packaging/icons/orbek.ico" \
    -DOUT_FILE="$dist/$base-setup.exe" "$root/packaging/windows/installer.nsi"
  echo "package-windows: $dist/$base.zip, $dist/$base-setup.exe"
done
