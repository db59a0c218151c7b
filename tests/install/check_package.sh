#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and inspects it with
# dpkg-deb: its control fields, its dependencies worked out from the shared libraries,
# and its files, which must be the staged install's. Skipped (77) without dpkg-deb.
# Usage: check_package.sh BUILD-DIR STAGE-DIR VERSION
set -euo pipefail
build=$1 stage=$2 version=$3
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
complain() {
    echo "check_package: $*" >&2
    fail=1
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/out/velmox_${version}_$arch.deb
[[ -f $deb ]] || { ls "$work/out" >&2; complain "no velmox_${version}_$arch.deb"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == velmox ]] || complain "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || complain "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || complain "Architecture: $(field Architecture)"
[[ $(field Section) == science ]] || complain "Section: $(field Section)"
[[ $(field Maintainer) == *"<"*@*">" ]] || complain "Maintainer: $(field Maintainer)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
        complain "Depends lacks $library: $depends"
done
dpkg-deb --info "$deb" >/dev/null || complain "dpkg-deb --info fails"

# Files: the same as the staged install, owned by root.
dpkg-deb --contents "$deb" >"$work/contents"
awk '$1 !~ /^d/ {print $6}' "$work/contents" | sed 's|^\./||' | LC_ALL=C sort >"$work/packaged"
(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$work/staged"
diff -u "$work/staged" "$work/packaged" || complain "the package's files differ from the staged install"
awk '$2 != "root/root" {print}' "$work/contents" | grep . && complain "files not owned by root"
grep -q ' \./usr/share/doc/velmox/copyright$' "$work/contents" || complain "no copyright file"
changelog=$stage/usr/share/doc/velmox/changelog.gz
zcat "$changelog" >"$work/changelog"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) || true
[[ $logged == "$version" ]] || complain "the newest changelog entry is '$logged'; add one for $version"
exit $fail
