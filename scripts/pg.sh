# Sourced: a throwaway PostgreSQL cluster in a temporary folder, run as the
# postgres user when we are root (the server refuses to run as root).
qs_pg_start() {
  local bindir
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
  [ -n "$bindir" ] || return 1
  QS_PG_DIR=$(mktemp -d /tmp/qs-pg.XXXXXX)
  QS_PG_PORT=""
  local p
  for p in $(seq 54320 54400); do
    # A refused connection means nobody listens on the port.
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then QS_PG_PORT=$p; break; fi
  done
  [ -n "$QS_PG_PORT" ] || return 1
  QS_PG_HOST=127.0.0.1
  local run=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$QS_PG_DIR"
    run=(runuser -u postgres --)
    QS_PG_USER=postgres
  else
    QS_PG_USER=$(id -un)
  fi
  QS_PG_RUN=("${run[@]}")
  QS_PG_BIN="$bindir"
  "${run[@]}" "$bindir/initdb" -D "$QS_PG_DIR/data" -U "$QS_PG_USER" -A trust -E UTF8 --locale=C.UTF-8 >/dev/null || return 1
  "${run[@]}" "$bindir/pg_ctl" -D "$QS_PG_DIR/data" -l "$QS_PG_DIR/log" -w \
    -o "-c listen_addresses=$QS_PG_HOST -c port=$QS_PG_PORT -c unix_socket_directories=$QS_PG_DIR -c fsync=off" start >/dev/null || return 1
  export QS_PG_HOST QS_PG_PORT QS_PG_USER
}

qs_pg_stop() {
  [ -n "${QS_PG_DIR:-}" ] || return 0
  "${QS_PG_RUN[@]}" "$QS_PG_BIN/pg_ctl" -D "$QS_PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$QS_PG_DIR"
}
