/*
 * Builds the status text from the editor's validation state and the document's editing mode, with
 * the wording taken from loaded messages.
 */
#include "shell/panes/pvvaliditypane.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvdocument.h"
#include "shell/views/pvviewmodes.h"

namespace {

constexpr PVUInt16 kMsgInvalid = 8844;
constexpr PVUInt16 kMsgValid = 8845;
constexpr PVUInt16 kMsgWellFormed = 8846;

}  // namespace

std::u16string pvValidityPaneText(const PVDocEditor* editor, int viewType) {
  const PVDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document || !IsDisplayViewType(viewType)) return {};
  std::u16string text = pvLoadMessage(editor->HasValidationErrors() ? kMsgInvalid : kMsgValid);
  // Nothing is put between the two messages, so any spacing must come from their own text.
  if (document->IsWellFormedMode()) text += pvLoadMessage(kMsgWellFormed);
  return text;
}
