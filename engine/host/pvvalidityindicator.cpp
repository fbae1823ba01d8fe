// The document's validity as the views show it: the main display's
// indicator, or a status message.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/host/pvenginealerts.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"

namespace {

constexpr PVUInt16 kMsgInvalid = 3519;
constexpr PVUInt16 kMsgValid = 3520;

}  // namespace

// A value of 0 reports through the status text and leaves the display alone. Other values go to
// the main display and are dropped when there is none.
void PVDocEditor::ShowValidityValid(PVInt32 value) {
  if (value == 0) {
    pvShowStatusText(pvLoadMessage(kMsgValid));
    return;
  }
  if (mainDisplay_) mainDisplay_->ShowValidity(true, value);
}

void PVDocEditor::ShowValidityInvalid(PVInt32 value) {
  if (value == 0) {
    pvShowStatusText(pvLoadMessage(kMsgInvalid));
    return;
  }
  if (mainDisplay_) mainDisplay_->ShowValidity(false, value);
}

bool PVDocEditor::HasValidationErrors() const {
  const PVDocument* document = GetDocument();
  // A missing document and a document without an error list both count as having no errors.
  const PVValidationErrors* errors = document ? document->GetValidationErrors() : nullptr;
  return errors && errors->ErrorCount() > 0;
}

void PVDocEditor::ToggleValidation() {
  // Checking is toggled before the errors are read, so the report reflects the list as it stands
  // after the switch.
  if (!GetDocument() || !IsStructureEditable()) return;
  ToggleChecking();
  if (HasValidationErrors())
    ShowValidityInvalid();
  else
    ShowValidityValid();
}
