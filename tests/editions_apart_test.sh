#!/bin/sh
# editions_apart_test.sh <orbek_nx> <orbek_ks>
# Each program carries only its own edition: orbek_ks links no libzimg, and neither program holds
# the other's ladder or its cookie settings.
set -u
nx=$1 ks=$2
fail=0
check() {  # check <description> <command...>: the command must succeed
  desc=$1
  shift
  if "$@"; then echo "ok: $desc"; else echo "FAILED: $desc"; fail=1; fi
}
has() { grep -a -q -F -- "$2" "$1"; }
# The libraries a program loads: ldd, or for a Windows program (OBJDUMP set) its DLL imports.
links() {
  if [ -n "${OBJDUMP:-}" ]; then
    "$OBJDUMP" -p "$1" | grep -q "DLL Name: .*$2"
  else
    ldd "$1" | grep -q "$2"
  fi
}

check "orbek_nx links libzimg" links "$nx" libzimg
check "orbek_ks links no libzimg" eval '! links "$ks" libzimg'
# Texts that only one edition's ladder or settings hold.
check "orbek_nx holds its own ladder" has "$nx" "youtube:player_client=web_safari"
check "orbek_nx holds no KS ladder" eval '! has "$nx" "res,br,vcodec:av1:vcodec:vp9,acodec,ext"'
check "orbek_ks holds its own ladder" has "$ks" "res,br,vcodec:av1:vcodec:vp9,acodec,ext"
check "orbek_ks holds no NX ladder" eval '! has "$ks" "youtube:player_client=web_safari"'
check "orbek_nx holds no KS cookie setting" eval '! has "$nx" "Use Firefox cookies automatically"'
check "orbek_ks holds no NX cookie setting" eval '! has "$ks" "Use browser cookies automatically"'
exit $fail
