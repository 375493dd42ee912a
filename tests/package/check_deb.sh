#!/bin/sh
# Builds the Debian package from the build tree, unpacks it into a throwaway root and checks what
# it installs: both programs, the menu entry and its icon, the help document, and that both
# programs start from there (the desktop program by its menu entry's command).
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    fail "cpack did not build the package"
}
deb=$(ls "$work"/out/tessavir_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no tessavir_*.deb"

dpkg-deb -f "$deb" Package | grep -qx tessavir || fail "package name"
# Debian's own checker finds no error and no warning (the install script installs it; a machine
# without it skips this check).
if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
        cat "$work/lintian.log" >&2
        fail "lintian reports errors or warnings"
    }
fi
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libzip4 qt6-qpa-plugins fonts-wqy-microhei fonts-wqy-zenhei \
           qt6-translations-l10n; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/tessavir usr/bin/tessavir-cli; do
    [ -x "$root/$f" ] || fail "$f is missing or not executable"
done
desktop="$root/usr/share/applications/tessavir.desktop"
[ -f "$desktop" ] || fail "no menu entry"
grep -qx 'Type=Application' "$desktop" || fail "menu entry type"
grep -qx 'Icon=tessavir' "$desktop" || fail "menu entry icon"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = tessavir ] || fail "menu entry command: $exec_line"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/tessavir.svg" ] || fail "no icon"
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/tessavir.svg" || fail "icon is no SVG"
grep -qi '<html' "$root/usr/share/doc/tessavir/help.html" || fail "no help document"
grep -q '^License: Expat' "$root/usr/share/doc/tessavir/copyright" || fail "no copyright file"
zcat "$root/usr/share/doc/tessavir/changelog.gz" | head -n 1 | grep -q '^tessavir (' ||
    fail "no changelog"
for page in tessavir tessavir-cli; do
    zcat "$root/usr/share/man/man1/$page.1.gz" | grep -q '^\.TH' || fail "no manual page for $page"
done

# The driver from the unpacked root, in a fresh program directory.
out=$("$root/usr/bin/tessavir-cli" --program-dir "$work/pd" --style 0) || fail "tessavir-cli"
echo "$out" | grep -q '"展开长"' || fail "tessavir-cli printed no window"
"$root/usr/bin/tessavir-cli" --program-dir "$work/pd" --export "$work/box.cf2" >/dev/null ||
    fail "tessavir-cli --export"
grep -q '^UM' "$work/box.cf2" || fail "exported CF2"
# A painted export: the driver starts Qt's offscreen platform, which the package depends on.
"$root/usr/bin/tessavir-cli" --program-dir "$work/pd" --export "$work/box.pdf" >/dev/null ||
    fail "tessavir-cli --export PDF"
head -c 5 "$work/box.pdf" | grep -q '%PDF' || fail "exported PDF"

# The menu entry's command, as the desktop runs it, until the main window has painted.
started=$(env PATH="$root/usr/bin:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$exec_line" --measure-startup 2>/dev/null) ||
    fail "the desktop program did not start"
echo "$started" | grep -q startup_ms_from_main || fail "the desktop program did not paint"
echo "package contents and start-up checked: $(basename "$deb")"
