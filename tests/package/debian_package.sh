#!/usr/bin/env bash
# Makes the Debian package as scripts/package.sh does (a hardened build of the program alone, in a
# folder of the build folder: no test and no benchmark compiled, no option passed that the build
# does not have), checks it as the archive's tools would, unpacks it into a scratch root and starts
# the program from there under Xvfb: the launcher must paint.
# Usage: debian_package.sh <build folder>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/harness.sh"

build=$(cd "$1" && pwd)
work=$RW_DIR/package
mkdir -p "$work"

deb=$(bash "$(dirname "${BASH_SOURCE[0]}")/../../scripts/package.sh" "$build/package" 2>"$work/package.log") ||
    fail "scripts/package.sh failed: $(tail -20 "$work/package.log")"
[[ -f $deb ]] || fail "scripts/package.sh made no package"
pass "scripts/package.sh made $(basename "$deb")"

! grep -A3 'Manually-specified variables were not used' "$work/package.log" ||
    fail "scripts/package.sh passes options the build does not have"
pass "scripts/package.sh passes no option the build does not have"
# Every target of the tests and the benchmarks lives in their folders; Qt's test library defines
# QT_TESTCASE_BUILDDIR in whatever links it.
! grep -m3 -E '^build (tests|bench)/|QT_TESTCASE_BUILDDIR' "$build/package/build.ninja" ||
    fail "the package build compiles tests or benchmarks"
pass "the package build compiles the program alone"

version=$(dpkg-deb -f "$deb" Version)
[[ $version =~ ^2\.5-1(\+git[0-9]{8}\.[0-9]+)?$ ]] || fail "the package's version $version does not carry the build"
pass "its version $version carries the build"

# The only tag accepted: it cannot apply to a package made outside the distribution.
#   initial-upload-closes-no-bugs: a package's first upload to Debian closes the bug that announced
#   it; this package is never uploaded to Debian, so there is no such bug.
lintian --pedantic --display-info --suppress-tags initial-upload-closes-no-bugs --fail-on error,warning,pedantic \
    "$deb" >"$work/lintian.log" 2>&1 || fail "lintian reports: $(grep -E '^[EWP]: ' "$work/lintian.log")"
pass "lintian --pedantic reports no error and no warning"
! grep -E '^.: pixen: hardening-' "$work/lintian.log" || fail "lintian finds the program not hardened"
pass "lintian finds the program hardened"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6gui6 libfreetype6 libfontconfig1 libpng16-16 libsndfile1; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
[[ ", $depends," != *", qt6-qpa-plugins"[\ ,]* ]] || fail "the package depends on qt6-qpa-plugins, whose platforms it does not use"
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == "fcitx5-frontend-qt6 | ibus, libpulse0" ]] || fail "the package recommends \"$recommends\", not an input method and the sound server's library"
pass "it depends on the face, Qt's Japanese texts and the libraries it links (Qt's X11 platform among them), and recommends an input method and the sound server's library"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pixen usr/share/applications/org.pixen.Pixen.desktop \
    usr/share/metainfo/org.pixen.Pixen.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.pixen.Pixen.svg \
    usr/share/icons/hicolor/48x48/apps/org.pixen.Pixen.png usr/share/man/man1/pixen.1.gz; do
    [[ -f $root/$file ]] || fail "the package lacks /$file"
done
pass "it installs the program, its menu entry, metadata, icons and manual page"
# What the distribution's flags give on Debian 12; control flow integrity is not among them.
hardening-check --nocfprotection "$root/usr/bin/pixen" >"$work/hardening.log" 2>&1 ||
    fail "hardening-check: $(cat "$work/hardening.log")"
pass "hardening-check finds PIE, stack protector, fortified functions, read-only relocations and immediate binding"
desktop-file-validate "$root/usr/share/applications/org.pixen.Pixen.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/org.pixen.Pixen.metainfo.xml" >/dev/null ||
    fail "the AppStream data is not valid"
pass "the menu entry and the AppStream data validate"

start_program_in_place "$root/usr/bin/pixen"
launcher=$(wait_window "　ＰＩＸＥＮ   ( ver.2.5  2014.5.22 )")
expect_pixel "$launcher" 150 346 "255 255 255" "the installed program's launcher paints its start key box"
