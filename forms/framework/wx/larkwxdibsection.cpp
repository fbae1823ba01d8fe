/*
 * Makes a 24-bit bitmap sized by LarkDibSectionLayout; imageBytes is set even when the bitmap is
 * invalid.
 */
#include "forms/framework/wx/larkwxdibsection.h"

wxBitmap LarkCreateDibSection(const LarkRect& rect, PVInt32* imageBytes) {
  const LarkDibLayout layout = LarkDibSectionLayout(rect);
  if (imageBytes) *imageBytes = layout.imageBytes;
  if (layout.width <= 0 || layout.height <= 0) return wxBitmap();
  return wxBitmap(layout.width, layout.height, 24);
}
