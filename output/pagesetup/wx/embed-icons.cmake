# cmake -DOUT=file.cpp -DTHEME=folder -DICONS="number=context/name;..." -P embed-icons.cmake
#   Writes the icons of the page set-up's buttons, taken from the icon theme's
#   16-pixel pictures, as PNG bytes into a source file. An icon the theme
#   lacks is left empty, and the button shows its tooltip's text instead.
set(body "")
set(entries "")
foreach(icon IN LISTS ICONS)
  string(REPLACE "=" ";" parts "${icon}")
  list(GET parts 0 number)
  list(GET parts 1 name)
  set(file "${THEME}/16x16/${name}.png")
  if(EXISTS "${file}")
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char kIcon${number}[] = {${bytes}};\n")
    string(APPEND entries "    {${number}, kIcon${number}, sizeof kIcon${number}},\n")
  else()
    string(APPEND entries "    {${number}, nullptr, 0},\n")
  endif()
endforeach()
file(WRITE "${OUT}.new" "// Made by embed-icons.cmake from the icon theme; not to be edited.
#include \"output/pagesetup/wx/pvwxpagesetupicons.h\"

namespace {
${body}}  // namespace

const PageSetupIconData kPageSetupIconData[] = {
${entries}};
const int kPageSetupIconCount = int(sizeof kPageSetupIconData / sizeof kPageSetupIconData[0]);
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
