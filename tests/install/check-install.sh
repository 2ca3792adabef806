#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop sees:
# the programs and data in place, a desktop entry desktop-file-validate
# accepts, and a MIME type shared-mime-info reads for *.mes files.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/quillmark bin/quillmark-draft \
         share/quillmark/resources/layouts/1912.ui share/quillmark/resources/menus/ZO4.xml \
         share/quillmark/names.txt \
         share/quillmark/sizes/woman12.std share/quillmark/sizes/man40.std \
         share/quillmark/pictures/slo801.svg share/quillmark/help/index.html \
         share/applications/quillmark.desktop \
         share/icons/hicolor/scalable/apps/quillmark.svg \
         share/mime/packages/quillmark.xml; do
    [[ -f $prefix/$f ]] || fail "not installed: $f"
done
[[ -x $prefix/bin/quillmark-draft ]] || fail "quillmark-draft is not executable"
[[ -x $prefix/bin/quillmark ]] || fail "quillmark is not executable"
[[ ! -e $prefix/share/quillmark/resources/layouts/9901.ui ]] || fail "a test layout was installed"
[[ ! -e $prefix/share/quillmark/sizes/README.md ]] || fail "the sizes' README was installed"

desktop=$prefix/share/applications/quillmark.desktop
desktop-file-validate "$desktop" || fail "desktop entry refused"
grep -qx 'Exec=quillmark %f' "$desktop" || fail "desktop entry does not start quillmark with the file"
grep -qx 'Icon=quillmark' "$desktop" || fail "desktop entry names another icon"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/quillmark.xml")
grep -qx "MimeType=$type;" "$desktop" || fail "desktop entry does not open $type"

# update-mime-database reports bad XML on stderr but exits 0.
mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/quillmark.xml" "$mime/packages/"
errors=$(update-mime-database "$mime" 2>&1 | grep -v -e 'not in the search path' -e 'XDG_DATA' \
         -e 'environment variables' -e 'be able to find' -e 'directories currently' \
         -e '^- ' -e '^$' || true)
[[ -z $errors ]] || fail "update-mime-database: $errors"
grep -qx "50:$type:\*.mes" "$mime/globs2" || fail "*.mes is not $type"
grep -q "$type" "$mime/magic" || fail "no content rule for $type"
echo "installation checked in $prefix"
