#!/bin/sh
# Runs a command with an accessibility bus of its own, as a desktop session would have one: a
# private session bus (dbus-run-session) on which the AT-SPI bus launcher starts on demand, the
# accessibility bus's address exported as AT_SPI_BUS_ADDRESS so that the toolkit's bridge in the
# command and every AT-SPI client it starts (tests/support/atspi_walk.py) meet on that bus.
#
# Usage: a11y-session.sh COMMAND [ARGUMENT...]
#
# The window tests share one X server. A bus launcher that sees a display writes its bus address
# onto the X root window, where every GTK program on that server (other tests running beside this
# one) would pick it up and later lose it; so the buses run without DISPLAY, and only the command
# gets it back.
set -eu

if [ "${VQ_A11Y_INNER:-}" != 1 ]; then
    if ! command -v dbus-run-session >/dev/null 2>&1; then
        echo "a11y-session: dbus-run-session is missing (package dbus-daemon or dbus-bin)" >&2
        exit 127
    fi
    # Without a display the launcher puts the bus's socket into the runtime folder under a fixed
    # name; a folder of its own keeps sessions running side by side apart.
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/vq-a11y.XXXXXX")
    status=0
    VQ_A11Y_INNER=1 VQ_A11Y_DISPLAY="${DISPLAY:-}" VQ_A11Y_RUNTIME="${XDG_RUNTIME_DIR:-}" \
        XDG_RUNTIME_DIR="$runtime" env -u DISPLAY dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi

if [ -n "${VQ_A11Y_DISPLAY:-}" ]; then export DISPLAY="$VQ_A11Y_DISPLAY"; fi
if [ -n "${VQ_A11Y_RUNTIME:-}" ]; then
    export XDG_RUNTIME_DIR="$VQ_A11Y_RUNTIME"
else
    unset XDG_RUNTIME_DIR
fi
unset VQ_A11Y_INNER VQ_A11Y_DISPLAY VQ_A11Y_RUNTIME
# GTK 3 leaves its AT-SPI bridge off when NO_AT_BRIDGE is set.
unset NO_AT_BRIDGE GTK_A11Y

# Asking for the address starts the launcher (org.a11y.Bus), which starts the accessibility bus;
# the registry starts on that bus when the first client asks for it.
reply=$(dbus-send --session --print-reply=literal --reply-timeout=10000 --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress 2>&1) || reply=""
address=$(printf '%s' "$reply" | tr -d ' \n')
case "$address" in
    unix:* | tcp:*) export AT_SPI_BUS_ADDRESS="$address" ;;
    *) echo "a11y-session: no accessibility bus (is at-spi2-core installed?): $reply" >&2 ;;
esac

exec "$@"
