#!/usr/bin/env bash
# ./ris.sh run   installs what is missing, builds, creates the demo data folder on first use
#                and starts the client.
# ./ris.sh test  installs what is missing, builds and runs every test, on SQLite and on a private
#                PostgreSQL server that it starts and stops itself. With RIS_TEST_WHOLE=1 it
#                then runs each test binary whole, in one process, as CI does. With
#                RIS_SANITIZE=1 it builds into build-asan with AddressSanitizer and
#                UndefinedBehaviorSanitizer and runs the tests there.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config ccache lld
          qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libgl-dev fonts-dejavu-core
          breeze-icon-theme libqt6svg6 fonts-liberation2
          libsodium-dev libsqlite3-dev libxlsxwriter-dev libcurl4-openssl-dev poppler-utils unzip
          python3 python3-aiosmtpd libfprint-2-dev libglib2.0-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          libhunspell-dev hunspell-en-us hunspell-en-med
          libpocketsphinx-dev pocketsphinx-en-us
          postgresql)

install_missing() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The sanitizer build keeps a folder of its own, so switching does not rebuild the other.
BUILD_DIR=build
SANITIZE=OFF
if [ "${RIS_SANITIZE:-}" = 1 ]; then
    BUILD_DIR=build-asan
    SANITIZE=ON
    # A leak fails the test that made it; the report names the allocation's stack. The checker
    # does not follow the thread-local blocks of loaded plugins (the image plugins'): its record
    # of them reads a stale entry and it crashes at exit instead of checking. Without that
    # record it can only report more, never less.
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
fi

build() {
    # Paths below the project's folder hash alike in every clone, so a fresh clone of the same
    # sources builds from the cache.
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DRIS_SANITIZE="$SANITIZE" "$@" >/dev/null
    cmake --build "$BUILD_DIR"
}

# ctest runs each test in a process of its own, so what one test leaves behind for the next (a
# shared window, a session field, a setting, an event filter) shows only when a binary runs all
# of its tests in one process. The binaries run side by side; a failing one prints its failures.
run_binaries_whole() {
    local logs bin failed=0
    logs=$(mktemp -d /tmp/ris-whole.XXXXXX)
    find "$BUILD_DIR"/tests -maxdepth 1 -type f -executable -name 'test_*' -print0 |
        RIS_WHOLE_LOGS="$logs" xargs -0 -r -n 1 -P "$(nproc)" bash -c '
            name=$(basename "$0")
            platform=offscreen
            # The window sizes are checked on the screen the client must fit.
            [ "$name" = test_windows ] &&
                platform="offscreen:configfile=$PWD/tests/windows/screen-1366x768.json"
            if QT_QPA_PLATFORM="$platform" LC_ALL=C.UTF-8 timeout 900 "$0" --gtest_brief=1 \
                    >"$RIS_WHOLE_LOGS/$name.log" 2>&1; then
                echo "$name: passed whole"
            else
                echo "$name: FAILED when run whole"
                touch "$RIS_WHOLE_LOGS/$name.failed"
            fi'
    for bin in "$logs"/*.failed; do
        [ -e "$bin" ] || continue
        failed=1
        echo "----- ${bin%.failed}.log"
        cat "${bin%.failed}.log"
    done
    rm -rf "$logs"
    return "$failed"
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
run)
    install_missing
    build
    if [ -z "${RIS_DATABASE:-}" ]; then
        data="${XDG_DATA_HOME:-$HOME/.local/share}/ris/data"
        if [ ! -e "$data/ris.sqlite" ]; then
            "./$BUILD_DIR/ris" --load-demo "$data"
        fi
    fi
    exec "./$BUILD_DIR/ris" "$@"
    ;;
test)
    install_missing
    # The benchmarks are built with the tests so a change that breaks them shows in the test run.
    build -DRIS_BUILD_BENCH=ON
    pgdir=$(scripts/pg-test-cluster.sh start)
    trap 'scripts/pg-test-cluster.sh stop "$pgdir"; rm -rf "${RIS_TEST_TEMPLATES:-}"' EXIT
    # The migrated databases every test starts from are made once for the whole run.
    RIS_TEST_TEMPLATES=$(mktemp -d /tmp/ris-templates.XXXXXX)
    export RIS_TEST_TEMPLATES
    export RIS_TEST_POSTGRES="postgresql://postgres@${pgdir//\//%2F}/postgres"
    # A PostgreSQL test that cannot reach the server fails instead of being skipped.
    export RIS_TEST_REQUIRE_POSTGRES=1
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
    if [ "${RIS_TEST_WHOLE:-}" = 1 ]; then
        run_binaries_whole
    fi
    ;;
bench)
    install_missing
    build -DRIS_BUILD_BENCH=ON
    pgdir=$(scripts/pg-test-cluster.sh start)
    trap 'scripts/pg-test-cluster.sh stop "$pgdir"' EXIT
    export RIS_TEST_POSTGRES="postgresql://postgres@${pgdir//\//%2F}/postgres"
    "./$BUILD_DIR/bench/ris_bench" "$@"
    ;;
*)
    echo "usage: ./ris.sh run | test | bench" >&2
    exit 2
    ;;
esac
