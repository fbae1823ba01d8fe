#!/bin/sh
# make-strips.sh strips OUTDIR [THEME]
#   Draws the toolbar strips of toolbars.txt into OUTDIR (the build runs it):
#   16 x 16 pictures side by side on a magenta ground, which the program takes
#   as transparent, in the order of the commands toolbars.txt lists. A command
#   whose meaning the icon theme has (by default /usr/share/icons/Tango, from
#   Debian's tango-icon-theme) shows the theme's picture; the others, and every
#   command when the theme is not installed, show a picture drawn here.
# make-strips.sh sets
#   Draws the built-in icon sets of data/Icons (numbered and lettered faces
#   for macros); run it from this folder after changing a set.
set -e

ground='#FF00FF'
# The theme's soft edges are blended with a light toolbar grey; what is
# less than half opaque becomes the transparent ground.
toolbar_grey='#EDEDED'

# theme_picture NAME OUT: the theme's 16-pixel picture NAME (context/name); false when absent.
theme_picture() {
  [ -f "$theme/16x16/$1.png" ] || return 1
  convert -size 16x16 xc:"$ground" \( "$theme/16x16/$1.png" -background "$toolbar_grey" -flatten \) \
    \( "$theme/16x16/$1.png" -alpha extract -threshold 50% \) -composite "$2"
}

# canvas OUT DRAW...: a picture drawn on the ground with ImageMagick draw arguments.
canvas() {
  local out=$1
  shift
  convert -size 16x16 xc:"$ground" -strokewidth 1 "$@" "$out"
}

# label_picture TEXT OUT: a tag label with TEXT, as the tags-on view draws one.
label_picture() {
  canvas "$2" -fill '#3465A4' -stroke '#204A87' -draw 'roundrectangle 0,3 15,12 3,3' \
    -stroke none -fill white -font DejaVu-Sans-Bold -pointsize 8 -gravity center -annotate 0 "$1"
}

# table_picture WHAT OUT: a table of three rows and three columns with the
# cells a table command acts on marked: green where it adds, red where it
# takes away, an arrow where it moves, one wide cell where it merges.
table_picture() {
  local out=$2 mark=#FCE94F cells arrow=""
  case $1 in
    properties)    mark=#729FCF cells='rectangle 1,2 14,5' ;;
    rows-above)    mark=#8AE234 cells='rectangle 1,2 14,5' ;;
    rows-below)    mark=#8AE234 cells='rectangle 1,10 14,13' ;;
    delete-row)    mark=#EF2929 cells='rectangle 1,6 14,9' ;;
    columns-left)  mark=#8AE234 cells='rectangle 1,2 5,13' ;;
    columns-right) mark=#8AE234 cells='rectangle 10,2 14,13' ;;
    delete-column) mark=#EF2929 cells='rectangle 6,2 9,13' ;;
    row-up)        cells='rectangle 1,6 14,9' arrow='polygon 7,0 3,4 11,4' ;;
    row-down)      cells='rectangle 1,6 14,9' arrow='polygon 7,15 3,11 11,11' ;;
    column-left)   cells='rectangle 6,2 9,13' arrow='polygon 0,7 4,3 4,11' ;;
    column-right)  cells='rectangle 6,2 9,13' arrow='polygon 15,7 11,3 11,11' ;;
    merge-right)   cells='rectangle 5,6 14,9' arrow='polygon 13,7 11,6 11,9' ;;
    merge-left)    cells='rectangle 1,6 10,9' arrow='polygon 2,7 4,6 4,9' ;;
    merge-up)      cells='rectangle 6,2 9,9' arrow='polygon 7,3 6,5 9,5' ;;
    merge-down)    cells='rectangle 6,6 9,13' arrow='polygon 7,12 6,10 9,10' ;;
    split-rows)    cells='rectangle 6,6 9,9' arrow='rectangle 5,7 10,8' ;;
    split-columns) cells='rectangle 6,6 9,9' arrow='rectangle 7,5 8,10' ;;
  esac
  canvas "$out" -stroke none -fill white -draw 'rectangle 1,2 14,13' -fill "$mark" -draw "$cells" \
    -fill none -stroke '#555753' -draw 'rectangle 1,2 14,13' -draw 'line 1,6 14,6' -draw 'line 1,9 14,9' \
    -draw 'line 5,2 5,13' -draw 'line 10,2 10,13'
  [ -z "$arrow" ] || convert "$out" -stroke none -fill '#204A87' -draw "$arrow" "$out"
}

# own_picture NAME OUT: the program's own picture for a command the theme lacks.
own_picture() {
  case $1 in
    save-all)      # two documents being saved
      convert -size 16x16 xc:"$ground" \
        \( -size 11x11 xc:'#729FCF' -fill '#EEEEEC' -draw 'rectangle 2,1 8,5' -bordercolor '#204A87' -border 1 \) \
        -geometry +0+0 -composite \
        \( -size 11x11 xc:'#729FCF' -fill '#EEEEEC' -draw 'rectangle 2,1 8,5' -bordercolor '#204A87' -border 1 \) \
        -geometry +3+3 -composite "$2" ;;
    find-next)     # a lens and an arrow onwards
      canvas "$2" -fill none -stroke '#555753' -strokewidth 2 -draw 'circle 6,6 6,2' -draw 'line 9,9 12,12' \
        -stroke '#4E9A06' -strokewidth 1 -fill '#4E9A06' -draw 'polygon 11,2 15,5 11,8' ;;
    spelling)      # "abc" with a check mark
      canvas "$2" -fill '#2E3436' -font DejaVu-Sans-Bold -pointsize 7 -annotate +0+7 'abc' \
        -fill none -stroke '#CC0000' -strokewidth 2 -draw 'polyline 4,11 7,14 14,6' ;;
    insert-element) label_picture '+' "$2" ;;
    tags-on)       label_picture '</>' "$2" ;;
    element-list)  # a list of element labels
      canvas "$2" -fill '#3465A4' -stroke none -draw 'roundrectangle 1,1 6,4 1,1' \
        -draw 'roundrectangle 1,6 6,9 1,1' -draw 'roundrectangle 1,11 6,14 1,1' \
        -fill '#555753' -draw 'rectangle 8,2 14,3' -draw 'rectangle 8,7 14,8' -draw 'rectangle 8,12 14,13' ;;
    validate)      # a green check mark on a document
      canvas "$2" -fill white -stroke '#888A85' -draw 'rectangle 2,1 12,14' \
        -fill none -stroke '#4E9A06' -strokewidth 2 -draw 'polyline 4,8 7,11 14,3' ;;
    bullet-list)   # lines after round bullets
      canvas "$2" -fill '#2E3436' -stroke none -draw 'circle 2,3 3,4' -draw 'circle 2,8 3,9' -draw 'circle 2,13 3,14' \
        -fill '#555753' -draw 'rectangle 6,2 15,3' -draw 'rectangle 6,7 15,8' -draw 'rectangle 6,12 15,13' ;;
    numbered-list) # lines after numbers
      canvas "$2" -fill '#2E3436' -font DejaVu-Sans-Bold -pointsize 6 \
        -annotate +0+5 '1' -annotate +0+10 '2' -annotate +0+15 '3' \
        -fill '#555753' -stroke none -draw 'rectangle 6,2 15,3' -draw 'rectangle 6,7 15,8' -draw 'rectangle 6,12 15,13' ;;
    browser-[1-4]) # the web browser with the number of the configured one
      local number=${1#browser-}
      if ! theme_picture apps/internet-web-browser "$2"; then
        canvas "$2" -fill '#729FCF' -stroke '#204A87' -draw 'circle 7,7 7,1'
      fi
      convert "$2" -fill '#FCE94F' -stroke '#2E3436' -draw 'roundrectangle 8,7 15,15 2,2' -stroke none \
        -fill '#2E3436' -font DejaVu-Sans-Bold -pointsize 8 -annotate +9+14 "$number" "$2" ;;
    table-*)       table_picture "${1#table-}" "$2" ;;
    *)             # a picture of the theme whose file is missing: its command's first letter
      canvas "$2" -fill '#555753' -draw 'roundrectangle 1,1 14,14 3,3' \
        -fill white -font DejaVu-Sans-Bold -pointsize 9 -gravity center -annotate 0 "$(printf %.1s "${1##*/}")" ;;
  esac
}

# The picture of each command: the theme's name (context/name) or the own picture's name.
picture_of() {
  case $1 in
    57600) echo actions/document-new ;;
    57601) echo actions/document-open ;;
    57603) echo actions/document-save ;;
    33012) echo save-all ;;
    20103) echo actions/edit-find ;;
    20102) echo find-next ;;
    20818) echo spelling ;;
    57635) echo actions/edit-cut ;;
    57634) echo actions/edit-copy ;;
    57637) echo actions/edit-paste ;;
    57643) echo actions/edit-undo ;;
    57644) echo actions/edit-redo ;;
    20306) echo mimetypes/image-x-generic ;;
    20707) echo mimetypes/x-office-spreadsheet ;;
    20304) echo insert-element ;;
    30001) echo places/folder ;;            # the asset chooser
    20826) echo actions/go-previous ;;      # the previous document window
    20827) echo actions/go-next ;;
    20801) echo validate ;;
    30038) echo apps/help-browser ;;
    20403) echo actions/format-text-bold ;;
    20411) echo actions/format-text-italic ;;
    20416) echo actions/format-text-underline ;;
    20412) echo bullet-list ;;
    20404) echo numbered-list ;;
    20204) echo mimetypes/text-x-generic ;;  # the plain-text view
    20206) echo tags-on ;;
    20207) echo mimetypes/x-office-document ;;  # the normal view
    20202) echo apps/internet-web-browser ;;    # the browse view
    20211) echo actions/document-properties ;;  # the attribute inspector
    20209) echo element-list ;;
    30017) echo actions/view-fullscreen ;;
    2022[1-4]) echo "browser-${1#2022}" ;;
    20722) echo table-properties ;;
    20705) echo table-rows-above ;;
    20706) echo table-rows-below ;;
    20701) echo table-delete-row ;;
    20703) echo table-columns-left ;;
    20704) echo table-columns-right ;;
    20700) echo table-delete-column ;;
    20717) echo table-row-up ;;
    20715) echo table-row-down ;;
    20713) echo table-column-left ;;
    20714) echo table-column-right ;;
    20711) echo table-merge-right ;;
    20709) echo table-merge-left ;;
    20712) echo table-merge-up ;;
    20710) echo table-merge-down ;;
    20719) echo table-split-rows ;;
    20718) echo table-split-columns ;;
    *) echo "unknown/$1" ;;
  esac
}

# picture COMMAND OUT: the picture of one command.
picture() {
  local name
  name=$(picture_of "$1")
  case $name in
    */*) theme_picture "$name" "$2" || own_picture "$name" "$2" ;;
    *) own_picture "$name" "$2" ;;
  esac
}

# join OUT PICTURES...: a strip of the pictures, left to right.
join() {
  local out=$1
  shift
  convert "$@" +append -type TrueColor BMP3:"$out"
}

# strips OUTDIR: every strip that toolbars.txt lists.
strips() {
  local outdir=$1 here
  here=$(cd "$(dirname "$0")" && pwd)
  mkdir -p "$outdir/toolbars"
  tmp=$(mktemp -d)
  trap 'rm -r "$tmp"' EXIT
  grep '^BITMAP ' "$here/../toolbars.txt" > "$tmp/bitmaps"
  while read -r _ number strip commands; do
    files=""
    for command in $commands; do
      picture "$command" "$tmp/$number-$command.png"
      files="$files $tmp/$number-$command.png"
    done
    # shellcheck disable=SC2086 # one file name a word
    join "$outdir/$strip" $files
  done < "$tmp/bitmaps"
}

# glyph COLOUR TEXT OUT: one face of an icon set.
glyph() {
  convert -size 16x16 xc:"$ground" -fill "$1" -draw 'roundrectangle 1,1 14,14 3,3' \
    -fill white -font DejaVu-Sans-Bold -pointsize 9 -gravity center -annotate 0 "$2" "$3"
}

# set_strip OUT COLOUR TEXT...: a strip of one face per text.
set_strip() {
  local out=$1 colour=$2 tmp n
  shift 2
  tmp=$(mktemp -d)
  n=0
  for text in "$@"; do
    glyph "$colour" "$text" "$tmp/$(printf %02d $n).png"
    n=$((n + 1))
  done
  join "$out" "$tmp"/*.png
  rm -r "$tmp"
}

sets() {
  icons=../../data/Icons
  mkdir -p "$icons/Shapes"
  set_strip "$icons/set1row1.bmp" '#2D89EF' 1 2 3 4 5 6 7 8 9 0
  set_strip "$icons/set1row2.bmp" '#00A300' 1 2 3 4 5 6 7 8 9 0
  set_strip "$icons/set2row1.bmp" '#EE1111' a b c d e f g h i j
  set_strip "$icons/set3row1.bmp" '#603CBA' + - x / = '<' '>' '?' '!' '#'
  set_strip "$icons/Shapes/row1.bmp" '#FFC40D' o o o o o o o o o o
}

case ${1:-} in
  strips)
    [ $# -ge 2 ] || { echo "usage: make-strips.sh strips OUTDIR [THEME]" >&2; exit 64; }
    theme=${3:-/usr/share/icons/Tango}
    strips "$2" ;;
  sets) sets ;;
  *) echo "usage: make-strips.sh strips OUTDIR [THEME] | make-strips.sh sets" >&2; exit 64 ;;
esac
