#!/usr/bin/env bash
# A Deep-Clean-sized result list: ROWS (default 1,000,000) matches of four types, shown in
# their groups, handed to the Quick Clean receivers in batches, as a scan worker hands them
# over, on Qt's offscreen platform; then the select-all box is clicked off and on, and the
# list is scrolled to its end, its start and its middle, and it is sorted by size and then by
# path.
#
#   bench/rows_memory.sh
#
# Prints the time to add the rows, the longest select-all click, scroll and sort (each with
# the repaint it causes; a sort from the click until its order is taken), the longest gap
# between event-loop turns before the sorts and during them (sort_stall_ms), the peak
# resident memory once the rows are listed (listed_peak_mb), and as its last line "peak_mb M":
# the peak resident memory of the whole process, the sorts' copies of the keys included.
set -euo pipefail
source "$(dirname "$0")/window_common.sh"

build_window_bench
out=$(window_bench rows "${ROWS:-1000000}")
for name in rows add_s select_all_ms scroll_ms sort_ms max_stall_ms sort_stall_ms listed_peak_mb; do
    printf '%s %s\n' "$name" "$(field "$name" <<<"$out")"
done
printf 'peak_mb %.0f\n' "$(field peak_mb <<<"$out")"
