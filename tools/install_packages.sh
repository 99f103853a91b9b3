#!/bin/sh
# Installs the Debian packages that a kind of build needs and that are missing.
set -eu

common="make cmake ninja-build mingw-w64-tools python3"
case "${1:-}" in
    linux) needed="$common g++ libgtest-dev libgmock-dev libpugixml-dev" ;;
    windows) needed="$common g++-mingw-w64-i686-posix googletest wine wine32:i386" ;;
    bench) needed="libbenchmark-dev libexpat1-dev" ;;
    fuzz) needed="clang-19 libclang-rt-19-dev llvm-19" ;;
    format) needed="clang-format" ;;
    *) echo "usage: $0 linux|windows|bench|fuzz|format" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Going on, on the assumption that you have the equivalents of: $needed"
    exit 0
fi

install_missing() {
    missing=
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing="$missing $package"
    done
    [ -n "$missing" ] || return 0

    sudo=
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "$0: installing$missing needs root, or sudo, which this system lacks" >&2
            exit 1
        fi
        sudo=sudo
    fi
    echo "Installing:$missing"
    case "$missing" in *:i386*) $sudo dpkg --add-architecture i386 ;; esac
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
        --no-install-recommends $missing
}

install_missing $needed
if [ "$1" = windows ] && "$(dirname "$0")/emulation/is_needed.sh"; then
    install_missing qemu-user gcc
fi
