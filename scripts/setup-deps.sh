#!/usr/bin/env bash
# Installs the Debian packages Wendlinie needs, by what is to be done:
#   setup-deps.sh run       building and running the game (the default)
#   setup-deps.sh test      and the tests: GoogleTest, the benchmarks, clang for the fuzz
#                           targets, Xvfb for the window tests, ImageMagick for screenshots
#   setup-deps.sh package   and the package: dpkg's build tools and lintian
# Several may be given. Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

run=(
    build-essential cmake ccache pkg-config
    qt6-base-dev libgl-dev libxcb1-dev
    fonts-liberation fonts-dejavu-core
)
test=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth imagemagick
    clang libclang-rt-14-dev
)
package=(
    dpkg-dev lintian
)

packages=("${run[@]}")
for set in "${@:-run}"; do
    case "$set" in
        run) ;;
        test) packages+=("${test[@]}") ;;
        package) packages+=("${package[@]}") ;;
        *) echo "setup-deps: unknown set '$set' (run, test, package)" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "setup-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
