/*
 * Shows the caller's own message unless the editor has a document whose root lies in a read-only
 * region; that case gets the read-only message filled with the editor's title, and nothing more.
 */
#include "engine/operations/pveditrefusal.h"

#include "base/core/pvformat.h"
#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "platform/ui/pvmessageboxes.h"

namespace {
constexpr PVUInt16 kMsgDocumentReadOnly = 3389;
}

void pvShowEditRefused(PVDocEditor& editor, PVUInt16 otherwise) {
  const PVDocument* document = editor.GetDocument();
  if (document && document->GetRoot()->IsInReadOnlyRegion()) {
    std::u16string message;
    pvErrorBox(pvFormatMessageString(message, kMsgDocumentReadOnly, editor.GetTitle()).c_str());
    return;
  }
  pvErrorBox(pvLoadMessage(otherwise));
}
