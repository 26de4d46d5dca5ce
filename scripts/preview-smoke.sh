#!/usr/bin/env bash
# Smoke check of the browser preview, for a person to run (it is no part of the test command).
# Vellicor opens a real style sheet with live preview on and headless Chromium as its one preview
# browser; the preview of the first rule starts Chromium, and Chromium writes a screenshot of the
# page it was given. Three runs, one for each preview mode:
#
#   All Properties      'H1.banner' on the sample page: its colours, orange border and background
#                       image (found beside the style sheet) must show.
#   Current Properties  the child selector 'UL.menu > LI' on the sample page: the item on a purple
#                       ground, and no cyan from the sheet's other rule, which this mode leaves out.
#   Show Document       the whole sheet on a page of the user's: the banner and the purple item.
#   All Properties      'P.accents:before' of 'café.css' on the sample page: its generated 'é →'
#                       and the 'e →' of its ':after' must be as wide as each other, as they are
#                       when the browser reads them as UTF-8 (read as windows-1252, 'é' is 'Ã©').
#
# The script checks the colours that must and must not show and says which are wrong; look at the
# pictures too.
#
#   scripts/preview-smoke.sh [screenshot.png]      (build/preview-smoke.png unless told)
#
# The first mode's screenshot goes where told, the others beside it ending in "-current.png",
# "-document.png" and "-accents.png". Installs Debian's chromium with apt-get when it is missing, and builds Vellicor
# when it is not built. Runs on Qt's offscreen platform, with settings, a single-instance folder
# and a temporary folder of its own (the preview files go there, and with it), so it neither needs
# a display nor touches the user's settings or a running Vellicor.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${VELLICOR_BUILD_DIR:-build}"
shot="$(realpath -m "${1:-$build_dir/preview-smoke.png}")"

chromium_bin="$(command -v chromium || true)"
if [[ -z "$chromium_bin" ]]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y chromium
    chromium_bin="$(command -v chromium)"
fi
[[ -x "$build_dir/src/vellicor" ]] || ./scripts/build.sh

work="$(mktemp -d)"
vellicor_pid=""
stop_vellicor() {
    if [[ -n "$vellicor_pid" ]]; then
        kill "$vellicor_pid" 2>/dev/null || true
        wait "$vellicor_pid" 2>/dev/null || true
        vellicor_pid=""
    fi
}
cleanup() {
    stop_vellicor
    rm -rf "$work"
}
trap cleanup EXIT

# Style sheets in a folder with a blank in its name, the image they name relatively, and a page of
# the user's that links a style sheet of its own (which the preview replaces).
site="$work/my site"
mkdir -p "$site" "$work/config/Tindermoor" "$work/runtime"
chmod 700 "$work/runtime"
base64 -d >"$site/stripes.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAAAgAAAA8CAIAAADUhmxnAAAAJklEQVR42mP4v5QBK2IYUAk5uQVY0cBKjIbVaFiNhtVoWA2RsAIAo8dYH07sqYMAAAAASUVORK5CYII=
PNG
cat >"$site/site.css" <<'CSS'
H1.banner { color: white; background: rgb(30, 30, 160) url(stripes.png) repeat-y; border: 8px solid rgb(255, 165, 0); padding: 20px 20px 20px 40px; font-family: sans-serif }

P { color: green }

UL.menu > LI { color: white; background: rgb(160, 0, 160); padding: 10px; font-family: sans-serif }
CSS
cat >"$site/menu.css" <<'CSS'
UL.menu > LI { color: white; background: rgb(160, 0, 160); padding: 10px; font-family: sans-serif }

BODY { background: rgb(0, 255, 255) }
CSS
# Generated content of more than ASCII, in a sheet whose name is more than ASCII: the two boxes
# hold as many characters each, of the same widths.
cat >"$site/café.css" <<'CSS'
P.accents:before { content: "ééééé → "; float: left; padding: 0 20px; color: white; background: rgb(200, 0, 0); font: 40px sans-serif }

P.accents:after { content: "eeeee → "; float: left; clear: left; padding: 0 20px; color: white; background: rgb(0, 0, 200); font: 40px sans-serif }
CSS
cat >"$site/page.html" <<'HTML'
<!DOCTYPE html>
<html><head><title>My page</title><link rel="stylesheet" href="own.css"></head>
<body><h1 class="banner">My page</h1><ul class="menu"><li>One item</li></ul><p>Some text.</p></body></html>
HTML

# The browser that Vellicor starts: Chromium, headless, taking the screenshot of the page it is
# given as its one argument to the file that the run names.
browser="$work/shot browser"
cat >"$browser" <<SH
#!/bin/sh
exec "$chromium_bin" --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,500 \\
    --screenshot="\$(cat "$work/shot-to")" "\$1" >>"$work/chromium.log" 2>&1
SH
chmod 700 "$browser"

# Whether the picture holds pixels of each colour of `present` and of none of `absent` (colours
# as "r,g,b", separated by blanks), and, when `alike` names two colours, whether the pixels of the
# one span as many columns as those of the other (within a tenth).
check_colours() {
    python3 - "$@" <<'PY'
import struct, sys, zlib

path, present, absent = sys.argv[1], sys.argv[2].split(), sys.argv[3].split()
alike = [tuple(map(int, c.split(","))) for c in (sys.argv[4].split() if len(sys.argv) > 4 else [])]
columns = {colour: [] for colour in alike}
data = open(path, "rb").read()
width, height, depth, kind = struct.unpack(">IIBB", data[16:26])
if depth != 8 or kind not in (2, 6):
    sys.exit(f"{path}: a PNG of a kind this check does not read")
channels = 3 if kind == 2 else 4
at, packed = 8, b""
while at < len(data):
    length, name = struct.unpack(">I4s", data[at:at + 8])
    if name == b"IDAT":
        packed += data[at + 8:at + 8 + length]
    at += 12 + length
raw = zlib.decompress(packed)
stride = width * channels
seen, above, at = set(), bytearray(stride), 0
for _ in range(height):
    kind_of_filter, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        left = line[i - channels] if i >= channels else 0
        up, corner = above[i], above[i - channels] if i >= channels else 0
        if kind_of_filter == 1:
            line[i] = (line[i] + left) & 255
        elif kind_of_filter == 2:
            line[i] = (line[i] + up) & 255
        elif kind_of_filter == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif kind_of_filter == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    for i in range(0, stride, channels):
        colour = (line[i], line[i + 1], line[i + 2])
        seen.add(colour)
        if colour in columns:
            columns[colour].append(i // channels)
    above = line
faults = [f"no rgb({c}) in {path}" for c in present if tuple(map(int, c.split(","))) not in seen]
faults += [f"rgb({c}) in {path}, which it should not show" for c in absent if tuple(map(int, c.split(","))) in seen]
if alike and all(columns[c] for c in alike):
    spans = [max(columns[c]) - min(columns[c]) + 1 for c in alike]
    if abs(spans[0] - spans[1]) > max(spans) / 10:
        faults.append(f"rgb{alike[0]} spans {spans[0]} columns and rgb{alike[1]} {spans[1]} in {path}")
if faults:
    sys.exit("\n".join(faults))
PY
}

failures=0
# One run: Vellicor opens `sheet` in preview mode `mode` (with `document` as its preview
# document, when given) and the first preview's screenshot goes to `picture`.
run_mode() {
    local mode="$1" sheet="$2" picture="$3" document="${4:-}"
    echo "$picture.part.png" >"$work/shot-to"
    rm -f "$picture" "$picture.part.png"
    cat >"$work/config/Tindermoor/Vellicor.ini" <<INI
[Software]
Tindermoor\\Vellicor\\1.5\\ToolbarLive%20Preview%3F\\Live%20Preview%3F=TRUE
Tindermoor\\Vellicor\\1.5\\ToolbarPreview%20Mode%20Name\\Preview%20Mode%20Name=$mode
Tindermoor\\Vellicor\\1.5\\ToolbarPreview%20Browsers\\Preview%20Browsers=( \\"$browser\\" )
Tindermoor\\Vellicor\\1.5\\ToolbarCurrent%20Preview%20Browsers\\Current%20Preview%20Browsers=( \\"$browser\\" )
Tindermoor\\Vellicor\\1.5\\ToolbarShow%20Assistant%3F\\Show%20Assistant%3F=FALSE
INI
    if [[ -n "$document" ]]; then
        cat >>"$work/config/Tindermoor/Vellicor.ini" <<INI
Tindermoor\\Vellicor\\1.5\\ToolbarPreview%20Documents\\Preview%20Documents=( \\"$document\\" )
Tindermoor\\Vellicor\\1.5\\ToolbarCurrent%20Preview%20Document\\Current%20Preview%20Document=$document
INI
    fi
    QT_QPA_PLATFORM=offscreen TMPDIR="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        "$build_dir/src/vellicor" "$sheet" >"$work/vellicor.log" 2>&1 &
    vellicor_pid=$!

    for _ in $(seq 1 120); do
        [[ -s "$picture.part.png" ]] && break
        if ! kill -0 "$vellicor_pid" 2>/dev/null; then
            echo "Vellicor ended before the preview in mode $mode:" >&2
            cat "$work/vellicor.log" >&2
            exit 1
        fi
        sleep 1
    done
    if [[ ! -s "$picture.part.png" ]]; then
        echo "No screenshot in mode $mode after two minutes. Chromium said:" >&2
        cat "$work/chromium.log" >&2 || true
        exit 1
    fi
    sleep 1
    stop_vellicor
    mv "$picture.part.png" "$picture"
}

# Each mode: its screenshot, then the colours that must show and those that must not, and the two
# colours, if any, that must span as many columns.
shoot() {
    local title="$1" present="$2" absent="$3" alike="$4"
    shift 4
    run_mode "$@"
    if check_colours "$3" "$present" "$absent" "$alike"; then
        echo "$title: $3"
    else
        echo "$title: WRONG, see $3" >&2
        failures=$((failures + 1))
    fi
}

orange="255,165,0"
purple="160,0,160"
cyan="0,255,255"
red="200,0,0"
blue="0,0,200"
shoot "All Properties, 'H1.banner' on the sample page" "$orange" "$purple" "" \
    "All Properties" "$site/site.css" "$shot"
shoot "Current Properties, the child selector 'UL.menu > LI' on the sample page" "$purple" "$cyan" "" \
    "Current Properties" "$site/menu.css" "${shot%.png}-current.png"
shoot "Show Document, the whole sheet on my page.html" "$orange $purple" "" "" \
    "Show Document" "$site/site.css" "${shot%.png}-document.png" "$site/page.html"
shoot "All Properties, 'é →' generated by café.css on the sample page" "$red $blue" "" "$red $blue" \
    "All Properties" "$site/café.css" "${shot%.png}-accents.png"
exit $((failures > 0))
