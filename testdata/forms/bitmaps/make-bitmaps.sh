#!/bin/sh
# Writes the bitmap and icon fixtures of the form bitmaps' tests with
# ImageMagick, and next to each bitmap the pixels ImageMagick decodes from
# it (a PPM file) for the tests to compare with. Run once; not run by the tests.
set -e
cd "$(dirname "$0")"
base=$(mktemp --suffix=.png)
trap 'rm -f "$base" icon-*.png' EXIT
convert -size 13x7 xc: -channel R -fx 'i/12' -channel G -fx 'j/6' -channel B -fx '(i+j)/18' +channel -fill '#00ff00' -draw 'rectangle 2,2 5,4' "$base"
convert "$base" -monochrome BMP3:depth1.bmp
convert "$base" -colors 12 -type palette -compress none BMP3:depth4.bmp
convert "$base" -colors 40 -type palette -compress none BMP3:depth8.bmp
convert "$base" -colors 40 -type palette -compress RLE BMP3:depth8-rle.bmp
convert "$base" -define bmp:subtype=RGB555 BMP:depth16.bmp
convert "$base" -type truecolor BMP3:depth24.bmp
convert "$base" -alpha set -channel A -fx 'i<6?1:0.5' +channel BMP:depth32.bmp
for f in depth*.bmp; do convert "$f" -alpha off -depth 8 ppm:"${f%.bmp}.ppm"; done

# Icons of 32 x 32 pixels, their left column transparent: opaque stripes of
# the first fifteen table colours (all but magenta), of colours not in the
# table, and an icon without transparent pixels.
stripes=""
for c in '#000000' '#ffffff' '#808080' '#c0c0c0' '#800000' '#ff0000' '#808000' '#ffff00' '#008000' '#00ff00' '#008080' '#00ffff' '#000080' '#0000ff' '#800080'; do
  stripes="$stripes -size 2x32 xc:$c"
done
convert -size 2x32 xc:none $stripes -size 0x32 +append -background none -extent 32x32 icon-all.png
convert icon-all.png -define icon:auto-resize=32 all-but-magenta.ico
convert -size 30x32 xc:'#010203' -background none -gravity east -extent 32x32 icon-none.png
convert icon-none.png -define icon:auto-resize=32 no-table-colour.ico
convert -size 32x32 xc:'#102030' -alpha set -channel A -fx 1 +channel icon-opaque.png
convert icon-opaque.png -define icon:auto-resize=32 opaque.ico
