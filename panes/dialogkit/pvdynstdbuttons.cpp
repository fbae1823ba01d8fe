/*
 * Creates the standard closing buttons and the extra button of a kit dialog through one helper,
 * which loads the caption by message number. The OK, Cancel and Close functions then also register
 * their button with the dialog as its default or cancel button.
 */
#include "panes/dialogkit/pvdynstdbuttons.h"

#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "panes/dialogkit/pvdynbutton.h"
#include "panes/dialogkit/pvdyndialog.h"

#include <new>

namespace {

PVDynButton* newButton(const PVDynPoint* position, PVDynDialog* dialog, PVUInt16 id, PVUInt16 caption,
                       bool closes, PVInt32 commandId) {
  // The non-throwing new yields null on failure, which goes to pvCheckAlloc. The null argument
  // after the position is the size.
  return pvCheckAlloc(new (std::nothrow)
                          PVDynButton(pvLoadMessage(caption), position, nullptr, id, dialog, closes, commandId));
}

}  // namespace

PVDynButton* AddDynDialogOkButton(const PVDynPoint* position, PVDynDialog* dialog, PVInt32 commandId) {
  PVDynButton* button = newButton(position, dialog, 1, kDynOkCaption, true, commandId);
  // Registered by id, so this must match the id given to the button above.
  dialog->SetDefaultButton(1);
  return button;
}

PVDynButton* AddDynDialogStdButton(const PVDynPoint* position, PVDynDialog* dialog) {
  PVDynButton* button = newButton(position, dialog, PVDynButton::kCancelId, kDynCancelCaption, true, 0);
  dialog->SetCancelButton(button);
  return button;
}

// Shares kCancelId with the Cancel button; only the caption differs.
PVDynButton* AddDynDialogDismissButton(const PVDynPoint* position, PVDynDialog* dialog) {
  PVDynButton* button = newButton(position, dialog, PVDynButton::kCancelId, kDynCloseCaption, true, 0);
  dialog->SetCancelButton(button);
  return button;
}

PVDynButton* AddDynDialogExtraButton(const PVDynPoint* position, PVDynDialog* dialog) {
  // It gets no command and no default or cancel role.
  return newButton(position, dialog, 4, kDynExtraCaption, false, 0);
}
