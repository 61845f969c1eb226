#!/usr/bin/env bash
# Brings translations/*.ts up to date with the texts of the sources: new texts are added
# unfinished, texts gone are dropped. brushwinder_en.ts takes only the texts with plural forms.
#
#   tools/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
sources=(app cli engine platform settings widgets workflows)
"$lupdate" -I . -no-obsolete -locations none "${sources[@]}" -ts translations/brushwinder_de.ts \
    translations/brushwinder_zh_CN.ts
"$lupdate" -I . -no-obsolete -locations none -pluralonly "${sources[@]}" -ts translations/brushwinder_en.ts
