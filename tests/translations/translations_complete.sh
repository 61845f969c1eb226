#!/usr/bin/env bash
# Every text a person reads is translated: the translation files, brought up to date with
# the sources in a copy, hold no unfinished and no obsolete entry; and no source file outside
# the tests spells a text with a letter outside ASCII, so every shown text starts as plain
# English and goes through translation.
#
#   tests/translations/translations_complete.sh SOURCE-FOLDER
set -euo pipefail
top=$(cd "$1" && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$top"/translations/*.ts "$copy/"
"$top/tools/update-translations.sh" "$copy" >/dev/null 2>&1

failed=0
for ts in "$copy"/*.ts; do
    left=$(grep -cE 'type="(unfinished|obsolete|vanished)"' "$ts" || true)
    if [ "$left" != 0 ]; then
        echo "$(basename "$ts"): $left entries unfinished or obsolete; run tools/update-translations.sh and translate them"
        failed=1
    fi
done

cd "$top"
if literals=$(grep -rnP --include='*.cpp' --include='*.h' '"[^"\n]*[^\x00-\x7F][^"\n]*"' \
        app cli engine platform settings widgets workflows | grep -vP '^[^:]+:\d+:\s*//'); then
    echo "texts with letters outside ASCII, which belong in the translations:"
    echo "$literals"
    failed=1
fi
exit $failed
