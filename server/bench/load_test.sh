#!/usr/bin/env bash
# Builds the load test in release (-O3) and runs it over SQLite, then over a throwaway PostgreSQL
# cluster with its default durability settings. Extra arguments go to both runs, e.g.
#   server/bench/load_test.sh --clients 64 --requests 500
# Each run is bounded by its request count and by --seconds (30 by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${VINESWING_LOAD_BUILD:-build/release}"
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vs_server_load -j 4 >/dev/null
load="$PWD/$build/vs_server_load"
"$load" "$@"
server/tests/with_postgres.sh bash -c '"$0" --db "$VINESWING_TEST_POSTGRES" "$@"' "$load" "$@"
