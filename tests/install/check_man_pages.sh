#!/usr/bin/env bash
# Formats the installed manual pages as man does, with its warnings on: a page that
# warns or does not format fails.
# Usage: check_man_pages.sh STAGE-DIR
set -euo pipefail
stage=$1
fail=0
for page in velmox velmox-cli; do
    file=$stage/usr/share/man/man1/$page.1.gz
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null) || warnings+=" (man failed)"
    if [[ -n $warnings ]]; then
        echo "check_man_pages: $page.1: $warnings" >&2
        fail=1
    fi
    # Option and field names read as typed at any width of the terminal: no word is
    # broken at the end of a line. Debian's groff writes every hyphen and minus of the
    # source as "-", so a hyphen (U+2010) in its output is a break it made in a word.
    for width in $(seq 50 130); do
        broken=$(LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$file" 2>/dev/null | grep -m 1 $'\u2010' || true)
        if [[ -n $broken ]]; then
            echo "check_man_pages: $page.1, $width columns, breaks a word: $broken" >&2
            fail=1
            break
        fi
    done
    text=$(MANWIDTH=80 man -l "$file" 2>/dev/null | col -b)
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "SEE ALSO"; do
        if ! grep -qx "$section" <<<"$text"; then
            echo "check_man_pages: $page.1 has no $section section" >&2
            fail=1
        fi
    done
done
exit $fail
