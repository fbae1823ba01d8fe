/*
 * Turns editor commands into requests on the document's source text and hands them to a
 * replaceable source view service. A command id is first mapped to a request kind with its text or
 * flags; pvCreateSourceModeOperation then settles some kinds itself and passes the rest to the
 * service. The service is shared by all editors through one global pointer, which falls back to a
 * null service that refuses documents. An editor must have entered source mode, which needs a
 * service that takes its document, before any operation is made here.
 */
#include "engine/editor/pvsourcemodefactory.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/core/pvmessages.h"
#include "base/encoding/pvqname.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvcmdtarget.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "platform/ui/pvmessageboxes.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr PVUInt16 kMsgNoSourceView = 3589;
constexpr PVUInt8 kContentEmpty = 5;

using Kind = PVSourceRequest::Kind;

bool OneOf(PVInt32 id, std::initializer_list<PVInt32> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The source view that is not there: it refuses the document and builds
// nothing.
class NullSourceViewService : public PVSourceViewService {
public:
  // This refusal makes pvEnterSourceMode show its message and leave the editor's mode as it was.
  bool TakeDocument(PVDocEditor&) override { return false; }
  PVOperation* CreateOperation(PVDocEditor&, const PVSourceRequest&, PVCommand&) override { return nullptr; }
};

NullSourceViewService gNullService;
// Never null, so callers can use the service without a test; the null service stands in when none
// is set.
PVSourceViewService* gService = &gNullService;

PVSourceRequest Request(Kind kind, PVInt32 command) {
  PVSourceRequest request;
  request.kind = kind;
  request.command = command;
  return request;
}

std::u16string ElementNameOf(const PVCommand& command) {
  // A qualified name takes precedence over the plain string; with neither, the empty result tells
  // ElementRequest that there is nothing to insert.
  if (const PVQName* name = command.GetQName()) return name->GetQualifiedName();
  if (const PVWChar* text = command.GetString()) return text;
  return {};
}

std::optional<PVSourceRequest> ElementRequest(PVDocEditor& editor, PVCommand& command) {
  const std::u16string name = ElementNameOf(command);
  if (name.empty()) return Request(Kind::kHandled, command.GetCommandId());
  // An element declared empty goes in as a single tag, so br gives <br/>. Other names wrap the
  // selection: b gives the prefix <b> and the suffix </b>.
  if (pvIsEmptyElementName(&editor, name.c_str())) {
    if (!editor.GetDocument()) pvThrowFailure(&gDefaultFailure);
    PVSourceRequest request = Request(Kind::kInsert, command.GetCommandId());
    request.text = u"<" + name + u"/>";
    return request;
  }
  PVSourceRequest request = Request(Kind::kWrap, command.GetCommandId());
  request.prefix = u"<" + name + u">";
  request.suffix = u"</" + name + u">";
  return request;
}

PVSourceRequest Wrap(PVInt32 command, std::u16string prefix, std::u16string suffix) {
  PVSourceRequest request = Request(Kind::kWrap, command);
  request.prefix = std::move(prefix);
  request.suffix = std::move(suffix);
  return request;
}

}  // namespace

PVSourceViewService& pvSourceViewService() { return *gService; }

// The pointer is kept but never deleted here, so the service must outlive its use; passing null
// brings the null service back.
void pvSetSourceViewService(PVSourceViewService* service) { gService = service ? service : &gNullService; }

bool pvHasSourceViewService() { return gService != &gNullService; }

bool pvIsEmptyElementName(const PVDocEditor* editor, const PVWChar* name) {
  // A null editor means the active one. If there is still no document or document type, or the
  // name is unknown, the answer is false and the element is treated as one with content.
  if (!editor) editor = gActiveEditor;
  PVDocument* document = editor ? editor->GetDocument() : nullptr;
  PVDocType* docType = document ? document->GetDocType() : nullptr;
  if (!docType || !name) return false;
  const PVInt16 id = docType->ElementIdByName(name);
  return docType->IsValidElementId(id) && docType->GetContentKind(id) == kContentEmpty;
}

// The tests run in order and the first match returns. No value means that source mode has no
// request for the command, which differs from kHandled, where the command counts as dealt with.
std::optional<PVSourceRequest> pvSourceRequestFor(PVDocEditor& editor, PVCommand& command) {
  PVInt32 id = command.GetCommandId();
  if (OneOf(id, {8, 48, 81, 297, 306, 307, 312, 351, 57637, 445})) {
    PVSourceRequest request = Request(Kind::kReplace, id);
    // hasText tells a replacement by empty text from a command that brought no text. Command 445
    // sets it even without a string, so its request then carries an empty replacement.
    if (command.GetString()) {
      request.text = command.GetString();
      request.hasText = true;
    } else if (id == 445) {
      request.hasText = true;
    }
    return request;
  }
  if (OneOf(id, {40, 57632})) {
    PVSourceRequest request = Request(Kind::kDelete, id);
    request.flag = true;
    return request;
  }
  if ((id >= 117 && id <= 120) ||
      OneOf(id, {130, 131, 132, 135, 154, 159, 160, 164, 165, 170, 278, 279, 283, 284, 301, 303}))
    return Request(Kind::kCaretMove, id);
  if (OneOf(id, {57634, 57635})) {
    PVSourceRequest request = Request(Kind::kCopyCut, id);
    request.flag = true;
    return request;
  }
  if (OneOf(id, {209, 215, 20304})) return ElementRequest(editor, command);
  if (OneOf(id, {20310, 20311})) return Wrap(id, u"<!-- ", u" -->");
  if (id == 20312) return Wrap(id, u"<?", u"?>");
  if (id == 20305) {
    PVSourceRequest request = Request(Kind::kInsert, id);
    request.text = u"<HR>";
    return request;
  }
  if (id == 20306) return Request(Kind::kImage, id);
  // Without a value there is no link to make, so the command counts as handled.
  if (id == 20308) return Request(command.HasValue() ? Kind::kLink : Kind::kHandled, id);
  if (id == 20201) return Request(Kind::kAttribute, id);
  if (OneOf(id, {20404, 20408, 20412})) return Request(Kind::kList, id);
  if (OneOf(id, {206, 20707})) return Request(Kind::kTable, id);
  if (id == 20801) return Request(Kind::kValidate, id);
  // The tags toggle leaves for the view that turns the tags round.
  if (id == 20212) id = editor.GetViewOptions().tagsShown ? 20207 : 20206;
  if (OneOf(id, {20206, 20207})) return Request(Kind::kToTree, id);
  if (id == 320) return Request(Kind::kReload, id);
  if (OneOf(id, {440, 444, 442, 443})) {
    PVSourceRequest request = Request(Kind::kSourceCommand, id);
    // The flag is the only thing besides the id that sets 443 apart: it is false there and true
    // for 440, 442 and 444.
    request.flag = id != 443;
    return request;
  }
  if (OneOf(id, {441, 450, 451, 452})) return Request(Kind::kCarried, id);
  if (id == 20112) return Request(Kind::kSelectAll, id);
  if (OneOf(id, {475, 476, 477, 20102, 20103, 20114, 25060, 326, 327, 329, 478, 481, 486, 487}))
    return Request(Kind::kFind, id);
  if (id == 20205) return Request(Kind::kToggleDisplay, id);
  if (id == 252) return Request(Kind::kReparse, id);
  // View > Validation Results: the results pane is the docking module's to
  // show; the view has nothing more to do.
  if (OneOf(id, {20503, 20213})) return Request(Kind::kHandled, id);
  return std::nullopt;
}

bool pvEnterSourceMode(PVDocEditor& editor) {
  if (editor.IsSourceMode()) return true;
  // The mode is switched only after the service has taken the document, so a refusal leaves the
  // editor in its current view.
  if (!pvSourceViewService().TakeDocument(editor)) {
    pvInfoBox(pvLoadMessage(kMsgNoSourceView));
    return false;
  }
  editor.SetSourceMode(true);
  return true;
}

PVOperation* pvCreateSourceModeOperation(PVDocEditor& editor, PVCommand& command) {
  if (!editor.IsSourceMode()) return nullptr;
  const std::optional<PVSourceRequest> request = pvSourceRequestFor(editor, command);
  if (!request) return nullptr;
  // The kinds settled here must come before the call to the service, which would otherwise be
  // asked to build an operation for them.
  if (request->kind == Kind::kHandled) return pvHandledOperation();
  // A table without its parameters: the dialog that asks for them.
  if (request->kind == Kind::kTable && !command.HasValue()) {
    bool failed = false;
    return editor.CreateTableOperation(command, failed);
  }
  // The command already carries its finished operation, which is returned as it is. The cast is
  // unchecked, so whoever issues these commands must store a PVOperation pointer in them.
  if (request->kind == Kind::kCarried) return static_cast<PVOperation*>(command.GetPointer());
  PVOperation* operation = pvSourceViewService().CreateOperation(editor, *request, command);
  const bool viewOnly = request->kind == Kind::kSelectAll || request->kind == Kind::kToggleDisplay;
  // When the service builds nothing, select all still counts as handled, while the display toggle
  // returns null like a command without an operation.
  if (!operation && viewOnly) return request->kind == Kind::kSelectAll ? pvHandledOperation() : nullptr;
  // An image request that yields no operation counts as handled too; for the remaining kinds the
  // service's null goes back to the caller.
  if (!operation && request->kind == Kind::kImage) return pvHandledOperation();
  return operation;
}
