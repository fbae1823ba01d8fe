#!/bin/sh
# Draws the toolbar strips of this folder and the built-in icon sets of
# data/Icons: 16 x 16 images side by side on a magenta ground, which the
# program takes as transparent. Run it from this folder after changing a list.
set -e

# glyph COLOUR TEXT OUT: one image.
glyph() {
  convert -size 16x16 xc:'#FF00FF' -fill "$1" -draw 'roundrectangle 1,1 14,14 3,3' \
    -fill white -font DejaVu-Sans-Bold -pointsize 9 -gravity center -annotate 0 "$2" "$3"
}

# strip OUT COLOUR TEXT...: a strip of one image per text.
strip() {
  out=$1 colour=$2
  shift 2
  tmp=$(mktemp -d)
  n=0
  for text in "$@"; do
    glyph "$colour" "$text" "$tmp/$(printf %02d $n).png"
    n=$((n + 1))
  done
  convert "$tmp"/*.png +append -type TrueColor BMP3:"$out"
  rm -r "$tmp"
}

strip standard.bmp '#2B5797' N O S A B W Dl X C P U R E T I V Sp Gr H Q
strip formatting.bmp '#7A3E9D' B I U L R
strip viewing.bmp '#1E7145' Ro Pr At Em In El V F
strip modes.bmp '#B35A00' Tx Tg Nm Br

icons=../../data/Icons
mkdir -p "$icons/Shapes"
strip "$icons/set1row1.bmp" '#2D89EF' 1 2 3 4 5 6 7 8 9 0
strip "$icons/set1row2.bmp" '#00A300' 1 2 3 4 5 6 7 8 9 0
strip "$icons/set2row1.bmp" '#EE1111' a b c d e f g h i j
strip "$icons/set3row1.bmp" '#603CBA' + - x / = '<' '>' '?' '!' '#'
strip "$icons/Shapes/row1.bmp" '#FFC40D' o o o o o o o o o o
