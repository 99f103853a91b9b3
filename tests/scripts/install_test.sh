#!/bin/sh
# Installs a finished Linux build, moves the copy, and builds and runs the example against it.
#
#   install_test.sh BUILD_FOLDER
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(cd "$1" && pwd)/install_test
rm -rf "$work"

cmake --install "$1" --prefix "$work/first_place" >/dev/null
mv "$work/first_place" "$work/prefix"

# No installed header or IDL file may need one that was left behind.
cd "$work/prefix/include/quorvel"
c++ -std=c++20 -I . -MM framework/*.h host/*.h quorvel*.h >/dev/null
cd "$work/prefix/share/quorvel/idl"
i686-w64-mingw32-widl --nostdinc -I . -h -o "$work/quorvel.h" quorvel.idl

cmake -S "$root/examples" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" --log-level=WARNING
cmake --build "$work/build"
"$root/tests/scripts/edit_report_test.sh" "$work/run" "$work/build/edit_report"
echo "The example runs against the installed copy."
