#!/usr/bin/env bash
# Checks that a newcomer on a fresh Debian 12 gets from a clone to a passing test run and a demo:
# bootstraps a minimal bookworm into a scratch folder, puts a clean clone of this checkout's HEAD
# in it and, as root inside, installs what the README says, builds, runs the tests once (no
# sanitizer pass), plays the headless demo and checks its screenshots, and makes and checks the
# Debian package. A second new machine, with only the web version's packages, builds the web
# version beside the first one's build and tests, then runs its browser test.
#
# The base system, the package lists and every downloaded .deb are kept in
# ${HAMCAM_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hamcam-fresh}, so a second run downloads
# nothing new. The packages come from the mirror this machine's own apt configuration names.
# The build inside is held to HAMCAM_FRESH_CORES cores (default 2, what CI machines have).
#
# The benchmarks are not built inside: the host's test run builds them and runs each once.
#
# Two settings let CI (.ci/run) run the check beside the host's tests:
#   HAMCAM_FRESH_GATE=FILE   both new machines are made and their packages installed at once,
#                            then the check waits for FILE to exist before it builds and tests, so
#                            that its builds do not compete with the host's.
#   HAMCAM_FRESH_RESULT=FILE each step that passed is written to FILE, one name a line, and
#                            "mirror-down" when the mirror could not be reached: "test" in it means
#                            the plain test pass ran here.
#
# Exit status: 0 when every step passed, and also (with a loud warning) when the package mirror
# cannot be reached, which says nothing about the project; 1 when a step of the project failed.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
suite=bookworm
cache="${HAMCAM_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hamcam-fresh}"
cores="${HAMCAM_FRESH_CORES:-2}"
gate="${HAMCAM_FRESH_GATE:-}"
result="${HAMCAM_FRESH_RESULT:-}"
[ -z "$result" ] || : >"$result"

say() { echo "fresh-machine: $*"; }
fail() {
    say "FAILED: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot and mounts)"
command -v git >/dev/null || fail "needs git to clone the checkout"

# The first deb source for $suite in the host's apt configuration: deb822 .sources files first,
# then the one-line format. Read at run time so that no mirror is written into the repository.
host_mirror() {
    local f uri
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        uri="$(awk -v suite="$suite" '
            BEGIN { RS = ""; FS = "\n" }
            {
                types = ""; uris = ""; suites = ""; enabled = "yes"
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^#/) continue
                    if ($i ~ /^Types:/) types = $i
                    else if ($i ~ /^URIs:/) uris = $i
                    else if ($i ~ /^Suites:/) suites = $i
                    else if ($i ~ /^Enabled:/) enabled = $i
                }
                sub(/^Suites:/, "", suites)
                if (types ~ /[ \t]deb([ \t]|$)/ && enabled !~ /no/ &&
                    (" " suites " ") ~ ("[ \t]" suite "[ \t]")) {
                    sub(/^URIs:[ \t]*/, "", uris)
                    split(uris, u, /[ \t]+/)
                    print u[1]
                    exit
                }
            }' "$f")"
        if [ -n "$uri" ]; then
            echo "$uri"
            return
        fi
    done
    if [ -f /etc/apt/sources.list ]; then
        awk -v suite="$suite" '
            $1 == "deb" {
                i = 2
                if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                if ($(i + 1) == suite) { print $i; exit }
            }' /etc/apt/sources.list
    fi
}

mirror="${HAMCAM_FRESH_MIRROR:-$(host_mirror)}"
[ -n "$mirror" ] || fail "no deb source for $suite in /etc/apt/sources.list or /etc/apt/sources.list.d/*.sources"
mirror="${mirror%/}"

mirror_reachable() {
    local url="$mirror/dists/$suite/InRelease"
    if command -v curl >/dev/null; then
        curl -fsS --max-time 30 -o /dev/null "$url" 2>/dev/null
    elif command -v wget >/dev/null; then
        wget -q -T 30 -O /dev/null "$url"
    else
        local probe
        probe="$(mktemp)"
        timeout 60 /usr/lib/apt/apt-helper download-file "$url" "$probe" >/dev/null 2>&1
        local rc=$?
        rm -f "$probe"
        return $rc
    fi
}

# Not reaching the packages is the network's fault, not the project's: say so loudly, pass.
mirror_down() {
    echo "########################################################################" >&2
    say "WARNING: the package mirror $mirror cannot be reached ($1)." >&2
    say "WARNING: the fresh-machine check did NOT run; this is not a failure of the project." >&2
    echo "########################################################################" >&2
    [ -z "$result" ] || echo mirror-down >>"$result"
    exit 0
}

mirror_reachable || mirror_down "before starting"

mkdir -p "$cache/debs" "$cache/apt-archives/partial" "$cache/apt-lists/partial" "$cache/logs"
logs="$cache/logs"
rm -f "$logs"/*.log

scratch="$(mktemp -d "${TMPDIR:-/tmp}/hamcam-fresh.XXXXXX")"
chroot_dir="$scratch/root"

# Everything mounted under the scratch folder, innermost first.
mounts_under_scratch() {
    awk -v dir="$scratch/" 'index($2, dir) == 1 { print length($2) "\t" $2 }' /proc/mounts |
        sort -rn | cut -f2-
}

# Processes whose root is one of the machines (a step still running in the background when the
# check stops): they hold the mounts.
stop_machines() {
    local p root
    for p in /proc/[0-9]*; do
        root="$(readlink "$p/root" 2>/dev/null)" || continue
        case "$root" in
        "$scratch"/*) kill -KILL "${p#/proc/}" 2>/dev/null || true ;;
        esac
    done
}

# Unmounts what is under the scratch folder, then removes it only when nothing is mounted there
# any more (removing through a bound /dev would remove the host's).
cleanup() {
    local rc=$? m
    [ -z "${web_pid:-}" ] || kill -TERM "$web_pid" 2>/dev/null || true
    stop_machines
    while read -r m; do
        [ -n "$m" ] || continue
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || say "could not unmount $m" >&2
    done < <(mounts_under_scratch)
    if [ -n "$(mounts_under_scratch)" ]; then
        say "left $scratch in place: something is still mounted under it" >&2
    else
        rm -rf --one-file-system "$scratch"
    fi
    exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# mount_in MACHINE PATH MOUNT-ARGUMENTS...: mounts onto PATH inside the machine's root folder.
mount_in() {
    local target="$1$2"
    shift 2
    mkdir -p "$target"
    mount "$@" "$target"
}

# Runs one named step with its output in $logs/NAME.log; the time it took is reported (steps of
# both machines, in the order they ended). On failure the log's end is shown; a step that fetches
# packages first asks whether the mirror went away.
timings="$scratch/timings"
: >"$timings"
step() {
    local name="$1" kind="$2"
    shift 2
    local start=$SECONDS
    say "$name ..."
    # A subshell of its own so that `set -e` holds inside the step (it does not in a condition).
    local rc=0
    set +e
    (
        set -e
        "$@"
    ) >"$logs/$name.log" 2>&1
    rc=$?
    set -e
    if [ "$rc" -eq 0 ]; then
        printf '%-11s %4d s\n' "$name" $((SECONDS - start)) >>"$timings"
        [ -z "$result" ] || echo "$name" >>"$result"
        return 0
    fi
    if [ "$kind" = fetches ] && ! mirror_reachable; then
        mirror_down "during $name"
    fi
    tail -n 40 "$logs/$name.log" >&2
    fail "$name (after $((SECONDS - start)) s; whole log: $logs/$name.log)"
}

arch="$(dpkg --print-architecture)"
base="$cache/base-$suite-$arch.tar"

ensure_debootstrap() {
    command -v debootstrap >/dev/null && return 0
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap ||
        { apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap; }
}

bootstrap_base() {
    local target="$scratch/base"
    debootstrap --variant=minbase --cache-dir="$cache/debs" "$suite" "$target" "$mirror"
    chroot "$target" apt-get clean
    tar -C "$target" -cf "$base.part" .
    mv "$base.part" "$base"
    rm -rf --one-file-system "$target"
}

if [ ! -f "$base" ]; then
    step host-tools fetches ensure_debootstrap
    step bootstrap fetches bootstrap_base
else
    say "base system from the cache: $base"
fi

# make_machine DIR: a new machine in DIR, with the clone in /root/hamcam. Both machines share the
# cache's package lists and downloaded packages (their apt runs never overlap).
make_machine() {
    local dir="$1"
    mkdir -p "$dir"
    tar -C "$dir" -xf "$base"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    # This machine's trust for TLS, as its name server above: a network whose proxy signs what it
    # passes on has its certificate added here, and a new machine on it would be given it too.
    if [ -d /usr/local/share/ca-certificates ]; then
        mkdir -p "$dir/usr/local/share/ca-certificates"
        cp -a /usr/local/share/ca-certificates/. "$dir/usr/local/share/ca-certificates/"
    fi
    if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
        mkdir -p "$dir/etc/ssl"
        cp /etc/ssl/certs/ca-certificates.crt "$dir/etc/ssl/host-ca-certificates.crt"
    fi
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite" \
        >"$dir/etc/apt/sources.list"
    mount_in "$dir" /proc -t proc proc
    mount_in "$dir" /sys -t sysfs sysfs
    mount_in "$dir" /dev --bind /dev
    mount_in "$dir" /dev/pts --bind /dev/pts
    mount_in "$dir" /dev/shm -t tmpfs tmpfs
    mount_in "$dir" /var/cache/apt/archives --bind "$cache/apt-archives"
    mount_in "$dir" /var/lib/apt/lists --bind "$cache/apt-lists"
    git clone -q --no-hardlinks "$root" "$dir/root/hamcam"
    git -C "$dir/root/hamcam" checkout -q --detach "$(git -C "$root" rev-parse HEAD)"
}
step prepare local make_machine "$chroot_dir"

# The first $cores of the cores this process may use (so that an outer taskset is kept).
allowed_cpus() {
    local list range
    list="$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)"
    for range in ${list//,/ }; do
        if [[ "$range" == *-* ]]; then
            seq "${range%-*}" "${range#*-}"
        else
            echo "$range"
        fi
    done
}
cpus="$(allowed_cpus | head -n "$cores" | paste -sd, -)"
[ -n "$cpus" ] || cpus=0

# The newcomer's shell: root, a clean environment, the build held to $cores cores. The sanitizer
# pass, the fuzzers and the benchmarks run on the host; here the point is the set-up and the plain
# pass, so they are left out.
# Node reads its own certificate list, not the system's: it is pointed at this machine's bundle.
trust=()
if [ -f "$chroot_dir/etc/ssl/host-ca-certificates.crt" ]; then
    trust=(NODE_EXTRA_CA_CERTS=/etc/ssl/host-ca-certificates.crt)
fi
# inside_of MACHINE COMMAND; inside COMMAND runs in the first machine.
inside_of() {
    taskset -c "$cpus" chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${trust[@]}" \
        HAMCAM_SKIP_SANITIZERS=1 HAMCAM_SKIP_FUZZ=1 HAMCAM_SKIP_BENCH=1 \
        /bin/bash -c "cd /root/hamcam && $2"
}
inside() { inside_of "$chroot_dir" "$1"; }
web=1
[ "${HAMCAM_FRESH_SKIP_WEB:-0}" != 1 ] || web=0
web_root="$scratch/web-root"
web_pid=""

# Packages: the newcomer's, installed. The browser build gets a machine of its own with only its
# own packages, so that the tests see what a newcomer has and no more, and the browser build is
# shown to need no more than it installs. Both are made and installed before the gate (their apt
# runs one after the other, since they share the cache's package lists).
install_deps() { inside "bash scripts/install-deps.sh"; }
step install fetches install_deps
if [ "$web" -eq 1 ]; then
    step web-prepare local make_machine "$web_root"
    # The libraries' prefix is kept in the check's cache between runs (build-web-deps.sh keys it
    # by the packages' versions, so a changed package or recipe builds it anew).
    mkdir -p "$cache/web-prefix"
    mount_in "$web_root" /root/.cache/hamcam-web --bind "$cache/web-prefix"
    install_web() { inside_of "$web_root" "bash scripts/install-deps.sh --web"; }
    step web-install fetches install_web
fi

# Up to here the machines were made; the building starts when the caller says so.
wait_for_gate() {
    say "waiting for $gate before building ..."
    while [ ! -e "$gate" ]; do sleep 2; done
}
if [ -n "$gate" ]; then
    step wait local wait_for_gate
fi

# The browser build as a newcomer makes it, beside the first machine's build and tests: the
# libraries from Debian's source packages, then the page. A configure that runs its checks one at
# a time, or a test waiting on a timer, leaves a core to the other machine. Its browser test
# waits for the first machine (below), so that no timed test shares the cores with it.
web_built="$scratch/web-built"
if [ "$web" -eq 1 ]; then
    (
        step web-libs fetches inside_of "$web_root" "bash scripts/build-web-deps.sh"
        step web-build local inside_of "$web_root" "bash scripts/build-web.sh"
        : >"$web_built"
    ) &
    web_pid=$!
fi

# The newcomer's two commands: the tests (the plain pass), then the game's headless demo.
step test local inside "bash scripts/test.sh"
step demo local inside "bash scripts/play.sh"

# Every screenshot the demo script takes must be in the folder the demo named.
shots="$(sed -n 's/.*demo screenshots are in //p' "$logs/demo.log" | tail -n 1)"
[ -n "$shots" ] || fail "the demo did not say where its screenshots are (see $logs/demo.log)"
missing=0
while read -r name; do
    if [ ! -s "$chroot_dir$shots/$name" ]; then
        say "missing screenshot $shots/$name" >&2
        missing=1
    fi
done < <(awk '$1 == "screenshot" { print $2 }' "$root/desktop/demo.script")
[ "$missing" -eq 0 ] || fail "demo screenshots missing"

# The Debian package as a player gets it: made, passed by lintian and the validators, installed
# with apt-get, played from PATH outside the checkout, then purged leaving no file behind.
step package fetches inside "bash scripts/package-check.sh"

# The page's test in headless Chromium, once the page is built. HAMCAM_FRESH_SKIP_WEB=1 leaves
# the browser build out.
if [ "$web" -eq 1 ]; then
    web_rc=0
    wait "$web_pid" || web_rc=$?
    web_pid=""
    [ "$web_rc" -eq 0 ] || fail "the browser build (its log's end is above)"
    # A mirror that went away during the libraries was said loudly there; nothing is left to test.
    if [ -e "$web_built" ]; then
        step web-test fetches inside_of "$web_root" "bash scripts/test-web.sh"
    fi
fi

say "passed on $cores cores (CPUs $cpus):"
sed 's/^/  /' "$timings"
say "whole check: $((SECONDS / 60)) min $((SECONDS % 60)) s; logs in $logs"
