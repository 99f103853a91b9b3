#!/bin/sh
# Runs Windows programs in a Wine prefix that belongs to one build folder.
#
#   wine.sh BUILD start            makes the prefix if need be, and registers both servers
#   wine.sh BUILD run PROGRAM...   runs a program
#   wine.sh BUILD stop             ends the prefix's processes; the servers stay registered
set -eu

build=$(cd "$1" && pwd)
action=$2
shift 2
export WINEPREFIX="$build/wine" WINEARCH=win32 WINEDEBUG="${WINEDEBUG:--all}"
# No .NET, browser or desktop menus, and no debugger to wait for after a crash.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="

case "$action" in
    start)
        # Wine's background processes would keep the caller's pipes open, so they start here, away from them.
        mkdir -p "$WINEPREFIX"
        wineserver --kill || true
        wineserver --wait
        { wineserver --persistent=60 && wine wineboot; } >"$build/wine.log" 2>&1 </dev/null ||
            { cat "$build/wine.log"; exit 1; }
        for server in quorvel_siblings quorvel; do
            wine regsvr32 /s "Z:$build/bin/$server.dll"
        done
        ;;
    run) exec wine "$@" ;;
    stop) wineserver --kill || true ;;
    *) echo "unknown action: $action" >&2; exit 2 ;;
esac
