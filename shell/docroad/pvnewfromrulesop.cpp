#include "shell/docroad/pvnewfromrulesop.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/streams/pvfilesys.h"
#include "base/streams/pvmemstream.h"
#include "base/commands/pvscriptcall.h"
#include "engine/host/pvhostrequests.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvelement.h"
#include "model/document/pvprologitems.h"
#include "model/doctype/pvvalidator.h"
#include "model/writer/pvmarkupoutput.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/document/pvspan.h"
#include "platform/text/pvcase.h"
#include "shell/docroad/pvdocfailure.h"
#include "shell/docroad/pvdocservices.h"
#include "engine/host/pvdocsite.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/docroad/pvopendocbuilder.h"
#include "shell/docroad/pvopenfileop.h"
#include "shell/docroad/pvopenquestions.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr PVUInt16 kMsgNoRules = 3001;
constexpr PVInt32 kUtf8 = 4;

// The document type's name until the author inserts the root element.
constexpr std::u16string_view kPlaceholderName = u"xxxx";

struct SourceSuffix {
  std::u16string_view compiled;
  std::u16string_view source;
  bool schema;
};
constexpr std::array<SourceSuffix, 4> kSourceSuffixes = {{
    {u".mtl", u".dtd", false},
    {u".rls", u".dtd", false},
    {u".rlx", u".dtd", false},
    {u".rld", u".xsd", true},
}};

// The one declared element type that no other type contains; -1 when the
// document type has none or several.
PVInt16 soleOutermostElement(const PVDocType& doctype) {
  PVInt16 found = -1;
  const PVInt32 count = doctype.GetElementCount();
  for (PVInt16 id = doctype.FirstElementId(); id >= 0 && id < count; id = doctype.NextElementId(id)) {
    // The pseudo elements (comments, instructions ...) have no parent list.
    const PVInt16* parent = doctype.GetParents(id);
    if (!parent || doctype.IsUndeclaredElement(id)) continue;
    bool contained = false;
    for (; *parent >= 0 && !contained; ++parent) contained = *parent != id;
    if (contained) continue;
    if (found >= 0) return -1;
    found = id;
  }
  return found;
}

// A new element with its required attributes, empty for the author to fill.
PVElement* newElementWithRequiredAttributes(PVDocType& doctype, PVInt16 id) {
  PVElement* element = pvNewElementOfType(&doctype, id);
  if (element->IsAttrElement()) {
    auto* attributed = static_cast<PVAttrElement*>(element);
    const PVInt16 first = doctype.FirstAttributeId(id);
    for (PVInt32 i = 0; first >= 0 && i < doctype.GetAttributeCount(id); ++i)
      if (doctype.GetDefaultKind(PVInt16(first + i)) == kPVDefaultRequired)
        attributed->SetAttrValue(PVInt16(first + i), &doctype, u"");
  }
  return element;
}

// Every element the model requires in turn, each filled the same way; an
// element type already open above is not begun again.
void addEveryRequiredChild(PVValidator& validator, PVDocType& doctype, PVNode* element,
                           std::vector<PVInt16>& open) {
  constexpr int kMostChildren = 256;
  open.push_back(element->GetElementId());
  for (int added = 0; added < kMostChildren; ++added) {
    const PVUInt32 end = element->GetLength();
    PVAllowedList required;
    validator.SetPosition(PVSpan(element, end, end));
    validator.ListRequiredElement(required, nullptr);
    // A choice requires none of its elements alone: an incomplete content
    // takes the first the choice allows.
    if (required.empty() && !validator.CheckContentOf(element)) {
      validator.SetPosition(PVSpan(element, end, end));
      validator.ListAllowedElements(required, nullptr);
    }
    const PVInt16 id = required.empty() ? PVInt16(-1) : required.front().id;
    if (id < 0) break;
    if (std::find(open.begin(), open.end(), id) != open.end()) break;
    PVElement* child = newElementWithRequiredAttributes(doctype, id);
    PVSpan(element, end, end).InsertNode(child);
    addEveryRequiredChild(validator, doctype, child, open);
  }
  open.pop_back();
}

// A document type whose outermost element is plain gets that element as the
// root, with the children and attributes it requires; a DTD's declaration
// names it. With a choice of roots the document stays empty for the author
// to begin.
void startWithRootElement(PVDocument& document, const std::u16string& sourcePath, bool schema) {
  PVDocType* doctype = document.GetRules()->GetDocType();
  const PVInt16 root = doctype ? soleOutermostElement(*doctype) : -1;
  if (root < 0) return;
  PVElement* element = newElementWithRequiredAttributes(*doctype, root);
  PVSpan at(document.GetRoot(), 0, 0);
  document.InsertNodeAt(at, element);
  std::vector<PVInt16> open;
  addEveryRequiredChild(document.GetValidator(), *doctype, element, open);
  if (!schema) document.SetDocTypeDecl(doctype->ElementName(root), nullptr, sourcePath.c_str());
}

}  // namespace

std::u16string pvDocTypeSourceOf(std::u16string_view path, bool& schema) {
  schema = false;
  const std::size_t dot = path.find_last_of(u'.');
  const std::size_t slash = path.find_last_of(u"/\\");
  if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash))
    return std::u16string(path);
  const std::u16string_view suffix = path.substr(dot);
  for (const SourceSuffix& entry : kSourceSuffixes) {
    if (!pvEqualNoCase(suffix, entry.compiled)) continue;
    schema = entry.schema;
    return std::u16string(path.substr(0, dot)) + std::u16string(entry.source);
  }
  schema = pvEqualNoCase(suffix, u".xsd");
  return std::u16string(path);
}

std::u16string pvNewDocumentProlog(std::u16string_view sourcePath, bool schema) {
  std::u16string prolog = u"<?xml version=\"1.0\"?>\n";
  if (schema) return prolog;
  // A system literal cannot hold both kinds of quote.
  const std::u16string literal(sourcePath);
  if (literal.find(u'"') != std::u16string::npos && literal.find(u'\'') != std::u16string::npos) return {};
  const PVWChar quote = pvQuoteFor(literal.c_str());
  prolog += u"<!DOCTYPE ";
  prolog += kPlaceholderName;
  prolog += u" SYSTEM ";
  prolog += quote;
  prolog += sourcePath;
  prolog += quote;
  prolog += u">\n";
  return prolog;
}

PVNewFromRulesOp::PVNewFromRulesOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services,
                                   PVOpenQuestions& questions)
    : PVOperation(commandId, target), services_(services), questions_(questions) {}

void PVNewFromRulesOp::ExecuteCommand(PVCommand& command) {
  std::u16string file;
  if (const PVWChar* text = command.GetString()) {
    file = text;
  } else if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    if (const PVWChar* text = args->NextString()) file = text;
    if (!args->AtEnd()) request_ = static_cast<PVOpenRequest*>(args->NextObject());
  }
  if (file.empty()) pvThrowFailure(&gDefaultFailure);
  path_ = pvDocTypeSourceOf(file, schema_);
  // A schema's compiled file in the per-user cache lies apart from the
  // schema (one under /usr): the file names it.
  if (schema_ && path_ != file && !pvIsRegularFile(path_.c_str())) {
    std::u16string recorded = pvRulesRegistry().SourceOf(file.c_str(), true);
    if (!recorded.empty()) path_ = std::move(recorded);
  }
  if (!request_) request_ = services_.GetOpenRequest();
}

PVWChar* PVNewFromRulesOp::GetScriptText() {
  return pvScriptCallWithString(GetCommandName(), path_.c_str(), true);
}

void PVNewFromRulesOp::Do() {
  PVDocSite* site = request_ ? request_->result : nullptr;
  // Without a document site there is nothing to hold the editor.
  if (!site) pvThrowFailure(&gDefaultFailure);
  const std::u16string prolog = pvNewDocumentProlog(path_, schema_);
  if (prolog.empty()) pvThrowDocFailure(kMsgNoRules, path_);
  pvEnsureSystemCatalogs();

  auto document = std::make_unique<PVDocument>();
  if (schema_) document->SetSchemaPath(path_.c_str());
  PVMemStream stream(prolog.c_str(), prolog.size());
  PVOpenDocBuilder builder(questions_, path_);
  // The prolog has no document element yet: the parse ends there, its
  // rules found or compiled.
  builder.ParseStream(document.get(), stream, path_.c_str());
  if (!document->GetRules()) pvThrowDocFailure(kMsgNoRules, path_);
  if (builder.RulesReadNow()) services_.OnDtdOpened(*document);
  document->ClearValidationErrors();
  // Without a DOCTYPE the parse reads a schema's XML declaration as an
  // instruction in the document: it goes, as the document writes its own.
  if (schema_) {
    PVNode* root = document->GetRoot();
    root->DeleteRange(0, root->GetLength());
    if (document->GetPrologItems().FindNextPI(u"xml", -1) < 0)
      document->GetPrologItems().AddPI(u"xml", u"version=\"1.0\"");
  }
  document->SetXml(true);
  document->SetPrologMode(PVDocument::kLineEndLF);
  document->SetOutputEncoding(kUtf8);
  startWithRootElement(*document, path_, schema_);

  auto* editor = new PVShellDocEditor(services_);
  site->SetDocTarget(editor);
  if (const std::optional<std::u16string> name = editor->NewDocumentName()) editor->SetFileName(name->c_str());
  editor->SetHasFile(false);
  editor->SetDocument(document.release());
  PVOperation::Do();
}
