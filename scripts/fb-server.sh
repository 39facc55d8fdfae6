#!/usr/bin/env bash
# A private Firebird server on 127.0.0.1 for the tests: its own configuration
# root, its own security database and SYSDBA password; started in the
# background and stopped by its process id. Changes nothing in /etc/firebird.
#
# usage: fb-server.sh start | stop | status
# env:   FB_STATE_DIR       folder for configuration, security database, pid and log
#                           (default /tmp/brevanton-fbserver)
#        FB_PORT            port on 127.0.0.1 (default 3051)
#        FB_SYSDBA_PASSWORD SYSDBA password (required by start)
#        FB_RUN_AS          account the server runs under (default root, so it can
#                           open database files in the tests' temporary folders)
set -euo pipefail
STATE=${FB_STATE_DIR:-/tmp/brevanton-fbserver}
PORT=${FB_PORT:-3051}
RUN_AS=${FB_RUN_AS:-root}
ROOT=$STATE/root
SEC_DB=$STATE/security3.fdb
PIDFILE=$STATE/firebird.pid
SYS=$(dirname "$(readlink -f /usr/lib/x86_64-linux-gnu/firebird/3.0/plugins/libEngine12.so)")/..
SYS=$(readlink -f "$SYS")

AS_USER=()
[ "$RUN_AS" = root ] || AS_USER=(setpriv --reuid="$RUN_AS" --regid="$RUN_AS" --init-groups)
fbtool() { FIREBIRD=$ROOT "${AS_USER[@]}" "$@"; }

case "${1:-}" in
start)
    : "${FB_SYSDBA_PASSWORD:?FB_SYSDBA_PASSWORD must be set}"
    if [ -f "$PIDFILE" ] && kill -0 "$(cat "$PIDFILE")" 2>/dev/null; then
        echo "Firebird server already running, pid $(cat "$PIDFILE")"; exit 0
    fi
    if (exec 3<>/dev/tcp/127.0.0.1/"$PORT") 2>/dev/null; then
        echo "port $PORT is already in use" >&2; exit 1
    fi
    rm -rf "$STATE"
    mkdir -p "$ROOT/intl"
    # The character sets must be a real file under a private root.
    ln -sfn "$SYS/plugins" "$ROOT/plugins"
    ln -sf "$SYS/firebird.msg" "$ROOT/firebird.msg"
    cp "$SYS/intl/libfbintl.so" "$ROOT/intl/"
    [ -f "$SYS/intl/fbintl.conf" ] && cp "$SYS/intl/fbintl.conf" "$ROOT/intl/"
    cp /etc/firebird/3.0/plugins.conf "$ROOT/"
    cat >"$ROOT/firebird.conf" <<EOF
RemoteServicePort = $PORT
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $SEC_DB
ServerMode = SuperClassic
EOF
    printf 'security.db = %s\n{\n  RemoteAccess = false\n}\n' "$SEC_DB" >"$ROOT/databases.conf"
    [ "$RUN_AS" = root ] || chown -R "$RUN_AS:$RUN_AS" "$STATE"
    echo "create database '$SEC_DB';" | fbtool isql-fb -q
    fbtool gfix -user SYSDBA -write async "$SEC_DB"
    fbtool isql-fb -q -user SYSDBA -i /usr/share/firebird/3.0/security.sql "$SEC_DB" >/dev/null
    fbtool gfix -user SYSDBA -write sync "$SEC_DB"
    printf "create or alter user SYSDBA password '%s' using plugin Srp;\ncommit;\n" \
        "$(printf %s "$FB_SYSDBA_PASSWORD" | sed "s/'/''/g")" | fbtool isql-fb -q -user SYSDBA "$SEC_DB"
    FIREBIRD=$ROOT "${AS_USER[@]}" /usr/sbin/firebird >>"$STATE/firebird.out" 2>&1 &
    echo $! >"$PIDFILE"
    for _ in $(seq 100); do
        if (exec 3<>/dev/tcp/127.0.0.1/"$PORT") 2>/dev/null; then
            echo "Firebird server pid $(cat "$PIDFILE") on 127.0.0.1:$PORT"; exit 0
        fi
        kill -0 "$(cat "$PIDFILE")" 2>/dev/null || break
        sleep 0.1
    done
    echo "Firebird server did not start; see $STATE/firebird.out" >&2
    exit 1
    ;;
stop)
    [ -f "$PIDFILE" ] || exit 0
    PID=$(cat "$PIDFILE")
    if kill "$PID" 2>/dev/null; then
        for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$PID" 2>/dev/null && kill -KILL "$PID"
    fi
    rm -f "$PIDFILE"
    ;;
status)
    if [ -f "$PIDFILE" ] && kill -0 "$(cat "$PIDFILE")" 2>/dev/null; then
        echo "running, pid $(cat "$PIDFILE")"
    else
        echo "not running"; exit 1
    fi
    ;;
*)
    echo "usage: $0 start|stop|status" >&2; exit 2
    ;;
esac
