#include "engine/pvdoceditor.h"

#include "engine/pvsourcemodefactory.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvspan.h"
#include "model/pvvalidationerrors.h"

bool PVDocEditor::CanGoToMessage(const PVValidationError& message) const {
  if (IsSourceMode()) return pvHasSourceController();
  const PVSpan* place = message.place;
  return place && place->GetContainer() && InOwnDocument(*place);
}

bool PVDocEditor::GoToMessage(const PVValidationError& message) {
  if (!CanGoToMessage(message)) return false;
  if (IsSourceMode()) return message.place && pvSourceController().ShowPlace(*this, *message.place);
  SelectSpan(*message.place);
  return true;
}
