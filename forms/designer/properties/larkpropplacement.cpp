/*
 * Computes the dialog's new rectangle by moving it sideways first and then vertically.
 */
#include "forms/designer/properties/larkpropplacement.h"

namespace {

LarkRect movedBy(const LarkRect& rect, PVInt32 dx, PVInt32 dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

}  // namespace

std::optional<LarkRect> LarkPlaceNearObject(LarkRect dialog, const std::optional<LarkRect>& object, LarkPoint screen,
                                            PVInt32 amount) {
  if (!object) return std::nullopt;
  // Shortened before the height is taken, so the tests below use the final height.
  dialog.bottom -= amount;
  dialog = movedBy(dialog, object->left - dialog.left, 0);
  if (dialog.right > screen.x) dialog = movedBy(dialog, screen.x - dialog.right, 0);
  const PVInt32 height = dialog.Height();
  PVInt32 top = 0;
  // On a screen 1000 high, a dialog of 300 beside an object from 600 to 800 would reach 1100, so
  // it opens above at 300.
  if (object->bottom + height < screen.y)
    top = object->bottom;
  else if (object->top - height >= 0)
    top = object->top - height;
  else
    top = (screen.y - height) / 2;
  return movedBy(dialog, 0, top - dialog.top);
}
