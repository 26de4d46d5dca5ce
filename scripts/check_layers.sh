#!/usr/bin/env bash
# Checks that the layers of src/ depend one way: foundation, model/syntax, model/values,
# model/statements, document, platform, ui. A file may include its own layer and the ones before
# it, never one after; only platform and ui may include Qt. The build alone cannot tell: every core
# folder shares one target and one include path, so model/ including document/ would compile.
# Prints each include that goes the wrong way and exits with 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(foundation model/syntax model/values model/statements document platform ui)
first_qt_layer=5

# The rank of the layer a path (relative to src/) belongs to, or nothing when it is in none.
rank_of() {
    local path="$1" i
    for i in "${!layers[@]}"; do
        if [[ "$path" == "${layers[$i]}/"* ]]; then
            echo "$i"
            return
        fi
    done
}

status=0
while IFS= read -r -d '' file; do
    own="$(rank_of "${file#src/}")"
    [[ -n "$own" ]] || continue
    while IFS=: read -r line target; do
        if [[ "$target" =~ ^\<Q ]]; then
            if ((own < first_qt_layer)); then
                echo "$file:$line: ${layers[$own]} includes Qt ($target)"
                status=1
            fi
            continue
        fi
        [[ "$target" =~ ^\"(.*)\"$ ]] || continue
        included="$(rank_of "${BASH_REMATCH[1]}")"
        if [[ -n "$included" ]] && ((included > own)); then
            echo "$file:$line: ${layers[$own]} includes ${layers[$included]} (${BASH_REMATCH[1]})"
            status=1
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file" |
        sed -nE 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1:\2/p')
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 | sort -z)

if ((status == 0)); then
    echo "Layers: every include goes down or across."
fi
exit "$status"
