#!/bin/sh
# make-wizard-pictures.sh OUTDIR
#   Draws the data-source selection wizard's pictures into OUTDIR (the build
#   runs it): data-wizard-watermark.png, the tall picture beside the pages,
#   and data-wizard-header.png, the small one at the right of each page's
#   header; a database drum over a table of rows in each.
set -e
out=$1
mkdir -p "$out"

ink='#24446E'

# The watermark: the drum of three bands over a table with a header row,
# on a blue ground darkening downwards.
convert -size 164x314 gradient:'#3A6DB8-#0E2A57' -strokewidth 2 -stroke "$ink" \
  -fill '#F2F6FC' -draw 'rectangle 36,60 128,150' -draw 'ellipse 82,150 46,14 0,180' \
  -stroke none -draw 'rectangle 37,60 127,149' -stroke "$ink" -draw 'line 36,60 36,150' -draw 'line 128,60 128,150' \
  -fill none -draw 'ellipse 82,90 46,14 0,180' -draw 'ellipse 82,120 46,14 0,180' \
  -fill '#C9D9F0' -draw 'ellipse 82,60 46,14 0,360' \
  -strokewidth 1 -fill white -draw 'rectangle 34,196 130,266' -fill '#F0A830' -draw 'rectangle 34,196 130,210' \
  -draw 'line 34,224 130,224' -draw 'line 34,238 130,238' -draw 'line 34,252 130,252' -draw 'line 66,196 66,266' \
  "$out/data-wizard-watermark.png"

# The header picture: the same drum, small, with a corner of the table.
convert -size 49x49 xc:white -strokewidth 1 -stroke "$ink" \
  -fill '#F2F6FC' -draw 'rectangle 8,10 34,34' -draw 'ellipse 21,34 13,4 0,180' \
  -stroke none -draw 'rectangle 9,10 33,33' -stroke "$ink" -draw 'line 8,10 8,34' -draw 'line 34,10 34,34' \
  -fill none -draw 'ellipse 21,18 13,4 0,180' -draw 'ellipse 21,26 13,4 0,180' \
  -fill '#C9D9F0' -draw 'ellipse 21,10 13,4 0,360' \
  -fill white -draw 'rectangle 26,28 45,45' -fill '#F0A830' -draw 'rectangle 26,28 45,32' \
  -draw 'line 26,36 45,36' -draw 'line 26,40 45,40' -draw 'line 32,28 32,45' \
  "$out/data-wizard-header.png"
