#!/bin/sh
# make-pictures.sh OUTDIR
#   Draws the forms toolkit's pictures by number into OUTDIR (the build runs
#   it): 27932.png, the help button form objects place on themselves, and
#   27933.png, the zoom button of graphs; a raised button face each.
set -e
out=$1
mkdir -p "$out"

# button OUT DRAW...: a 16 x 16 raised button face with ImageMagick draw arguments on it.
button() {
  local file=$1
  shift
  convert -size 16x16 xc:'#D4D0C8' -stroke white -draw 'line 0,0 15,0' -draw 'line 0,0 0,15' \
    -stroke '#808080' -draw 'line 1,15 15,15' -draw 'line 15,1 15,15' "$@" "$file"
}

button "$out/27932.png" -stroke none -fill '#000080' -font DejaVu-Sans-Bold -pointsize 11 -gravity center \
  -annotate +0+0 '?'
button "$out/27933.png" -fill none -stroke black -strokewidth 1.5 -draw 'circle 6.5,6.5 6.5,2.5' \
  -strokewidth 2 -draw 'line 9.5,9.5 13,13' -strokewidth 1 -draw 'line 4.5,6.5 8.5,6.5' -draw 'line 6.5,4.5 6.5,8.5'

# 140.png: the sample picture of pictures named "*140"; 27915.png: the
# picture shown where a picture has none; 145.png: the 28 x 28 icon of
# data-source objects (a database drum).
convert -size 16x16 xc:white -fill '#000080' -draw 'rectangle 2,2 13,13' -fill yellow -draw 'circle 8,8 8,4' \
  "$out/140.png"
convert -size 16x16 xc:'#C0C0C0' -stroke '#808080' -fill white -draw 'rectangle 1,1 14,14' -stroke none \
  -fill '#008000' -draw 'polygon 2,13 7,6 12,13' -fill red -draw 'circle 11,5 11,3' "$out/27915.png"
convert -size 28x28 xc:'#C0C0C0' -stroke black -fill '#FFFF80' -draw 'rectangle 5,6 22,22' \
  -draw 'ellipse 13.5,22 8.5,3 0,180' -draw 'ellipse 13.5,6 8.5,3 0,360' "$out/145.png"
