#!/bin/sh
# Succeeds if Debian's 32-bit Wine is installed and this kernel cannot execute it.
[ -x /usr/lib/wine/wine ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1
