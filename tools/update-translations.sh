#!/usr/bin/env bash
# Brings the translation files (translations/*.ts, or those in FOLDER) up to date with the
# texts of the sources: new texts are added unfinished, texts gone are dropped.
# brushwinder_en.ts takes only the texts with plural forms.
#
#   tools/update-translations.sh [FOLDER]
set -euo pipefail
folder=$(realpath "${1:-$(dirname "$0")/../translations}")
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
sources=(app cli engine platform settings widgets workflows)
"$lupdate" -I . -no-obsolete -locations none "${sources[@]}" -ts "$folder/brushwinder_de.ts" \
    "$folder/brushwinder_zh_CN.ts"
"$lupdate" -I . -no-obsolete -locations none -pluralonly "${sources[@]}" -ts "$folder/brushwinder_en.ts"
