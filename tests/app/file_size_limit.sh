#!/bin/sh
# The desktop program under a file-size limit smaller than the shipped archive: the write of the
# archive fails like any other, the program starts and quits normally, and no temporary file is
# left in its directory.
set -eu
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

status=0
(
    ulimit -f 4
    XDG_DATA_HOME="$work" QT_QPA_PLATFORM=offscreen "$program" --measure-startup >"$work/out" 2>&1
) || status=$?
[ "$status" -eq 0 ] || { cat "$work/out" >&2; fail "exit status $status"; }
grep -q '^startup_ms_from_main' "$work/out" || fail "the main window was not painted"
[ ! -e "$work/Orlacq/imagee.zip" ] || fail "an archive larger than the limit was written"
leftovers=$(ls -A "$work/Orlacq" | grep -v -x -e gjxt.ini || true)
[ -z "$leftovers" ] || fail "left behind: $leftovers"
