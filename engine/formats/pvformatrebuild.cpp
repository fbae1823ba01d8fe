// The format records the editor gives nodes: made for the node's state,
// replaced with the displays told, and dropped.
#include "engine/editor/pvdoceditor.h"

#include "base/core/pvfailure.h"
#include "engine/formats/pvdocformrecords.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/formats/pvformatrecords.h"
#include "engine/formats/pvimageloader.h"
#include "engine/formats/pvimagesource.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pventityrefnode.h"
#include "model/document/pventitytable.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvnodeproperty.h"
#include "model/revisions/pvrevisionmark.h"
#include "model/document/pvspan.h"
#include "model/nodes/pvreplacement.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>
#include <system_error>
#include <utility>

namespace {

constexpr PVUInt8 kContentEmpty = 5;

PVFormatInfo* recordOf(const PVNode* node, const PVWChar* name) {
  return static_cast<PVFormatInfo*>(node->GetPropertyData(name));
}

bool isRegularFile(const std::u16string& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ignored);
}

// The empty-element picture, loaded once for the program; a changed
// setting loads it again.
std::shared_ptr<const PVImage> emptyElementPicture(const std::u16string& path) {
  static std::u16string loadedPath;
  static std::shared_ptr<const PVImage> picture;
  if (!picture || loadedPath != path) {
    picture = pvLoadImageWithFallback(&path);
    loadedPath = path;
  }
  return picture;
}

constexpr PVInt32 kFormRecordKind = 8;

// The forms runtime's record for the node's part; an old form record is
// offered only while it serves that part.
PVFormatInfo* formRecord(PVDocEditor& target, PVNode* node, PVDocFormRecords::Part part, PVFormatInfo* old) {
  PVDocFormRecords* forms = pvDocFormRecords();
  if (!forms) return nullptr;
  if (old && old->GetRecordKind() == kFormRecordKind && !forms->CanReuse(*old, part)) old = nullptr;
  return forms->MakeRecord(target, node, part, old);
}

// Entity references shown by name: external text, empty, or not expanded.
bool showsEntityByName(const PVDocument& document, const PVNode* node, bool expand) {
  const auto* reference = static_cast<const PVEntityRefNode*>(node);
  return document.GetEntityTable().IsExternalTextEntity(reference->GetEntityId()) || node->GetLength() == 0 ||
         !expand;
}

// The name of the control or form a replacement would show.
std::u16string replacementName(const PVReplacement& replacement) {
  if (const auto* control = dynamic_cast<const PVOcxReplacement*>(&replacement))
    return !control->GetData().progId.empty() ? control->GetData().progId : control->GetData().classId;
  if (const auto* form = dynamic_cast<const PVQftReplacement*>(&replacement)) return form->GetData().formFile;
  return {};
}

// Two label, rendered-content or control records that show the same.
bool sameTextRecord(const PVFormatInfo& a, const PVFormatInfo& b) {
  if (a.GetRecordKind() != b.GetRecordKind() || typeid(a) != typeid(b)) return false;
  if (const auto* text = dynamic_cast<const PVTextRecord*>(&a))
    return text->GetText() == static_cast<const PVTextRecord&>(b).GetText();
  if (const auto* control = dynamic_cast<const PVControlRecord*>(&a))
    return control->GetText() == static_cast<const PVControlRecord&>(b).GetText();
  return false;
}

}  // namespace

// A layout made before the change may still point at the old record (the
// displays hear of a change only when its bracket closes, and not at all
// while they are held): it is retired until they have laid out again.
void PVDocEditor::PutRecord(PVNode* node, const PVWChar* name, std::unique_ptr<PVFormatInfo> record) {
  PVFormatInfo* added = record.release();
  auto* old = static_cast<PVFormatInfo*>(node->SetPropertyData(name, added));
  if (old != added) retiredRecords_.Retire(old, mainDisplay_ != nullptr, secondDisplay_ != nullptr);
}

void PVDocEditor::DisplayRelaidOut(const PVEditorDisplay& display) {
  if (&display == mainDisplay_.get()) retiredRecords_.Released(PVRetiredRecords::kMainDisplay);
  if (&display == secondDisplay_.get()) retiredRecords_.Released(PVRetiredRecords::kSecondDisplay);
}

std::unique_ptr<PVFormatInfo> PVDocEditor::CreateFormatInfo(PVNode* node, PVFormatInfo* old) {
  PVDocument* document = GetDocument();
  if (!document) return nullptr;
  if (PVFormatInfo* form = formRecord(*this, node, PVDocFormRecords::kContent, old)) {
    if (form == old) node->SetPropertyData(kFormatInfoName, nullptr);  // kept: the caller sets it again
    return std::unique_ptr<PVFormatInfo>(form);
  }
  // An element the customization shows by a control or a form keeps the
  // control's place; this program has no container to run it in.
  if (PVDocType* docType = GetDocType(); docType && node->IsElement())
    if (const PVReplacement* replacement = docType->FindReplacement(node, nullptr, -1, 0))
      return std::make_unique<PVControlRecord>(replacementName(*replacement));
  if (IsImageElement(node)) {
    if (old && old->GetRecordKind() != 5) {
      node->SetPropertyData(kFormatInfoName, nullptr);  // kept: the caller sets it again
      return std::unique_ptr<PVFormatInfo>(old);
    }
    return CreateImageRecord(node);
  }
  if (node->GetKind() == kKindEntityRef && showsEntityByName(*document, node, viewOptions_.expandEntities)) {
    const auto* reference = static_cast<const PVEntityRefNode*>(node);
    const PVWChar* name = document->GetEntityTable().NameOf(reference->GetEntityId());
    return std::make_unique<PVTextRecord>(PVFormatRecord::kEntityLabel, name ? name : u"");
  }
  return nullptr;
}

std::unique_ptr<PVFormatInfo> PVDocEditor::AddEmptyElementImage(const PVNode* node,
                                                               std::unique_ptr<PVFormatInfo> record) {
  if (record && record->GetRecordKind() != 0) return record;
  PVDocType* docType = GetDocType();
  if (!docType || !node->IsElement() || !node->IsShown() || node->GetElementId() < 0) return record;
  if (docType->GetContentKind(node->GetElementId()) != kContentEmpty) return record;
  const std::u16string& path = pvImageSettings().emptyElementImage;
  if (!(formatPass_ ? formatPass_->emptyElementImageFile : isRegularFile(path))) return record;
  return std::make_unique<PVImageRecord>(PVFormatRecord::kPlaceholderImage, emptyElementPicture(path));
}

std::unique_ptr<PVFormatInfo> PVDocEditor::MakeFormatInfo(PVNode* node, PVFormatInfo* old, RecordMode mode) {
  std::unique_ptr<PVFormatInfo> record;
  if (node->HasFlags(kNodeCollapsedTags))
    record = std::make_unique<PVTextRecord>(PVTextRecord::kTagLabel, GetTagLabel(node, true));
  else if (const PVWChar* rendered = pvGetRenderedContent(node))
    record = std::make_unique<PVTextRecord>(PVFormatRecord::kRenderedContent, rendered);
  else if (mode != RecordMode::kNoInline)
    record = CreateFormatInfo(node, mode == RecordMode::kRebuild ? nullptr : old);
  return AddEmptyElementImage(node, std::move(record));
}

void PVDocEditor::RebuildNodeFormat(PVNode* node, RecordMode mode) {
  if (!node) return;
  // Elements the customization hides in the normal view fold there.
  if (!viewOptions_.tagsWanted && node->IsShown() && IsHiddenByCustomization(node)) node->Hide(false);
  // Forms and controls before and after the node: none for a node shown as
  // a tag label or when inline records are not wanted.
  const bool noParts = node->HasFlags(kNodeCollapsedTags) || mode == RecordMode::kNoInline;
  for (const auto& [name, part] : {std::pair{kBeforeFormatInfoName, PVDocFormRecords::kBefore},
                                   std::pair{kAfterFormatInfoName, PVDocFormRecords::kAfter}}) {
    PVFormatInfo* old = recordOf(node, name);
    PutRecord(node, name, std::unique_ptr<PVFormatInfo>(noParts ? nullptr : formRecord(*this, node, part, old)));
  }
  PVFormatInfo* old = recordOf(node, kFormatInfoName);
  std::unique_ptr<PVFormatInfo> made = MakeFormatInfo(node, old, mode);
  // An unchanged label or control keeps its record, which the layouts may
  // still show.
  if (old && made && old != made.get() && sameTextRecord(*old, *made)) return;
  PutRecord(node, kFormatInfoName, std::move(made));
}

bool PVDocEditor::ReplaceFormatInfo(PVNode* node, std::unique_ptr<PVFormatInfo> record) {
  if (!node || recordOf(node, kFormatInfoName) == record.get()) {
    record.release();
    return false;
  }
  BeginViewUpdate();
  NoticeNodeChangeStart(node);
  PutRecord(node, kFormatInfoName, std::move(record));
  replacingRecord_ = true;
  NoticeNodeChanged(node);
  replacingRecord_ = false;
  EndViewUpdate(false);
  return true;
}

void PVDocEditor::RebuildSubtreeFormat(PVNode* node) {
  if (!node) return;
  RebuildNodeFormat(node);
  for (PVNode* n = node->GetFirstChild(); n; n = n->NextInSubtree(node)) RebuildNodeFormat(n);
}

void PVDocEditor::RebuildFormatInfo(const PVSpan& span) {
  PVNode* container = span.GetContainer();
  if (!container || replacingRecord_ || !GetDocument()) return;
  for (PVNode* child = container->FirstChildAtOrAfter(span.GetStart()); child && child->GetAnchor() < span.GetEnd();
       child = child->GetNext()) {
    RebuildNodeFormat(child, RecordMode::kRebuild);
    for (PVNode* n = child->GetFirstChild(); n; n = n->NextInSubtree(child)) RebuildNodeFormat(n);
  }
}

// The deleted content a deletion mark keeps is shown too: its records are
// made like the document's.
void PVDocEditor::RebuildDeletionMarkFormats() {
  for (PVRevisionMark* mark : CollectMarks())
    if (pvIsDeletionMark(mark))
      if (PVDocument* held = static_cast<PVDeletionMark*>(mark)->GetHeld()) RebuildSubtreeFormat(held->GetRoot());
}

// Most nodes of a document just read get no record: a node holding no
// property (so no record, rendered content or mark), shown by its tags and
// no reference, under a document type that declares no replacement, is
// left alone when its element type is not hidden, no image and, with the
// placeholder picture there, not empty. The types are asked once each.
bool PVDocEditor::PassLeavesAlone(const PVNode& node) {
  FormatPass& pass = *formatPass_;
  if (pass.replacementsDeclared || node.HasProperties() || node.HasFlags(kNodeCollapsedTags)) return false;
  const PVInt16 id = node.GetElementId();
  if (!node.IsElement()) return id == kPVNoElement;
  if (id < 0 || std::size_t(id) >= pass.elementTypes.size()) return false;
  PVUInt8& type = pass.elementTypes[std::size_t(id)];
  if (type == 0) {
    const bool hidden = !viewOptions_.tagsWanted && IsHiddenByCustomization(&node);
    const bool empty = pass.emptyElementImageFile && GetDocType()->GetContentKind(id) == kContentEmpty;
    type = hidden || empty || IsImageElement(&node) ? FormatPass::kRecordType : FormatPass::kPlainType;
  }
  return type == FormatPass::kPlainType;
}

void PVDocEditor::RebuildAllFormatInfo() {
  if (!GetDocument()) return;
  // Neither the document type nor the picture settings change during the pass.
  formatPass_.emplace();
  formatPass_->htmlImg = FindHtmlElementId(u"img");
  formatPass_->emptyElementImageFile = isRegularFile(pvImageSettings().emptyElementImage);
  if (const PVDocType* docType = GetDocType()) {
    formatPass_->replacementsDeclared = docType->DeclaresReplacements();
    formatPass_->elementTypes.resize(std::size_t(std::max<PVInt32>(docType->GetElementCount(), 0)));
  }
  struct PassEnd {
    std::optional<FormatPass>& pass;
    ~PassEnd() { pass.reset(); }
  } passEnd{formatPass_};
  PVNode* root = GetDocument()->GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root))
    if (!PassLeavesAlone(*n)) RebuildNodeFormat(n);
  RebuildDeletionMarkFormats();
}

void PVDocEditor::RebuildNodeFormatInView(PVNode* node, RecordMode mode) {
  if (!node) return;
  BeginViewUpdate();
  try {
    NoticeNodeChangeStart(node);
    RebuildNodeFormat(node, mode);
    NoticeNodeChanged(node);
  } catch (...) {
    EndViewUpdate(false);
    throw;
  }
  EndViewUpdate(false);
}

void PVDocEditor::DropNodeImage(PVNode* node) { RebuildNodeFormatInView(node, RecordMode::kNoInline); }

// The records of the span are made again (when asked, or while the views
// are kept in step) and the span, widened to the revision marks over it, is
// laid out and updated again in the displays that are not held.
void PVDocEditor::ReformatSpan(const PVSpan& span, bool rebuild) {
  if (!span.GetContainer()) return;
  const bool records = (rebuild || viewOptions_.keepViewsInSync) && mainDisplay_;
  if (records) RebuildFormatInfo(span);
  const PVSpan widened = Widened(span, nullptr, false);
  if (mainDisplay_ && changeNesting_ == 0) {
    if (records) mainDisplay_->RelayoutSpan(widened, span);
    if (secondDisplay_) secondDisplay_->RelayoutSpan(widened, span);
  }
  if (GetDocument() && mainDisplay_ && changeNesting_ == 0 && displayLock_ == 0) {
    if (records) {
      mainDisplay_->ApplySpanUpdate(widened);
      DisplayRelaidOut(*mainDisplay_);
    }
    if (secondDisplay_) {
      secondDisplay_->ApplySpanUpdate(widened);
      DisplayRelaidOut(*secondDisplay_);
    }
  }
  // One frozen-drawing flag serves both displays here.
  if (records || secondDisplay_) ClearDrawFrozen();
}

void PVDocEditor::InvalidateSpanRecords(const PVSpan& span, bool rebuild) {
  if (!span.GetContainer() || !mainDisplay_ || changeNesting_ != 0) return;
  const bool records = rebuild || viewOptions_.keepViewsInSync;
  const PVSpan widened = Widened(span, nullptr, true);
  if (records) mainDisplay_->InvalidateSpan(widened, span);
  if (secondDisplay_) secondDisplay_->InvalidateSpan(widened, span);
}

void PVDocEditor::ClearAllFormatInfo() {
  if (!GetDocument()) return;
  PVNode* root = GetDocument()->GetRoot();
  for (PVNode* n = root; n; n = n->NextInSubtree(root))
    for (const PVWChar* name : {kBeforeFormatInfoName, kAfterFormatInfoName, kFormatInfoName})
      if (recordOf(n, name)) PutRecord(n, name, nullptr);
}
