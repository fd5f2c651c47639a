#!/usr/bin/env bash
# Runs a command against a throwaway PostgreSQL cluster, then removes the cluster:
#   server/tests/with_postgres.sh COMMAND [ARGS...]
# The cluster lives in a fresh folder under /tmp and listens only on a unix socket there (no TCP),
# on a random port number; the command finds its address in VINESWING_TEST_POSTGRES. initdb refuses
# to run as root, so as root the cluster runs as "nobody". Extra server settings may come in
# VINESWING_PG_OPTIONS (the tests turn fsync off; the load test keeps the defaults).
# Exits 77 (a skip for ctest) when no PostgreSQL server is installed.
set -euo pipefail

bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "with_postgres: no PostgreSQL server installed (scripts/setup installs it); skipped"
  exit 77
fi

folder="$(mktemp -d /tmp/vineswing-postgres.XXXXXX)"
chmod 755 "$folder"
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$folder"
  as_owner=(runuser -u nobody --)
fi
cleanup() {
  "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$folder"
}
trap cleanup EXIT

if ! "${as_owner[@]}" "$bin/initdb" -D "$folder/data" -A trust -U vineswing -E UTF8 --no-sync >"$folder/initdb.log" 2>&1; then
  cat "$folder/initdb.log"
  exit 1
fi
port=$((20000 + RANDOM % 20000))
options="-c listen_addresses= -k $folder -p $port ${VINESWING_PG_OPTIONS:-}"
if ! "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -o "$options" start >/dev/null; then
  cat "$folder/server.log"
  exit 1
fi
export VINESWING_TEST_POSTGRES="postgresql:///postgres?host=$folder&port=$port&user=vineswing"
"$@"
