#!/usr/bin/env bash
# A private PostgreSQL cluster for the tests: a temporary folder, a Unix socket only (no TCP
# port), trust for local socket connections, no durability. `start` prints the folder on stdout;
# `stop FOLDER` ends it and removes the folder. `kill FOLDER` stops the server at once, as a
# crash would, and keeps the folder; `restart FOLDER` starts that server again (the tests of a
# lost connection; they set RIS_PG_SYNCHRONOUS_COMMIT=on, so a commit outlives the kill).
set -euo pipefail

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$pgbin" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_owner() {
    # initdb refuses to run as root: the cluster then belongs to the postgres system user.
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

start_server() {
    as_owner "$pgbin/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 \
        -o "-k $1 -c listen_addresses= -c fsync=off -c synchronous_commit=${RIS_PG_SYNCHRONOUS_COMMIT:-off} -c full_page_writes=off -c max_connections=300" \
        start >/dev/null || { cat "$1/server.log" >&2; exit 1; }
}

case "${1:-}" in
start)
    dir=$(mktemp -d /tmp/ris-pg.XXXXXX)
    chmod 755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    as_owner "$pgbin/initdb" -D "$dir/data" -U postgres -A trust --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 \
        || { cat "$dir/initdb.log" >&2; exit 1; }
    start_server "$dir"
    echo "$dir"
    ;;
kill)
    dir=${2:?usage: pg-test-cluster.sh kill FOLDER}
    as_owner "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null
    ;;
restart)
    dir=${2:?usage: pg-test-cluster.sh restart FOLDER}
    start_server "$dir"
    ;;
stop)
    dir=${2:?usage: pg-test-cluster.sh stop FOLDER}
    as_owner "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
*)
    echo "usage: pg-test-cluster.sh start | stop FOLDER | kill FOLDER | restart FOLDER" >&2
    exit 2
    ;;
esac
