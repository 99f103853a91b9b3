#!/bin/sh
# Checks that each server exports the four entry points and nothing else, and that a DLL imports only system DLLs.
#
#   check_server.sh OBJDUMP SERVER...
set -eu

objdump=$1
shift
expected="DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer"
status=0

for server in "$@"; do
    case "$server" in
        *.dll)
            exports=$("$objdump" -p "$server" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p')
            if "$objdump" -p "$server" | sed -n 's/^\tDLL Name: //p' |
                grep -viE '^(advapi32|gdi32|kernel32|msvcrt|ole32|oleaut32|user32)\.dll$'; then
                echo "$server imports the above, which Windows does not have"
                status=1
            fi
            ;;
        *) exports=$("$objdump" -T "$server" | awk '/^[0-9a-f]+ / && !/\*UND\*/ { print $NF }') ;;
    esac
    exports=$(echo "$exports" | LC_ALL=C sort | xargs)
    if [ "$exports" != "$expected" ]; then
        echo "$server exports: $exports"
        status=1
    fi
done
exit $status
