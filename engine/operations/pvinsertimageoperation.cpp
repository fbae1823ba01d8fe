#include "engine/operations/pvinsertimageoperation.h"

#include "base/commands/pvcommand.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvurlresolve.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/formats/pvimageloader.h"
#include "engine/operations/pvnewnodes.h"
#include "model/nodes/pvattrelement.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvnode.h"

#include <memory>
#include <string>

namespace {

// The attributes an image element keeps its picture in.
struct ImageAttributes {
  PVInt16 source = kPVNoAttribute;
  PVInt16 width = kPVNoAttribute;
  PVInt16 height = kPVNoAttribute;
};

// The customization's description of the element, else the HTML-like "img"
// with "SRC", "WIDTH" and "HEIGHT".
ImageAttributes attributesOf(const PVDocType& doctype, PVInt16 id) {
  for (const PVImageEntry& entry : doctype.GetCustomization().images)
    if (entry.elementId == id)
      return {entry.sourceAttr, entry.widthAttr, entry.heightAttr};
  return {doctype.AttributeIdByName(u"SRC", id, false), doctype.AttributeIdByName(u"WIDTH", id, false),
          doctype.AttributeIdByName(u"HEIGHT", id, false)};
}

std::u16string resolvedSource(const PVDocEditor& editor, const PVWChar* reference) {
  const std::u16string base = editor.GetDocumentPath();
  std::unique_ptr<PVWChar, PVFreeDeleter> resolved(pvResolvePath(base.empty() ? nullptr : base.c_str(), reference));
  return resolved ? std::u16string(resolved.get()) : std::u16string(reference);
}

std::u16string decimal(PVUInt16 value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

PVInsertImageOperation::PVInsertImageOperation(PVDocEditor* editor)
    : PVInsertOperation(kCommandId, editor), editor_(editor) {}

PVInsertImageOperation::~PVInsertImageOperation() = default;

void PVInsertImageOperation::TakeArguments(PVCommand& command) {
  const PVWChar* reference = command.GetString();
  PVCaretPos* selection = editor_->GetSelection();
  PVDocument* document = GetDocument();
  if (!reference || !*reference || !selection || !document || !document->GetDocType())
    pvThrowFailure(&gDefaultFailure);
  const PVUInt32 at = selection->ActiveOffset();
  GetPlace().Set(at, at, selection->GetContainer());
  elementId_ = editor_->FindInsertableImageElement(GetPlace());
  if (elementId_ < 0) pvThrowFailure(&gDefaultFailure);

  PVDocType* doctype = document->GetDocType();
  const ImageAttributes attributes = attributesOf(*doctype, elementId_);
  if (attributes.source == kPVNoAttribute) pvThrowFailure(&gDefaultFailure);
  source_ = resolvedSource(*editor_, reference);
  PVElement* element = pvNewElementOfType(doctype, elementId_);
  node_.reset(element);
  if (!element->IsAttrElement()) pvThrowFailure(&gDefaultFailure);
  auto* image = static_cast<PVAttrElement*>(element);
  image->SetAttrValue(attributes.source, doctype, source_.c_str());
  PVUInt16 width = 0, height = 0;
  const std::optional<std::u16string> local = editor_->ResolveToLocalFile(source_);
  if (!local || !pvGetImageFileSize(*local, &width, &height)) return;
  if (attributes.width != kPVNoAttribute) image->SetAttrValue(attributes.width, doctype, decimal(width).c_str());
  if (attributes.height != kPVNoAttribute) image->SetAttrValue(attributes.height, doctype, decimal(height).c_str());
}

void PVInsertImageOperation::BuildFragment() {
  PVInsertOperation::BuildFragment();
  PVSpan(GetFragment()->GetRoot(), 0, 0).InsertNode(node_.release());
}

PVInt32 PVInsertImageOperation::Perform() { return editor_->MayInsertElement(GetPlace(), elementId_, true); }

void PVInsertImageOperation::SelectInserted() {
  PVSpan& place = GetPlace();
  PVNode* image = place.FirstChildInRange();
  if (!image) return;
  const PVUInt32 anchor = image->GetAnchor();
  editor_->SetSelection(PVCaretPos(PVSpan(image->GetParent(), anchor, anchor + 1), editor_, false));
}

void PVInsertImageOperation::Do() {
  editor_->BeginViewUpdate();
  PVInsertOperation::Do();
  SelectInserted();
  editor_->EndViewUpdate(true);
}

// Replayed with the source alone, the image is found and sized again.
PVWChar* PVInsertImageOperation::GetScriptText() { return pvQuotedStatement(GetCommandId(), source_.c_str()); }
