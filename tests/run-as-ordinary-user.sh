#!/bin/sh
# Runs a test program with its arguments as the ordinary user "nobody" when started by the
# superuser, for whom permission bits stop nothing; any other user runs it directly.
#
# The build folder may sit where nobody cannot enter (under /root, a home folder of mode 0700, a
# folder made by mktemp -d), so the program is copied into a fresh folder that nobody can enter and
# run from there, with its scratch folder inside it. The copy is removed afterwards.
set -eu

program=$1
shift

if [ "$(id -u)" != 0 ] || ! command -v runuser >/dev/null 2>&1; then
    exec "$program" "$@"
fi

work=
cleanup() { [ -z "$work" ] || rm -rf "$work"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

# The first temporary place where nobody may run the copy: the usual one, then the standard ones
# (TMPDIR may point into a private folder, and /tmp may be mounted without execution).
for base in "${TMPDIR:-/tmp}" /tmp /var/tmp /dev/shm; do
    [ -d "$base" ] || continue
    work=$(mktemp -d "$base/kalvex-as-nobody.XXXXXX") || { work=; continue; }
    chmod 0755 "$work"
    cp "$program" "$work/test-program"
    chmod 0755 "$work/test-program"
    mkdir "$work/scratch"
    chown nobody "$work/scratch"
    if runuser -u nobody -- test -x "$work/test-program"; then
        break
    fi
    rm -rf "$work"
    work=
done

if [ -z "$work" ]; then
    echo "no temporary folder lets the user nobody run $program" >&2
    exit 1
fi

cd "$work/scratch"
status=0
runuser -u nobody -- env TMPDIR="$work/scratch" HOME="$work/scratch" "$work/test-program" "$@" || status=$?
exit "$status"
