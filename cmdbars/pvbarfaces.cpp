/*
 * Picks the image and tool tip of a button or menu entry, falling back to the command's own image
 * and the given tip when the control is missing or sets none.
 */
#include "cmdbars/pvbarfaces.h"

#include "cmdbars/pvcmdbarmodel.h"

int pvMenuEntryImageId(int commandId, const PVCBControl* control) {
  // Face 0 counts here but not for a button: for command 57600 it gives 0 here and 57600 there.
  return control && control->GetFaceId() >= 0 ? control->GetFaceId() : commandId;
}

int pvButtonImageId(int commandId, const PVCBControl* control) {
  return control && control->GetFaceId() >= 1 ? control->GetFaceId() : commandId;
}

std::optional<std::u16string> pvButtonToolTip(const PVCBControl* control, const std::u16string& defaultTip) {
  if (!control || control->GetToolTipText().IsUnset()) return defaultTip;
  std::u16string own = control->GetToolTipText().Text();
  if (own.empty()) return std::nullopt;
  return own;
}
