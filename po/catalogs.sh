#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command-line tools' message catalogs: one template, po/reelmend-cli.pot, of every message
# in cli/, and one LANGUAGE.po per language.
#   po/catalogs.sh update        rewrite the template from the sources and merge it into each
#                                LANGUAGE.po (new messages come untranslated, changed ones fuzzy)
#   po/catalogs.sh check LANG... fail unless the template is current, every LANG.po holds every
#                                message translated, none fuzzy and none obsolete, passes
#                                msgfmt --check, and every .po here is among the LANGs
set -euo pipefail
po="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$po")"
template="$po/reelmend-cli.pot"

# Writes the template for the sources to $1. Messages whose English holds a {name} placeholder
# are marked python-brace-format (the same placeholder syntax), so msgfmt --check fails on a
# translation that loses or misspells one; xgettext's --flag does not apply that format to C++.
write_template() {
    local sources
    # The failures' tables of the engine and the share are the tools' messages too
    # (cmake/floors.cmake keeps their list).
    sources=$(cd "$root" && { ls cli/*.cpp cli/*.h
        "${CMAKE:-cmake}" -DLIST=REELMEND_MESSAGE_TABLES -P cmake/print_desktop_floors.cmake; } |
        LC_ALL=C sort)
    # shellcheck disable=SC2086
    (cd "$root" && xgettext --language=C++ --from-code=UTF-8 --keyword --keyword=tr \
        --keyword=trn:1,2 --keyword=REELMEND_TRANSLATABLE:2 --add-comments=TRANSLATORS: \
        --add-location=file --no-wrap \
        --package-name=Reelmend --msgid-bugs-address=reelmend@quillbrook.com \
        --copyright-holder=Quillbrook --output=- $sources) |
        awk '
            function flush() {
                if (entry != "") {
                    if (placeholders) {
                        if (flags != "") sub(/\n#, /, "\n#, python-brace-format, ", entry)
                        else sub(/\nmsgid /, "\n#, python-brace-format\nmsgid ", entry)
                    }
                    printf "%s\n", substr(entry, 2)
                }
                entry = ""; flags = ""; placeholders = 0
            }
            /^$/ { flush(); print; next }
            /^#, / { flags = $0 }
            /^(msgid|msgid_plural|") / || /^"/ {
                if ($0 ~ /^(msgid|msgid_plural) / || inid)
                    if ($0 ~ /[{][A-Za-z_][A-Za-z0-9_]*[}]/) placeholders = 1
            }
            /^(msgid|msgid_plural) / { inid = 1 }
            /^msgstr/ { inid = 0 }
            { entry = entry "\n" $0 }
            END { flush() }
        ' |
        sed -e 's/^# SOME DESCRIPTIVE TITLE\.$/# The messages of reelmend-repair, reelmend-share and reelmend-fetch./' \
            -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
            >"$1"
}

# The template without its creation date, which changes on every run.
undated() { grep -v '^"POT-Creation-Date: ' "$1"; }

case "${1:-}" in
update)
    fresh=$(mktemp)
    trap 'rm -f "$fresh"' EXIT
    write_template "$fresh"
    if [ ! -f "$template" ] || ! cmp -s <(undated "$fresh") <(undated "$template"); then
        cp "$fresh" "$template"
        echo "updated $template"
    fi
    for file in "$po"/*.po; do
        [ -e "$file" ] || continue
        msgmerge --quiet --update --backup=none --no-wrap --add-location=file "$file" "$template"
    done
    ;;
check)
    shift
    [ "$#" -gt 0 ] || { echo "usage: po/catalogs.sh check LANGUAGE..." >&2; exit 2; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failed=0
    write_template "$work/fresh.pot"
    if ! diff -u <(undated "$template") <(undated "$work/fresh.pot") >"$work/template.diff"; then
        echo "po/reelmend-cli.pot is not current with cli/; run po/catalogs.sh update" >&2
        head -n 40 "$work/template.diff" >&2
        failed=1
    fi
    for file in "$po"/*.po; do
        [ -e "$file" ] || continue
        language=$(basename "$file" .po)
        [[ " $* " == *" $language "* ]] ||
            { echo "po/$language.po is not in the list of languages in po/CMakeLists.txt" >&2; failed=1; }
    done
    for language in "$@"; do
        file="$po/$language.po"
        [ -f "$file" ] || { echo "po/$language.po is missing" >&2; failed=1; continue; }
        msgfmt --check --output-file=/dev/null "$file" || failed=1
        # Merged with the fresh template: a message of the code that the file lacks comes out
        # untranslated, one the code no longer has comes out obsolete.
        msgmerge --quiet --no-fuzzy-matching --output-file="$work/$language.po" "$file" \
            "$work/fresh.pot"
        for kind in untranslated only-fuzzy only-obsolete; do
            left=$(msgattrib --$kind --no-wrap "$work/$language.po" | grep -c '^msgid ' || true)
            # msgattrib keeps the header entry, which is no message.
            if [ "$left" -gt 1 ]; then
                echo "po/$language.po: $((left - 1)) ${kind#only-} message(s):" >&2
                msgattrib --$kind --no-wrap "$work/$language.po" | grep '^msgid "[^"]' | head -n 5 >&2
                failed=1
            fi
        done
    done
    [ "$failed" -eq 0 ] && echo "catalogs: the template is current and $# languages are complete"
    exit "$failed"
    ;;
*)
    echo "usage: po/catalogs.sh update | check LANGUAGE..." >&2
    exit 2
    ;;
esac
