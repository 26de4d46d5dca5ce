#!/bin/sh
# A browser for the tests of the preview. It notes how it was started, the program as called and
# then each argument on a line of its own, in a new file of the folder that
# VELLICOR_FAKE_BROWSER_LOG names (written whole, then renamed, so that a test never reads half of
# it), and ends.
log="${VELLICOR_FAKE_BROWSER_LOG:?}"
record="$log/$$"
printf '%s\n' "$0" "$@" >"$record.part"
mv "$record.part" "$record.args"
