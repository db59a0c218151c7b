#!/usr/bin/env bash
# Checks the installed file type the way a desktop sees it: the package is well-formed
# XML, shared-mime-info compiles it without a complaint, and Qt's file-type database
# then finds simulation files by either spelling of the extension and by their content.
# Usage: check_mime.sh STAGE-DIR MIME-LOOKUP-PROGRAM
set -euo pipefail
stage=$1 lookup=$2
package=$stage/usr/share/mime/packages/velmox.xml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
complain() {
    echo "check_mime: $*" >&2
    fail=1
}

xmllint --noout "$package" || complain "xmllint rejects $package"

mkdir -p "$work/share/mime/packages" "$work/home" "$work/files"
cp "$package" "$work/share/mime/packages/"
export XDG_DATA_DIRS=$work/share:/usr/share XDG_DATA_HOME=$work/home
if ! messages=$(update-mime-database "$work/share/mime" 2>&1) || [[ -n $messages ]]; then
    complain "update-mime-database complains: $messages"
fi

# By name alone (content that no rule knows), and by content alone.
printf '\1\2\3\0\0\0binary\0' >"$work/files/piston.SIM"
cp "$work/files/piston.SIM" "$work/files/gas.sim"
printf 'Version 3.04 26 August 96\0\0\0\0' >"$work/files/saved-without-extension"
printf 'not a simulation\n' >"$work/files/notes"
expected="$work/files/piston.SIM	application/x-velmox-simulation	VELMOX simulation	application-x-velmox-simulation
$work/files/gas.sim	application/x-velmox-simulation	VELMOX simulation	application-x-velmox-simulation
$work/files/saved-without-extension	application/x-velmox-simulation	VELMOX simulation	application-x-velmox-simulation
$work/files/notes	text/plain	plain text document	text-plain"
actual=$(LC_ALL=C QT_QPA_PLATFORM=offscreen "$lookup" "$work/files/piston.SIM" "$work/files/gas.sim" \
    "$work/files/saved-without-extension" "$work/files/notes")
if [[ $actual != "$expected" ]]; then
    complain "the file types seen differ:"
    diff <(echo "$expected") <(echo "$actual") >&2 || true
fi
exit $fail
