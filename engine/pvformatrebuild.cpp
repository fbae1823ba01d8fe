// The format records the editor gives nodes: made for the node's state,
// replaced with the displays told, and dropped.
#include "engine/pvdoceditor.h"

#include "base/pvfailure.h"
#include "engine/pvformatrecords.h"
#include "engine/pvimageloader.h"
#include "engine/pvimagesource.h"
#include "model/pvdocroot.h"
#include "model/pvdocument.h"
#include "model/pvdoctype.h"
#include "model/pventityrefnode.h"
#include "model/pventitytable.h"
#include "model/pvnode.h"
#include "model/pvnodeproperty.h"
#include "model/pvspan.h"
#include "model/pvreplacement.h"

#include <filesystem>
#include <typeinfo>
#include <system_error>

namespace {

constexpr PVUInt8 kContentEmpty = 5;

PVFormatInfo* recordOf(const PVNode* node, const PVWChar* name) {
  return static_cast<PVFormatInfo*>(node->GetPropertyData(name));
}

// Sets the property; the record it held goes unless it is the new one.
void putRecord(PVNode* node, const PVWChar* name, std::unique_ptr<PVFormatInfo> record) {
  PVFormatInfo* added = record.release();
  auto* old = static_cast<PVFormatInfo*>(node->SetPropertyData(name, added));
  if (old != added) delete old;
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

std::unique_ptr<PVFormatInfo> PVDocEditor::CreateFormatInfo(PVNode* node, PVFormatInfo* old) {
  PVDocument* document = GetDocument();
  if (!document) return nullptr;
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
  if (!isRegularFile(path)) return record;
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
  // The forms and controls that give before and after records are not
  // part of this program: those records go.
  putRecord(node, kBeforeFormatInfoName, nullptr);
  putRecord(node, kAfterFormatInfoName, nullptr);
  PVFormatInfo* old = recordOf(node, kFormatInfoName);
  std::unique_ptr<PVFormatInfo> made = MakeFormatInfo(node, old, mode);
  // An unchanged label or control keeps its record, which the layouts may
  // still show.
  if (old && made && old != made.get() && sameTextRecord(*old, *made)) return;
  putRecord(node, kFormatInfoName, std::move(made));
}

bool PVDocEditor::ReplaceFormatInfo(PVNode* node, std::unique_ptr<PVFormatInfo> record) {
  if (!node || recordOf(node, kFormatInfoName) == record.get()) {
    record.release();
    return false;
  }
  BeginViewUpdate();
  NoticeNodeChangeStart(node);
  putRecord(node, kFormatInfoName, std::move(record));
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

void PVDocEditor::RebuildAllFormatInfo() {
  if (!GetDocument()) return;
  PVNode* root = GetDocument()->GetRoot();
  for (PVNode* n = root->GetFirstChild(); n; n = n->NextInSubtree(root)) RebuildNodeFormat(n);
}

void PVDocEditor::ClearAllFormatInfo() {
  if (!GetDocument()) return;
  PVNode* root = GetDocument()->GetRoot();
  for (PVNode* n = root; n; n = n->NextInSubtree(root))
    for (const PVWChar* name : {kBeforeFormatInfoName, kAfterFormatInfoName, kFormatInfoName})
      if (recordOf(n, name)) putRecord(n, name, nullptr);
}
