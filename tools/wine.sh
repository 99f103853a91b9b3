#!/bin/sh
# Runs Windows programs in a Wine prefix that belongs to one build folder.
#
#   wine.sh BUILD start            makes the prefix if need be, and registers both servers
#   wine.sh BUILD run PROGRAM...   runs a program
#   wine.sh BUILD stop             ends the prefix's processes; the servers stay registered
#
# Where the kernel cannot execute 32-bit programs, Wine runs under qemu-i386, with the shim in emulation/ preloaded.
set -eu

build=$(cd "$1" && pwd)
action=$2
shift 2
export WINEPREFIX="$build/wine" WINEARCH=win32 WINEDEBUG="${WINEDEBUG:--all}"
# No .NET, browser or desktop menus, and no debugger to wait for after a crash.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="

emulation=$(dirname "$0")/emulation
shim_dir=$build/emulation
if "$emulation/is_needed.sh"; then
    emulator=qemu-i386 wine=/usr/lib/wine/wine wineserver=/usr/lib/wine/wineserver32
    # LD_PRELOAD cannot hold a path with spaces, so the folder is given apart.
    export QEMU_SET_ENV="LD_LIBRARY_PATH=$shim_dir,LD_PRELOAD=shim.so"
else
    emulator= wine=wine wineserver=wineserver
fi

build_shim() {
    mkdir -p "$shim_dir"
    gcc -m32 -O2 -Wall -Wextra -Werror -fno-stack-protector -shared -fPIC -nostdlib \
        -o "$shim_dir/shim.so" "$emulation"/*.c
}

# Without the shim, which would hold back the last resort of SIGKILL.
stop_server() {
    env -u QEMU_SET_ENV $emulator $wineserver --kill || true
}

case "$action" in
    start)
        [ -z "$emulator" ] || build_shim
        # The server makes the Windows folder of a new prefix, but only if it finds the drive.
        mkdir -p "$WINEPREFIX/drive_c"
        stop_server
        $emulator $wineserver --wait
        # Wine's background processes would keep the caller's pipes open, so they start here, away from them.
        { $emulator $wineserver --persistent=60 && $emulator $wine wineboot; } >"$build/wine.log" 2>&1 </dev/null ||
            { cat "$build/wine.log"; exit 1; }
        # A bare program name would cost a second process, which only looks the program up.
        for server in quorvel_siblings quorvel; do
            $emulator $wine 'C:\windows\system32\regsvr32.exe' /s "Z:$build/bin/$server.dll"
        done
        ;;
    run) exec $emulator $wine "$@" ;;
    stop) stop_server ;;
    *) echo "unknown action: $action" >&2; exit 2 ;;
esac
