/*
 * Builds buttons and reads their bit fields; the fields a builder does not set keep their zero
 * defaults.
 */
#include "forms/framework/bars/toolbarbutton.h"

bool LarkToolBarButton::IsSeparator() const { return (style & larktb::kSeparator) != 0; }
bool LarkToolBarButton::IsHidden() const { return (state & larktb::kHidden) != 0; }

LarkToolBarButton LarkSeparatorButton(PVInt32 command, int width) {
  LarkToolBarButton button;
  button.image = width;
  button.command = command;
  button.state = larktb::kEnabled;
  button.style = larktb::kSeparator;
  return button;
}

LarkToolBarButton LarkCommandButton(PVInt32 command, PVInt32 image) {
  LarkToolBarButton button;
  button.image = image;
  button.command = command;
  button.state = larktb::kEnabled;
  return button;
}

// An image of 0 or below means no width of its own: 0 gives 8, while 12 gives 12.
int LarkSeparatorWidth(const LarkToolBarButton& separator) {
  return separator.image > 0 ? separator.image : larktb::kPlainSeparatorWidth;
}
