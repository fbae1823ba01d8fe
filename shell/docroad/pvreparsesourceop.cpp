/*
 * Parses the text of a plain-text view again by way of the base open operation, and swaps the
 * window's editor when that works. ExecuteCommand checks the arguments and passes them to
 * SetTextSource; the overridden hooks supply the message, the failure path and the hand-over. The
 * old editor stays in place until HandToEditor, so a failed parse has no swap to undo.
 */
#include "shell/docroad/pvreparsesourceop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvhostrequests.h"
#include "model/document/pvdocument.h"
#include "parser/input/pvfirsterror.h"
#include "shell/docroad/pvdocfailure.h"
#include "shell/docroad/pvdocumenteditor.h"

namespace {

constexpr PVUInt16 kMsgReparsing = 6355;
constexpr PVUInt16 kMsgTextUnparsed = 6356;

}  // namespace

PVReparseSourceOp::PVReparseSourceOp(PVCmdTarget* target, PVDocServices& services, PVOpenQuestions& questions)
    : PVOpenFileOp(kCmdReparse, target, services, questions) {}

void PVReparseSourceOp::ExecuteCommand(PVCommand& command) {
  PVCommandArgs* args = command.GetArgs();
  if (!args) pvThrowFailure(&gDefaultFailure);
  args->Rewind();
  const PVWChar* text = args->NextString();
  const PVWChar* path = args->NextString();
  auto* request = static_cast<PVOpenRequest*>(args->NextObject());
  // The flag may be left out and then counts as false; it is read last because the arguments come
  // in a fixed order.
  modified_ = !args->AtEnd() && args->NextBool();
  if (!text || !request || !request->result) pvThrowFailure(&gDefaultFailure);
  SetTextSource(path ? path : u"", text, request);
}

PVUInt16 PVReparseSourceOp::OpeningMessage() const { return kMsgReparsing; }

void PVReparseSourceOp::FailUnparsed(PVDocument& document, PVInt32 fatalCode) {
  // The author cancelled a question of the parse: nothing changes.
  if (fatalCode == 0) pvThrowFailure(&gDefaultFailure);
  // Another kind of editor gives null here and gets only the failure thrown below.
  if (auto* editor = dynamic_cast<PVShellDocEditor*>(GetRequest()->result->GetDocTarget()))
    editor->ShowParseFailure(document, gFirstErrorLine, gFirstErrorColumn);
  pvThrowDocFailure(kMsgTextUnparsed, pvFirstParseError(document));
}

void PVReparseSourceOp::HandToEditor(std::unique_ptr<PVDocument> document) {
  PVDocSite* site = GetRequest()->result;
  // The view hands its text out with CR LF breaks: the document keeps the
  // line ends it had.
  if (const PVDocEditor* old = site->GetDocTarget(); old && old->GetDocument())
    document->SetPrologMode(old->GetDocument()->GetOwnPrologMode());
  // Copied now, because the old editor's name may not outlive SetDocTarget.
  const std::u16string name = site->GetDocTarget() && site->GetDocTarget()->GetFileName()
                                  ? std::u16string(site->GetDocTarget()->GetFileName())
                                  : GetPath();
  auto* editor = new PVShellDocEditor(Services());
  site->SetDocTarget(editor);
  editor->SetFileName(name.c_str());
  editor->SetHasFile(!GetPath().empty());
  // release() gives up ownership here, so the editor must take the document over.
  editor->SetDocument(document.release());
  // The text was not saved by reading it again.
  if (modified_) editor->SetChangeCount(1);
}
