#!/usr/bin/env bash
# A throw-away PostgreSQL server for the tests and the bench: its own data folder, a Unix
# socket in that folder, no network port, trust login for the one local user "clinic".
#
#   pg-test-server.sh start DIR    creates DIR, starts the server, writes DIR/odbc.ini with the
#                                  data source "clinic_test" and prints the lines to export
#   pg-test-server.sh pause DIR    stops the server as an administrator would (its connections
#                                  are told so and closed), keeping DIR and its data
#   pg-test-server.sh resume DIR   starts the paused server again on the same data
#   pg-test-server.sh restart DIR  pause, then resume
#   pg-test-server.sh stop DIR     stops it and removes DIR
#
# PostgreSQL refuses to run as root, so under root (CI) the server runs as the "postgres"
# account that Debian's package creates.
set -euo pipefail
action="${1:?start, pause, resume, restart or stop}"
dir="${2:?folder}"
bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
[ -x "$bindir/pg_ctl" ] || { echo "PostgreSQL server binaries not found" >&2; exit 1; }

as_server() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

serve() {
  # Durability is not wanted from a throw-away server; speed is.
  as_server "$bindir/pg_ctl" -D "$dir/data" -l "$dir/data/server.log" -w -t 60 start \
    -o "-c listen_addresses='' -c unix_socket_directories='$dir/socket' -c fsync=off \
        -c synchronous_commit=off -c full_page_writes=off -c max_connections=200 \
        -c shared_buffers=128MB" >/dev/null ||
    { cat "$dir/data/server.log" >&2; exit 1; }
}

pause() {
  as_server "$bindir/pg_ctl" -D "$dir/data" -m fast -w -t 60 stop >/dev/null
}

case "$action" in
start)
  mkdir -p "$dir"
  dir="$(cd "$dir" && pwd)"
  mkdir -p "$dir/data" "$dir/socket"
  chmod 700 "$dir/data"
  chmod 755 "$dir" "$dir/socket"
  [ "$(id -u)" -eq 0 ] && chown -R postgres: "$dir/data" "$dir/socket"
  as_server "$bindir/initdb" -D "$dir/data" -U clinic -A trust -E UTF8 --locale=C.UTF-8 \
    >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  serve
  cat >"$dir/odbc.ini" <<INI
[clinic_test]
Driver=PostgreSQL Unicode
Servername=$dir/socket
Port=5432
Username=clinic
Database=postgres
INI
  echo "export ODBCINI='$dir/odbc.ini'"
  echo "export CLINIC_TEST_PG='DSN=clinic_test'"
  echo "export CLINIC_TEST_PG_SOCKET='$dir/socket'"
  echo "export CLINIC_TEST_PSQL='host=$dir/socket user=clinic'"
  ;;
pause)
  dir="$(cd "$dir" && pwd)"
  pause
  ;;
resume)
  dir="$(cd "$dir" && pwd)"
  serve
  ;;
restart)
  dir="$(cd "$dir" && pwd)"
  pause
  serve
  ;;
stop)
  [ -d "$dir/data" ] && as_server "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop \
    >/dev/null 2>&1 || true
  rm -rf "$dir"
  ;;
*)
  echo "usage: $0 start|pause|resume|restart|stop DIR" >&2
  exit 2
  ;;
esac
