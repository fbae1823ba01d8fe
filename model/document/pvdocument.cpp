#include "model/document/pvdocument.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/encoding/pvqname.h"
#include "base/memory/pvwcs.h"
#include "model/nodes/pvdocroot.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvmarkedsection.h"
#include "model/nodes/pvnodekinds.h"
#include "model/rules/pvnotationlist.h"
#include "model/rules/pvrules.h"
#include "model/rules/pvrulesregistry.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidationerrors.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvcase.h"

namespace {

// Process-wide settings and state of the document layer.
bool gWellFormedPermission = true;
bool gWellFormedOverride = false;
PVInt32 gExportEol = 0;
PVDocument::LimitReporter gLimitReporter = nullptr;
bool gLimitGuard = false;  // a limit report is being made

bool IsElementKind(PVInt32 kind) {
  return kind == kKindElement || kind == kKindAttrElement || kind == kKindTableInfoElement ||
         kind == kKindTableElement;
}

bool IsEmpty(const PVWChar* text) { return !text || !*text; }

bool EqualsNoCase(const PVWChar* a, const char16_t* b) {
  for (; *a && *b; ++a, ++b)
    if (pvToUpper(*a) != pvToUpper(*b)) return false;
  return *a == *b;
}

// The message parts joined with single spaces, cut at the limit, with tabs
// and line feeds made spaces.
std::u16string JoinParts(const PVWChar* p1, const PVWChar* p2, const PVWChar* p3) {
  std::u16string out;
  for (const PVWChar* part : {p1, p2, p3}) {
    if (!part) continue;
    if (!out.empty()) out += u' ';
    out += part;
  }
  if (out.size() > PVDocument::kMessageTextLimit) out.resize(PVDocument::kMessageTextLimit);
  for (auto& c : out)
    if (c == u'\t' || c == u'\n') c = u' ';
  return out;
}

void ReportLimit(PVInt32 message, PVInt32 code, bool fatal) {
  if (!gLimitReporter || gLimitGuard) return;
  gLimitGuard = true;
  try {
    gLimitReporter(message, code, fatal);
  } catch (...) {
    gLimitGuard = false;
    throw;
  }
  gLimitGuard = false;
}

}  // namespace

PVDocument::PVDocument() { Init(); }

PVDocument::PVDocument(PVRules* rules) {
  Init();
  SetRules(rules);
}

void PVDocument::Init() {
  root_ = std::make_unique<PVDocRoot>(this);
  validator_ = std::make_unique<PVValidator>(GetDocType());
}

std::unique_ptr<PVDocument> PVDocument::PVDocumentCopy(const PVDocument& source) {
  return std::unique_ptr<PVDocument>(new PVDocument(source, CopyTag{}));
}

PVDocument::PVDocument(const PVDocument& source, CopyTag)
    : PVObject(source),
      entities_(source.entities_),
      notations_(source.notations_),
      paramEntities_(source.paramEntities_),
      prolog_(source.prolog_),
      sgmlDecl_(source.sgmlDecl_),
      ownSgmlDeclaration_(source.ownSgmlDeclaration_),
      nameGiven_(source.nameGiven_),
      doctypePresent_(source.doctypePresent_),
      externalIdGiven_(source.externalIdGiven_),
      prologMode_(source.prologMode_),
      schemaPath_(source.schemaPath_),
      externalIdSeparator_(source.externalIdSeparator_),
      outputEncoding_(source.outputEncoding_),
      byteOrderMark_(source.byteOrderMark_),
      xml_(source.xml_) {
  Init();
  if (source.rules_) {
    pvRulesRegistry().AddRef(source.rules_);
    rules_ = source.rules_;
  }
  SetDocTypeDecl(source.GetDocTypeName(), source.GetPublicId(), source.GetSystemId());
  Assign(wfDocTypeName_, source.wfDocTypeName_);
  Assign(wfPublicId_, source.wfPublicId_);
  Assign(wfSystemId_, source.wfSystemId_);
  if (source.namespaceHolder_)
    namespaceHolder_.reset(static_cast<PVElement*>(source.namespaceHolder_->Clone()));
  root_->SetTableTextFlag(source.GetTableText());
}

PVDocument::~PVDocument() {
  // Message places are registered with the root: they go first.
  messages_.reset();
  root_.reset();
  namespaceHolder_.reset();
  ReleaseRules();
  for (PVWChar* s : {docTypeName_, publicId_, systemId_, wfDocTypeName_, wfPublicId_, wfSystemId_,
                     internalSubset_})
    pvFree(s);
}

void PVDocument::Assign(PVWChar*& field, const PVWChar* text) {
  PVWChar* copy = text ? pvCheckAlloc(pvWcsDup(text)) : nullptr;
  pvFree(field);
  field = copy;
}

// --- Prolog ---------------------------------------------------------------------

void PVDocument::WriteProlog(PVTextSink& out, bool xml) const { prolog_.Write(out, xml, GetPrologMode()); }
void PVDocument::AddPrologPI(const PVWChar* target, const PVWChar* data) { prolog_.AddPI(target, data); }
void PVDocument::AddPrologComment(const PVWChar* text) { prolog_.AddComment(text); }

// --- Rules ------------------------------------------------------------------------

PVDocType* PVDocument::GetDocType() const { return rules_ ? rules_->GetDocType() : nullptr; }

void PVDocument::SetRules(PVRules* rules) {
  if (rules == rules_) return;
  if (rules) pvRulesRegistry().AddRef(rules);
  ReleaseRules();
  rules_ = rules;
  if (!rules_) return;
  entities_.LinkDocTypeSets(rules_->GetEntitySets());
  if (const PVDocType* doctype = rules_->GetDocType())
    if (const PVNotationList* notations = doctype->GetNotationList()) notations_.ImportFrom(*notations);
  paramEntities_.SetParentNames(&rules_->GetParamEntityNames());
  validator_->SetDocType(rules_->GetDocType());
  if (rules_->IsWellFormedOnly()) wellFormed_ = true;
}

void PVDocument::ReleaseRules() {
  if (!rules_) return;
  PVRules* rules = rules_;
  rules_ = nullptr;
  paramEntities_.SetParentNames(nullptr);
  if (validator_) validator_->SetDocType(nullptr);
  pvRulesRegistry().Release(rules);
}

void PVDocument::SetSgmlDecl(const void* record, bool entityNamesWithCase) {
  sgmlDecl_ = record;
  entities_.SetCaseSensitive(entityNamesWithCase);
}

// --- DOCTYPE identifiers --------------------------------------------------------------

void PVDocument::SetDocTypeDecl(const PVWChar* name, const PVWChar* publicId, const PVWChar* systemId) {
  Assign(docTypeName_, name);
  Assign(publicId_, publicId);
  Assign(systemId_, systemId ? systemId : u"");
}

void PVDocument::KeepDocTypeDecl() {
  if (docTypeName_) Assign(wfDocTypeName_, docTypeName_);
  if (publicId_) Assign(wfPublicId_, publicId_);
  if (systemId_) Assign(wfSystemId_, systemId_);
}

void PVDocument::SetInternalSubset(PVWChar* text) {
  if (text == internalSubset_) return;
  pvFree(internalSubset_);
  internalSubset_ = text;
}

const PVWChar* PVDocument::NonNull(const PVWChar* own, const PVWChar* fromRules) {
  return own ? own : fromRules;
}

const PVWChar* PVDocument::GetPublicId() const {
  if (IsWellFormedMode() && wfPublicId_) return wfPublicId_;
  return NonNull(publicId_, rules_ ? rules_->GetId().GetPublicId() : nullptr);
}

const PVWChar* PVDocument::GetSystemId() const {
  if (IsWellFormedMode() && wfSystemId_) return wfSystemId_;
  return NonNull(systemId_, rules_ ? rules_->GetId().GetSystemId() : nullptr);
}

const PVWChar* PVDocument::GetDocTypeName() const {
  const PVWChar* rulesName = rules_ ? rules_->GetId().GetDocTypeName() : nullptr;
  if (IsWellFormedMode() && wfDocTypeName_ && !IsEmpty(docTypeName_)) return wfDocTypeName_;
  if (nameGiven_) return IsEmpty(docTypeName_) ? rulesName : docTypeName_;
  PVDocType* docType = GetDocType();
  for (PVNode* child = root_->GetFirstChild(); child && docType; child = child->GetNext()) {
    if (IsElementKind(child->GetKind())) return docType->ElementName(child->GetElementId());
  }
  if (rules_ && (!docTypeName_ || IsPlaceholderDocTypeName(docTypeName_))) return rulesName;
  return docTypeName_;
}

bool PVDocument::IsPlaceholderDocTypeName(const PVWChar* name) { return name && EqualsNoCase(name, u"xxxx"); }

PVInt16 PVDocument::GetRootElementId() const {
  PVDocType* docType = GetDocType();
  const PVWChar* name = GetDocTypeName();
  if (!docType || !name) return kPVNoElement;
  return docType->ElementIdByName(name);
}

// --- Modes and flags ------------------------------------------------------------------

void PVDocument::SetWellFormedPermission(bool flag) { gWellFormedPermission = flag; }
void PVDocument::SetWellFormedOverride(bool flag) { gWellFormedOverride = flag; }
void PVDocument::SetExportEol(PVInt32 mode) { gExportEol = mode; }

bool PVDocument::IsWellFormedMode() const {
  if (!gWellFormedPermission) return false;
  if (gWellFormedOverride) return true;
  if (rules_ && rules_->IsWellFormedOnly()) wellFormed_ = true;
  return wellFormed_;
}

void PVDocument::SetWellFormedMode(bool flag) { wellFormed_ = gWellFormedPermission && flag; }

PVInt32 PVDocument::GetPrologMode() const { return gExportEol != 0 ? gExportEol : prologMode_; }

bool PVDocument::SetValidated(bool flag) {
  const bool previous = validated_;
  validated_ = flag;
  return previous;
}

void PVDocument::SetTableText(bool flag) { root_->SetTableTextFlag(flag); }
bool PVDocument::GetTableText() const { return root_->GetTableTextFlag(); }

void PVDocument::SetDocumentEncoding(bool byteOrderMark, PVInt32 code) {
  byteOrderMark_ = byteOrderMark;
  outputEncoding_ = code;
}

// --- Questions about elements -------------------------------------------------------------

PVWChar* PVDocument::GetElementName(const PVNode* node) const {
  PVDocType* docType = GetDocType();
  if (!docType || !node) return nullptr;
  PVQName name;
  docType->ElementQNameAt(name, node->GetElementId(), node);
  // Under a schema the prefix is the one the document binds to the
  // namespace where the element stands (declared there when none is), not
  // the schema's own: a written name always resolves to its namespace.
  if (docType->GetKind() == PVDocType::kSchema && node->IsElement() && !name.GetNamespace().empty())
    return const_cast<PVNode*>(node)->QualifyName(name.GetNamespace().c_str(), name.GetLocalName().c_str(), false,
                                                  docType);
  return pvCheckAlloc(pvWcsDup(docType->QNameText(name).c_str()));
}

bool PVDocument::HasNonFixedAttrs(const PVNode* node) const {
  PVDocType* docType = GetDocType();
  if (!docType || !node) return false;
  const PVInt16 id = node->GetElementId();
  const PVInt16 first = docType->FirstAttributeIdChecked(id);
  for (PVInt32 i = 0; first >= 0 && i < docType->GetAttributeCount(id); ++i) {
    if (docType->GetDefaultKind(PVInt16(first + i)) != kPVDefaultFixed) return true;
  }
  return false;
}

bool PVDocument::IsEmptyElement(const PVNode* node) const {
  if (!node) return false;
  if (node->HasFlags(kNodeContentRefGiven)) return true;
  PVDocType* docType = GetDocType();
  return docType && docType->IsValidElementId(node->GetElementId()) &&
         docType->GetContentKind(node->GetElementId()) == kPVContentEmpty;
}

bool PVDocument::IsPreserveSpace(PVInt16 elementId) const {
  PVDocType* docType = GetDocType();
  return docType && docType->IsPreserveSpace(elementId);
}

// --- Entity use counting ---------------------------------------------------------------

void PVDocument::UseEntity(PVUInt16 id) {
  if (entities_.IsDefaultEntity(id)) return;
  // A live entity, the common case, is counted without asking whether it is hidden.
  if (!entities_.IsValidId(id)) {
    if (!entities_.IsHiddenId(id)) return;
    entities_.UnhideEntity(id);
  }
  entities_.AddUse(id);
}

void PVDocument::ReleaseEntity(PVUInt16 id) {
  if (entities_.IsDefaultEntity(id) || !(entities_.IsValidId(id) || entities_.IsHiddenId(id))) return;
  entities_.ReleaseUse(id);
  if (entities_.IsMarked(id) && entities_.GetUseCount(id) == 0 && entities_.IsValidId(id))
    entities_.HideEntity(id);
}

void PVDocument::UseParamEntity(PVUInt16 id) {
  if (paramEntities_.IsValidId(id) || paramEntities_.IsHiddenId(id)) paramEntities_.AddUse(id);
}

void PVDocument::ReleaseParamEntity(PVUInt16 id) {
  if (!(paramEntities_.IsValidId(id) || paramEntities_.IsHiddenId(id))) return;
  if (paramEntities_.GetUseCount(id) > 0) paramEntities_.ReleaseUse(id);
  if (paramEntities_.IsMarked(id) && paramEntities_.GetUseCount(id) == 0) paramEntities_.RemoveEntity(id);
}

void PVDocument::CountUses(PVNode* node, bool use) {
  const PVInt32 kind = node->GetKind();
  if (kind == kKindEntityRef) {
    const PVUInt16 id = static_cast<PVEntityRefNode*>(node)->GetEntityId();
    use ? UseEntity(id) : ReleaseEntity(id);
  } else if (kind == kKindMarkedSection) {
    auto* section = static_cast<PVMarkedSectionNode*>(node);
    for (PVUInt16 i = 0; i < section->GetEntityCount(); ++i)
      use ? UseParamEntity(section->GetEntityId(i)) : ReleaseParamEntity(section->GetEntityId(i));
  }
}

void PVDocument::CountUsesIn(PVNode* node, bool use) {
  for (PVNode* child = node->GetFirstChild(); child; child = child->GetNext()) {
    CountUses(child, use);
    CountUsesIn(child, use);
  }
}

void PVDocument::NoteEntityUses(PVNode* node) {
  if (node) CountUses(node, true);
}
void PVDocument::UseEntitiesIn(PVNode* node) {
  if (node) CountUsesIn(node, true);
}
void PVDocument::ReleaseEntitiesIn(PVNode* node) {
  if (node) CountUsesIn(node, false);
}

// --- Edit primitives ------------------------------------------------------------------------

void PVDocument::InsertTextAt(PVSpan& at, const PVWChar* text) { at.InsertText(text); }

void PVDocument::InsertTextAt(PVSpan& at, std::u16string_view text) {
  at.InsertUnits(text.data(), PVUInt32(text.size()));
}

void PVDocument::InsertNodeAt(PVSpan& at, PVNode* node) {
  at.InsertNode(node);
  NoteEntityUses(node);
}

void PVDocument::InsertAfterWithEntityUses(PVNode* node, PVNode* target, PVUInt32 delta) {
  target->InsertAfter(node, delta);
  NoteEntityUses(node);
}

// --- Namespaces -------------------------------------------------------------------------------

PVElement* PVDocument::GetNamespaceHolder() {
  if (!namespaceHolder_) namespaceHolder_ = std::make_unique<PVElement>(kPVNoElement);
  return namespaceHolder_.get();
}

void PVDocument::SetSchemaPath(const PVWChar* path) {
  schemaPath_ = path ? path : u"";
  if (schemaPath_.empty() || schemaPath_.find(u"://") != std::u16string::npos) return;
  schemaPath_ = u"file://" + schemaPath_;
}

// --- Messages -----------------------------------------------------------------------------------

void PVDocument::SetLimitReporter(LimitReporter reporter) { gLimitReporter = reporter; }

void PVDocument::ClearValidationErrors() { messages_.reset(); }

bool PVDocument::KeepsMessage(PVInt32 level) const {
  return level == 2 || level == 3 || !messages_ || messages_->OtherCount() <= kMessageLimit;
}

bool PVDocument::ReportMessage(PVInt32 type, PVInt32 level, PVInt32 code, const PVWChar* text,
                               const PVSpan* place, const PVWChar* part1, const PVWChar* part2,
                               const PVWChar* part3) {
  const std::u16string message = JoinParts(part1, part2, part3);
  if (!messages_) messages_ = std::make_unique<PVValidationErrors>();
  if (level != 2 && level != 3) {
    if (!KeepsMessage(level)) return true;
    messages_->Add(type, level, code, text, place, message.c_str());
    if (messages_->OtherCount() == kMessageLimit) ReportLimit(186, 112, false);
    return true;
  }
  messages_->Add(type, level, code, text, place, message.c_str());
  if (messages_->ErrorCount() < kMessageLimit) return true;
  ReportLimit(111, 0, true);
  return false;
}
