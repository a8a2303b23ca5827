#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks it as the archive's tools would, unpacks
# it into a scratch root and starts the program from there under Xvfb: the launcher must paint.
# Usage: debian_package.sh <build folder>
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/../realwindow/harness.sh"

build=$(cd "$1" && pwd)
work=$RW_DIR/package
mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name 'pixen_*.deb' | head -1)
[[ -n $deb ]] || fail "cpack made no package"
pass "cpack made $(basename "$deb")"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian reports errors: $(grep '^E:' "$work/lintian.log")"
pass "lintian reports no errors"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic qt6-translations-l10n qt6-qpa-plugins libqt6widgets6 libfreetype6 libfontconfig1 libpng16-16; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
pass "it depends on the face, Qt's Japanese texts and platform, and the libraries it links"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pixen usr/share/applications/org.pixen.Pixen.desktop \
    usr/share/metainfo/org.pixen.Pixen.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.pixen.Pixen.svg \
    usr/share/icons/hicolor/48x48/apps/org.pixen.Pixen.png usr/share/man/man1/pixen.1.gz; do
    [[ -f $root/$file ]] || fail "the package lacks /$file"
done
pass "it installs the program, its menu entry, metadata, icons and manual page"
desktop-file-validate "$root/usr/share/applications/org.pixen.Pixen.desktop" || fail "the menu entry is not valid"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/org.pixen.Pixen.metainfo.xml" >/dev/null ||
    fail "the AppStream data is not valid"
pass "the menu entry and the AppStream data validate"

start_program_in_place "$root/usr/bin/pixen"
launcher=$(wait_window "　ＰＩＸＥＮ   ( ver.2.5  2014.5.22 )")
expect_pixel "$launcher" 150 306 "255 255 255" "the installed program's launcher paints its start key box"
