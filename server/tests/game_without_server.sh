#!/usr/bin/env bash
# Plays the autoplayed game with its server in five states and checks that the game plays exactly
# the same in each: no --server (nothing listens on the default address), a closed port, a server
# answering garbage, a listener that never answers, and a real vineswing-server. Prints each
# report's game figures, its worst frame after the logo and the service lines of its log.
#   server/tests/game_without_server.sh [BUILD_DIR] [FRAMES]     (build/default, 54000 frames)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build/default}" && pwd)"
frames="${2:-54000}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

port_of() {
  for _ in $(seq 100); do
    port="$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$1")"
    [ -n "$port" ] && { echo "$port"; return; }
    sleep 0.05
  done
  echo "no port in $1" >&2
  exit 1
}
"$build/vineswing-server" --port 0 --db :memory: 2>real.log & pids+=($!)
"$build/vineswing-server" --port 0 --db :memory: --garbage 2>garbage.log & pids+=($!)
python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(64)
print("listening on http://127.0.0.1:%d" % s.getsockname()[1], file=sys.stderr, flush=True)
time.sleep(3600)' 2>silent.log & pids+=($!)
closed="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"

declare -A servers=(
  [offline]=""
  [closed]="http://127.0.0.1:$closed"
  [garbage]="http://127.0.0.1:$(port_of garbage.log)"
  [silent]="http://127.0.0.1:$(port_of silent.log)"
  [real]="http://127.0.0.1:$(port_of real.log)"
)
for mode in offline closed garbage silent real; do
  mkdir "data-$mode"
  server=()
  [ -n "${servers[$mode]}" ] && server=(--server "${servers[$mode]}")
  "$build/vineswing" --headless --autoplay --frames "$frames" --data-dir "data-$mode" --report "$mode.json" \
    "${server[@]}" >"$mode.txt" 2>&1
done

python3 - <<'PY'
import json, re, sys
modes = ["offline", "closed", "garbage", "silent", "real"]
timing = {"fps", "seconds", "maxFrameMsAfterLogo"}
reports = {mode: json.load(open(mode + ".json")) for mode in modes}
figures = {mode: {k: v for k, v in r.items() if k not in timing} for mode, r in reports.items()}
for mode in modes:
    lines = [re.sub(r"127\.0\.0\.1:\d+", "SERVER", l.strip()) for l in open(mode + ".txt")
             if "Zantusdk" in l or "网络异常" in l or "登录不成功" in l]
    counted = {}
    for line in lines:
        counted[line] = counted.get(line, 0) + 1
    print(f"{mode}: worst frame after the logo {reports[mode]['maxFrameMsAfterLogo']:.1f} ms, "
          f"{reports[mode]['seconds']:.1f} s")
    for line, count in list(counted.items())[:6]:
        print(f"    {count:3d} x {line[:150]}")
print("figures:", figures["offline"])
different = [mode for mode in modes if figures[mode] != figures["offline"]]
if different:
    for mode in different:
        print(mode, "differs:", figures[mode])
    sys.exit(1)
print("the game played the same in every mode")
PY
