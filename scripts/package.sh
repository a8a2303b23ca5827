#!/usr/bin/env bash
# Makes the Debian package for a school's PCs: a build of the program alone (no test, no benchmark:
# the program, the icon drawer and the desktop files the package installs), configured to install
# into /usr and compiled with the distribution's optimisation and hardening flags (dpkg-buildflags:
# stack protector, fortified functions, read-only relocations bound at start) but no debug
# information, which the package would strip anyway, then cpack. What the build says goes to
# stderr; the package's path is the one line on stdout.
#   bash scripts/package.sh [build folder]    (build-package beside the sources by default)
# PIXEN_PACKAGE_RELEASE sets the Debian revision (1+gitYYYYMMDD.N from git otherwise).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build-package}")

# From the sources' folder, so that the paths compiled in are relative to it.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_CXXFLAGS_MAINT_STRIP=-g
flags() { dpkg-buildflags --get "$1"; }
{
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
        -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
        -DPIXEN_PACKAGE_RELEASE="${PIXEN_PACKAGE_RELEASE:-}" \
        -DBUILD_TESTING=OFF -DPIXEN_BUILD_BENCHMARKS=OFF
    cmake --build "$build" -j2
    rm -f "$build"/pixen_*.deb
    (cd "$build" && cpack -G DEB)
} >&2
find "$build" -maxdepth 1 -name 'pixen_*.deb'
