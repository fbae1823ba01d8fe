/*
 * Shows one error box for a refused edit: the read-only message with the editor's title, or the
 * message the caller chose.
 */
#include "engine/pveditrefusal.h"

#include "base/pvformat.h"
#include "base/pvmessages.h"
#include "engine/pvdoceditor.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "platform/ui/pvmessageboxes.h"

namespace {
constexpr PVUInt16 kMsgDocumentReadOnly = 3389;
}

void pvShowEditRefused(PVDocEditor& editor, PVUInt16 otherwise) {
  const PVDocument* document = editor.GetDocument();
  // An editor without a document gets the caller's message.
  if (document && document->GetRoot()->IsInReadOnlyRegion()) {
    std::u16string message;
    pvErrorBox(pvFormatMessageString(message, kMsgDocumentReadOnly, editor.GetTitle()).c_str());
    return;
  }
  pvErrorBox(pvLoadMessage(otherwise));
}
