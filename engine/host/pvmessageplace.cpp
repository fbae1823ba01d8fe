#include "engine/editor/pvdoceditor.h"

#include "engine/editor/pvsourcemodefactory.h"
#include "engine/qftforms/pvformmessage.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidationerrors.h"

bool PVDocEditor::CanGoToMessage(const PVValidationError& message) const {
  if (IsSourceMode()) return pvHasSourceViewService();
  const PVSpan* place = message.place;
  return place && place->GetContainer() && InOwnDocument(*place);
}

bool PVDocEditor::GoToMessage(const PVValidationError& message) {
  if (!CanGoToMessage(message)) return false;
  if (IsSourceMode()) return message.place && pvSourceViewService().ShowPlace(*this, *message.place);
  pvSetLastMessage(message.message.empty() ? message.text.c_str() : message.message.c_str());
  SelectSpan(*message.place);
  return true;
}
