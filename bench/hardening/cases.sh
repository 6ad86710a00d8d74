#!/usr/bin/env bash
# The command line against hostile surroundings: for every case, the time until the program gave its message (or
# ended) and its peak memory, with its exit status and last line of standard error. Runs the built programs
# against a simulated HTM4100 on a pseudo-terminal, a SQLite archive and a PostgreSQL server of its own, all in a
# private folder that is removed at the end.
#
#   bench/hardening/cases.sh [BUILD_DIR]      (default: build)
#
# A case that did not end within its bound is reported as such (the bound is the case's deadline, not a target).
set -uo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
cli="$build/cli/velk-qvt-cli"
sim="$build/sim/velk-qvt-sim"
[ -x "$cli" ] && [ -x "$sim" ] || { echo "build the programs first ($cli, $sim)" >&2; exit 2; }

work=$(mktemp -d)
export HOME="$work/home" VELKQVT_ARCHIVE="$work/archive.sqlite" LANGUAGE=en LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
# Cases run as nobody reach into this folder.
chmod 0711 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    [ -n "${pg_data:-}" ] && as_pg "$pg_bin/pg_ctl" -D "$pg_data" -m immediate -w stop >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

printf '%-58s %6s %8s %4s  %s\n' case seconds "peak KB" exit "last line of standard error"
# measure NAME BOUND_SECONDS COMMAND... : runs the command (through bash -c) under GNU time with a deadline.
measure() {
    local name=$1 bound=$2
    shift 2
    local err="$work/err" times="$work/times"
    timeout -s KILL "$bound" /usr/bin/time -f '%e %M' -o "$times" bash -c "$*" 2>"$err" >/dev/null
    local status=$?
    local seconds peak
    read -r seconds peak < <(tail -1 "$times" 2>/dev/null) || { seconds=">$bound"; peak=-; }
    [ "$status" -eq 137 ] && seconds=">$bound"
    # The message of the case: the last line of standard error (a summary may come before it).
    printf '%-58s %6s %8s %4s  %s\n' "$name" "$seconds" "$peak" "$status" "$(tail -1 "$err" | cut -c1-120)"
}

# A simulated HTM4100 with a long log (60000 values) and a short one.
"$sim" tesmo --port 61 --logs 60000,200 >"$work/sim.out" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q COM61 "$work/sim.out" && break; sleep 0.1; done
"$cli" download --port 61 2 --csv "$work/d.csv" >/dev/null 2>&1

echo "-- standard output that fails (/dev/full)"
measure "archive export 1 --csv - > /dev/full" 30 "'$cli' archive export 1 --csv - >/dev/full"
measure "archive list > /dev/full" 30 "'$cli' archive list >/dev/full"
measure "archive list --json > /dev/full" 30 "'$cli' archive list --json >/dev/full"
measure "report 1 --json > /dev/full" 30 "'$cli' report 1 --json >/dev/full"
measure "info --port 61 > /dev/full" 30 "'$cli' info --port 61 >/dev/full"
measure "download --port 61 1 --csv - > /dev/full" 60 "'$cli' download --port 61 1 --csv - >/dev/full"
measure "watch --port 61 --json --duration 2 > /dev/full" 30 "'$cli' watch --port 61 --json --duration 2 >/dev/full"

echo "-- archives that are none, links, read-only"
measure "VELKQVT_ARCHIVE=:memory: archive list" 30 "VELKQVT_ARCHIVE=:memory: '$cli' archive list"
measure "VELKQVT_ARCHIVE=file::memory: archive list" 30 "VELKQVT_ARCHIVE=file::memory: '$cli' archive list"
# Another user (nobody) plants a link to a file of ours where our archive would be.
mkdir -p "$work/shared" && chmod 1777 "$work/shared" && echo precious >"$work/victim" &&
    setpriv --reuid=65534 --regid=65534 --clear-groups ln -s "$work/victim" "$work/shared/archive.sqlite"
measure "archive in a sticky folder is a planted link" 30 "VELKQVT_ARCHIVE='$work/shared/archive.sqlite' '$cli' archive list"
cp "$VELKQVT_ARCHIVE" "$work/readonly.sqlite" && chmod 0444 "$work/readonly.sqlite"
measure "archive list of a read-only archive (as nobody)" 30 \
    "setpriv --reuid=65534 --regid=65534 --clear-groups env VELKQVT_ARCHIVE='$work/readonly.sqlite' HOME=/nonexistent '$cli' archive list"

echo "-- pipes without a partner"
mkfifo "$work/fifo-in" "$work/fifo-out"
measure "profile apply --port 61 FIFO (no writer)" 60 "'$cli' profile apply --port 61 '$work/fifo-in'"
measure "watch --port 61 --csv FIFO (no reader) --duration 2" 60 "'$cli' watch --port 61 --csv '$work/fifo-out' --duration 2"
measure "report 1 --pdf FIFO (no reader)" 60 "'$cli' report 1 --pdf '$work/fifo-out'"
[ -p "$work/fifo-out" ] && echo "   (the FIFO is still a FIFO)" || echo "   (the FIFO was replaced!)"

echo "-- interrupted transfers"
# Killed once it has received 100 kB of the log's 60000 values, which the instrument goes on sending.
measure "download 1 killed by SIGTERM mid-transfer" 30 \
    "'$cli' download --port 61 1 --csv '$work/k.csv' --no-archive & p=\$!; \
     until [ \$(awk '/^rchar/ {print \$2}' /proc/\$p/io 2>/dev/null || echo 999999999) -gt 100000 ]; do sleep 0.002; done; \
     kill -TERM \$p; wait \$p"
measure "info right after the killed download" 60 "'$cli' info --port 61"
measure "archive export killed by SIGKILL during the write" 30 \
    "'$cli' archive export 1 --csv '$work/x.csv' & sleep 0.05; kill -KILL \$!; wait \$!"
echo "   files beside the target afterwards: $(find "$work" -maxdepth 1 -name '.x.csv*' | wc -l)"

echo "-- bounds"
measure "report 1 --allowed-drop 1e308%" 30 "'$cli' report 1 --allowed-drop 1e308%"
measure "report 1 --min-duration 1e308" 30 "'$cli' report 1 --min-duration 1e308"
measure "watch --port 61 --duration 0.0001 --csv F" 30 "'$cli' watch --port 61 --duration 0.0001 --csv '$work/w.csv'"
echo "   file written: $([ -s "$work/w.csv" ] && echo yes || echo no)"

# PostgreSQL: a server of our own on a socket in the private folder, as nobody when this is root.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -z "$pg_bin" ]; then
    echo "-- PostgreSQL not installed: its cases skipped"
    exit 0
fi
as_pg() { if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi; }
pg_dir="$work/pg"
mkdir -p "$pg_dir" && chmod 0777 "$pg_dir"
pg_data="$pg_dir/data"
as_pg "$pg_bin/initdb" -D "$pg_data" -U velk -A trust >/dev/null 2>&1
as_pg "$pg_bin/pg_ctl" -D "$pg_data" -o "-k $pg_dir -c listen_addresses= -p 5499" -w start >/dev/null 2>&1
as_pg "$pg_bin/createdb" -h "$pg_dir" -p 5499 -U velk archive
pg="postgresql://velk@localhost:5499/archive?host=$pg_dir"
psql_run() { psql -q -h "$pg_dir" -p 5499 -U velk archive "$@"; }
VELKQVT_ARCHIVE="$pg" "$cli" download --port 61 2 --csv "$work/p.csv" >/dev/null 2>&1

echo "-- PostgreSQL"
# Another session holds the lock under which a program prepares a new archive, for 60 s.
as_pg "$pg_bin/createdb" -h "$pg_dir" -p 5499 -U velk fresh
psql -q -h "$pg_dir" -p 5499 -U velk fresh \
    -c "BEGIN; SELECT pg_advisory_xact_lock(73461); SELECT pg_sleep(60); COMMIT;" >/dev/null 2>&1 &
holder=$!
sleep 1
measure "download while another session prepares the archive" 90 \
    "VELKQVT_ARCHIVE='postgresql://velk@localhost:5499/fresh?host=$pg_dir' '$cli' download --port 61 2 --csv '$work/lock.csv'"
echo "   CSV written all the same: $([ -s "$work/lock.csv" ] && echo yes || echo no)"
kill "$holder" 2>/dev/null
# Another session's uncommitted work holds the stored logs' table for 60 s.
psql_run -c "BEGIN; LOCK TABLE logs IN ACCESS EXCLUSIVE MODE; SELECT pg_sleep(60); COMMIT;" >/dev/null 2>&1 &
holder=$!
sleep 1
measure "download while another session holds the logs' table" 90 \
    "VELKQVT_ARCHIVE='$pg' '$cli' download --port 61 1 --csv '$work/lock2.csv'"
echo "   CSV written all the same: $([ -s "$work/lock2.csv" ] && echo yes || echo no)"
measure "archive list while another session holds the logs' table" 90 "VELKQVT_ARCHIVE='$pg' '$cli' archive list"
measure "  the same, Ctrl+C after 2 s" 90 "VELKQVT_ARCHIVE='$pg' '$cli' archive list & sleep 2; kill -INT \$!; wait \$!"
kill "$holder" 2>/dev/null
psql_run -c "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()" >/dev/null 2>&1
measure "watch --archive --duration 30 | head -1" 60 "VELKQVT_ARCHIVE='$pg' '$cli' watch --port 61 --archive --duration 30 | head -1"
measure "archive list with a 100 MB log name" 120 \
    "psql -q -h '$pg_dir' -p 5499 -U velk archive -c \"UPDATE logs SET log_name = repeat('x', 100000000) WHERE id = (SELECT min(id) FROM logs)\" >/dev/null && VELKQVT_ARCHIVE='$pg' '$cli' archive list"
echo "   listed: $(VELKQVT_ARCHIVE="$pg" "$cli" archive list 2>&1 | cut -c1-100 | tr '\n' '|')"
measure "not a PostgreSQL address with a password" 30 \
    "VELKQVT_ARCHIVE='postgresql://user:secret@[' '$cli' archive list"
echo "   the password in the message: $(grep -c secret "$work/err")"
