/*
 * Carries text and files from outside into a document by dispatching editor commands. Text passes
 * through the shared paste state and the engine's drop state, so that macros can change the text
 * or the drop point before the paste and read the dropped span after it. Files are tried in order
 * as a frame source, as markup and as pictures. Results are reported as a bool, and the drop state
 * is cleared by a scope object on each way out of a text drop.
 */
#include "engine/clipboard/pvexternaldrop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/urls/pvnameresolve.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/clipboard/pveditorclipboard.h"
#include "engine/clipboard/pvdropmarkup.h"
#include "engine/clipboard/pvenginedropstate.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditcommands.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/operations/pvattrop.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"

#include <memory>

namespace {

PVEngineHost* engineHost() { return gEngine ? gEngine->GetHost() : nullptr; }

// The application's event fires before the document's macro. Without a host neither runs, and the
// drop goes on.
void runDropTextEvents(const char16_t* application, const char16_t* document) {
  if (PVEngineHost* host = engineHost()) {
    host->FireEventMacro(application, true);
    host->RunNamedMacro(document);
  }
}

// Command 297 with the text at the position; true when it went in or the
// document changed.
bool pasteInterpreted(PVDocEditor& target, const std::u16string& text, const PVCaretPos& position) {
  // The command's arguments point to this local span, so it has to outlive the dispatch.
  PVSpan at(position.GetContainer(), position.GetStart(), position.GetEnd());
  const PVInt32 changes = target.GetChangeCount();
  PVCommand paste(pvcmd::kPasteInterpreted, nullptr);
  auto args = std::make_unique<PVCommandArgs>();
  args->Append(PVCommandArg::MakeString(text.c_str()));
  args->Append(PVCommandArg::MakeObject(&at));
  paste.SetArgs(std::move(args));
  // A change counts as success even when the dispatch reports false. Otherwise a file drop would
  // go on to insert pictures into a document that the markup had already altered.
  return pvDispatchCommand(target, paste) || target.GetChangeCount() != changes;
}

bool pasteInterpreted(PVDocEditor& target, const std::u16string& text) {
  const PVCaretPos* selection = target.GetSelection();
  return selection && pasteInterpreted(target, text, *selection);
}

// Markup the document's rules cannot read would go in as its text: the
// files' markup must read as nodes.
bool readsAsMarkup(PVDocEditor& target, const std::u16string& markup) {
  const PVCaretPos* selection = target.GetSelection();
  if (!selection) return false;
  const PVSpan at(selection->GetContainer(), selection->GetStart(), selection->GetEnd());
  // This is a trial parse in the context of the selection: the fragment is thrown away, and the
  // paste gets the markup string again. No fragment, or one with an empty root, means no.
  const std::unique_ptr<PVDocument> fragment = target.ParseFragment(markup, false, &at, true);
  return fragment && fragment->GetRoot()->GetFirstChild();
}

bool setFrameSource(PVDocEditor& target, PVNode* frame, const std::u16string& path) {
  PVAttrSetArgs args;
  // The cast relies on the caller having checked that the node is a FRAME element.
  args.element = static_cast<PVElement*>(frame);
  args.names = {u"SRC"};
  args.values = {pvFileUrlOf(path)};
  PVCommand command(PVAttrOp::kCommandId, &args, nullptr);
  return pvDispatchCommand(target, command);
}

bool insertPictures(PVDocEditor& target, const std::vector<PVDroppedFile>& files) {
  const PVCaretPos* selection = target.GetSelection();
  if (!selection) return false;
  PVCaretPos position(*selection);
  PVDropFilesRecord record;
  // The record points to a local copy of the selection, which must live until the dispatch
  // returns.
  record.position = &position;
  for (const PVDroppedFile& file : files)
    if (file.kind == PVDroppedFileKind::kImage) record.files.push_back(file);
  if (record.files.empty()) return false;
  PVCommand command(kInsertFilesCommand, &record, nullptr);
  return pvDispatchCommand(target, command);
}

}  // namespace

bool pvDropTextOnDocument(PVDocEditor& target, const std::u16string& text) {
  const PVCaretPos* selection = target.GetSelection();
  if (!selection || !gEngine) return false;
  PVEngineDropState& drop = gEngine->GetDropState();
  // From here each return clears the drop point and the dropped span, so macros see them only
  // during this call.
  const PVDropPointScope scope(drop, *selection);
  PVPasteState& state = pvPasteState();
  state.pastedText = text;
  // Until macros can tell a script from text, no dropped text counts as one,
  // so the events always run; the text itself is never run.
  runDropTextEvents(u"On_Application_Document_Before_DropText", u"On_Document_Before_DropText");
  // Read back after the before events, since a macro may have replaced the text. The local copy
  // also keeps the paste independent of later changes to the shared state.
  const std::u16string dropped = state.pastedText;
  // A macro may have moved the drop point, into this document only; its
  // document may have closed meanwhile.
  const PVCaretPos* point = drop.GetDropPoint();
  // A drop stopped here has run its before events but runs no after events.
  if (dropped.empty() || !point || point->GetEditor() != &target) return false;
  drop.NoteInsertionPoint(*point);
  if (!pasteInterpreted(target, dropped, *point)) return false;
  // Has to come before the after events, whose macros read the dropped span.
  drop.NoteInserted();
  runDropTextEvents(u"On_Application_Document_After_DropText", u"On_Document_After_DropText");
  return true;
}

bool pvDropFilesOnDocument(PVDocEditor& target, const std::vector<PVDroppedFile>& files, PVNode* underPointer,
                           PVDropMarkupSources& sources) {
  const PVDocument* document = target.GetDocument();
  if (files.empty() || !document) return false;
  // Several files dropped on a FRAME skip this case and go in as markup or pictures. A single file
  // whose source cannot be set is not tried in another way.
  if (files.size() == 1 && pvIsHtmlElementNamed(*document, underPointer, u"FRAME"))
    return setFrameSource(target, underPointer, files.front().path);
  if (const std::optional<std::u16string> markup = pvDroppedFilesToMarkup(files, sources, false))
    if (readsAsMarkup(target, *markup) && pasteInterpreted(target, *markup)) return true;
  return insertPictures(target, files);
}
