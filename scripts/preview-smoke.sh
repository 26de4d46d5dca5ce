#!/usr/bin/env bash
# Smoke check of the browser preview, for a person to run (it is no part of the test command).
# Vellicor opens a real style sheet with live preview on and headless Chromium as its one preview
# browser; the preview of the first rule starts Chromium on the sample page, and Chromium writes a
# screenshot of it. Look at the picture: the rule's colours, border and background image (found
# beside the style sheet) must show.
#
#   scripts/preview-smoke.sh [screenshot.png]      (build/preview-smoke.png unless told)
#
# Installs Debian's chromium with apt-get when it is missing, and builds Vellicor when it is not
# built. Runs on Qt's offscreen platform, with settings, a single-instance folder and a temporary
# folder of its own (the preview files go there, and with it), so it neither needs a display nor
# touches the user's settings or a running Vellicor.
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
cleanup() {
    if [[ -n "$vellicor_pid" ]]; then
        kill "$vellicor_pid" 2>/dev/null || true
        wait "$vellicor_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A style sheet in a folder with a blank in its name, and the image it names relatively.
site="$work/my site"
mkdir -p "$site" "$work/config/Tindermoor" "$work/runtime"
chmod 700 "$work/runtime"
base64 -d >"$site/stripes.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAAAgAAAA8CAIAAADUhmxnAAAAJklEQVR42mP4v5QBK2IYUAk5uQVY0cBKjIbVaFiNhtVoWA2RsAIAo8dYH07sqYMAAAAASUVORK5CYII=
PNG
cat >"$site/site.css" <<'CSS'
H1.banner { color: white; background: rgb(30, 30, 160) url(stripes.png) repeat-y; border: 8px solid orange; padding: 20px 20px 20px 40px; font-family: sans-serif }

P { color: green }
CSS

# The browser that Vellicor starts: Chromium, headless, taking the screenshot of the page it is
# given as its one argument.
browser="$work/shot browser"
cat >"$browser" <<SH
#!/bin/sh
exec "$chromium_bin" --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,500 \\
    --screenshot="$shot.part.png" "\$1" >"$work/chromium.log" 2>&1
SH
chmod 700 "$browser"

cat >"$work/config/Tindermoor/Vellicor.ini" <<INI
[Software]
Tindermoor\\Vellicor\\1.5\\ToolbarLive%20Preview%3F\\Live%20Preview%3F=TRUE
Tindermoor\\Vellicor\\1.5\\ToolbarPreview%20Mode%20Name\\Preview%20Mode%20Name=All Properties
Tindermoor\\Vellicor\\1.5\\ToolbarPreview%20Browsers\\Preview%20Browsers=( \\"$browser\\" )
Tindermoor\\Vellicor\\1.5\\ToolbarCurrent%20Preview%20Browsers\\Current%20Preview%20Browsers=( \\"$browser\\" )
Tindermoor\\Vellicor\\1.5\\ToolbarShow%20Assistant%3F\\Show%20Assistant%3F=FALSE
INI

rm -f "$shot" "$shot.part.png"
QT_QPA_PLATFORM=offscreen TMPDIR="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$build_dir/src/vellicor" "$site/site.css" >"$work/vellicor.log" 2>&1 &
vellicor_pid=$!

for _ in $(seq 1 120); do
    [[ -s "$shot.part.png" ]] && break
    if ! kill -0 "$vellicor_pid" 2>/dev/null; then
        echo "Vellicor ended before the preview:" >&2
        cat "$work/vellicor.log" >&2
        exit 1
    fi
    sleep 1
done
if [[ ! -s "$shot.part.png" ]]; then
    echo "No screenshot after two minutes. Chromium said:" >&2
    cat "$work/chromium.log" >&2 || true
    exit 1
fi
sleep 1
mv "$shot.part.png" "$shot"
echo "Preview of 'H1.banner' in headless Chromium: $shot"
