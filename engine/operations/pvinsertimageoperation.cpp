/*
 * Builds an image element from whichever form the command's values take and hands it to the base
 * class, which finds the place and splits for it. BuildNode tries the sources in a fixed order:
 * argument list, values record, string, then the dialog or the file chooser. Except for the
 * dialog, which fills the element itself, the sources end in ImageFromValues or DescribedImage,
 * where the attributes are set. These paths leave values in recorded_, from which GetScriptText
 * writes the statement. Refusals happen while the element is being built, before the document is
 * split.
 */
#include "engine/operations/pvinsertimageoperation.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/commands/pvcommandnametable.h"
#include "base/commands/pvscriptcall.h"
#include "base/commands/pvscriptquote.h"
#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/urls/pvurlresolve.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/formats/pvimageloader.h"
#include "engine/operations/pvnewnodes.h"
#include "engine/tables/pveditortablequeries.h"
#include "model/customization/pvcustomizationentries.h"
#include "model/customization/pvcustomizationstores.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pventityrefnode.h"
#include "model/nodes/pvnode.h"
#include "platform/ui/pvuserinterface.h"

#include <memory>
#include <string>

namespace {

PVImageElementDialog& imageDialog() {
  // Created on first use, so a dialog can be installed even during static initialization. The one
  // instance is shared by all editors.
  static PVImageElementDialog dialog;
  return dialog;
}

[[noreturn]] void refuseImage() { pvThrowDefaultFailure(); }

// The attributes an image element keeps its picture in.
struct ImageAttributes {
  PVInt16 element = -1;
  PVInt16 source = kPVNoAttribute;
  PVInt16 width = kPVNoAttribute;
  PVInt16 height = kPVNoAttribute;
  PVInt16 alternative = kPVNoAttribute;
};

// The customization's description of the element, else the HTML-like "img"
// with "SRC", "WIDTH", "HEIGHT" and "ALT".
ImageAttributes attributesOf(const PVDocType& doctype, PVInt16 id) {
  // The first entry for the element wins. Such an entry gives no alternative text attribute, so
  // that value is not set on elements described here.
  for (const PVImageEntry& entry : doctype.GetCustomization().images)
    if (entry.elementId == id)
      return {id, entry.sourceAttr, entry.widthAttr, entry.heightAttr, kPVNoAttribute};
  return {id, doctype.AttributeIdByName(u"SRC", id, false), doctype.AttributeIdByName(u"WIDTH", id, false),
          doctype.AttributeIdByName(u"HEIGHT", id, false), doctype.AttributeIdByName(u"ALT", id, false)};
}

std::u16string resolvedSource(const PVDocEditor& editor, const std::u16string& reference) {
  const std::u16string base = editor.GetDocumentPath();
  // A document without a path passes a null base. When nothing can be resolved, the reference is
  // used as it was given.
  std::unique_ptr<PVWChar, PVFreeDeleter> resolved(pvResolvePath(base.empty() ? nullptr : base.c_str(), reference.c_str()));
  return resolved ? std::u16string(resolved.get()) : reference;
}

std::u16string decimal(PVUInt16 value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

void setIfGiven(PVAttrElement& element, PVDocType* doctype, PVInt16 attribute, const std::u16string& value) {
  // Both tests matter: an attribute the type does not declare is skipped, and an empty value
  // leaves the attribute untouched instead of setting it to an empty string.
  if (attribute != kPVNoAttribute && !value.empty()) element.SetAttrValue(attribute, doctype, value.c_str());
}

std::u16string valueOf(const PVElement& element, PVDocType* doctype, const char16_t* name) {
  const PVWChar* value = nullptr;
  if (!element.IsAttrElement()) return {};
  if (!static_cast<const PVAttrElement&>(element).GetAttrValueByString(name, doctype, &value) || !value) return {};
  return value;
}

// The image element that may stand at the place, else the first the
// document type describes (the place is split for it).
PVInt16 imageElementFor(PVDocEditor& editor, const PVDocType& doctype, const PVSpan& place) {
  // An element allowed at the place is preferred, since it needs no split. The fallbacks are not
  // tested against the place here; SplitsNeeded does that later. The result is -1 when the type
  // describes no image and declares no "img".
  if (const PVInt16 id = editor.FindInsertableImageElement(place); id >= 0) return id;
  const auto& images = doctype.GetCustomization().images;
  if (!images.empty()) return images.front().elementId;
  const PVInt16 img = pvPageElementId(editor, u"img");
  return doctype.IsValidElementId(img) ? img : PVInt16(-1);
}

PVImageValues valuesOfArgs(PVCommandArgs& args) {
  PVImageValues values;
  args.Rewind();
  // Values count by position, and reading stops at the first argument that is not a string. Two
  // strings fill source and alternative and leave the other four empty; to give a width without an
  // alignment, an empty string must hold the alignment's position.
  for (std::u16string* field : {&values.source, &values.alternative, &values.align, &values.width, &values.height,
                                &values.border}) {
    if (args.AtEnd() || !args.IsNextString()) break;
    const PVWChar* text = args.NextString();
    *field = text ? text : u"";
  }
  return values;
}

}  // namespace

void pvSetImageElementDialog(PVImageElementDialog dialog) { imageDialog() = std::move(dialog); }

PVInsertImageOperation::PVInsertImageOperation(PVDocEditor* editor) : PVInsertElementOp(kCommandId, editor) {}

// A cell holding only the non-breaking space: the image takes its place.
PVSpan PVInsertImageOperation::InsertionPosition(const PVCaretPos& selection) {
  PVNode* container = selection.GetContainer();
  PVNode* first = container->GetFirstChild();
  // The caret before the reference (0 to 0) and the selected reference (0 to 1) both qualify. The
  // anchor test makes sure no text precedes it. The returned range 0 to 1 covers the reference, so
  // the image replaces it; what follows in the cell is not examined.
  if (selection.GetStart() == 0 && selection.GetEnd() <= 1 && pvIsTableCell(Editor(), container) && first &&
      first->GetAnchor() == 0 && first->GetKind() == kKindEntityRef) {
    const PVWChar* name =
        GetDocument()->GetEntityTable().NameOf(static_cast<const PVEntityRefNode*>(first)->GetEntityId());
    if (name && std::u16string_view(name) == u"nbsp") return PVSpan(container, 0, 1);
  }
  return PVInsertElementOp::InsertionPosition(selection);
}

std::unique_ptr<PVNode> PVInsertImageOperation::BuildNode(PVCommand& command) {
  if (PVCommandArgs* args = command.GetArgs()) return ImageFromValues(valuesOfArgs(*args));
  if (const auto* values = static_cast<const PVImageValues*>(command.GetPointer())) {
    if (Editor().GetDocType()->IsValidElementId(pvPageElementId(Editor(), u"img"))) return ImageFromValues(*values);
    return DescribedImage(*values);
  }
  if (const PVWChar* reference = command.GetString()) {
    // An empty string must be refused here, because ImageFromReference takes an empty reference as
    // the request to open the file chooser.
    if (!*reference) refuseImage();
    return ImageFromReference(reference);
  }
  if (IsHtmlMode()) return ImageFromDialog();
  return ImageFromReference({});
}

std::unique_ptr<PVNode> PVInsertImageOperation::ImageFromValues(const PVImageValues& values) {
  PVDocType* doctype = Editor().GetDocType();
  std::unique_ptr<PVElement> image = NewElement(pvPageElementId(Editor(), u"img"));
  // The cast below is valid only for an element with attributes, so this test has to come first.
  if (!image || !image->IsAttrElement()) refuseImage();
  auto& element = static_cast<PVAttrElement&>(*image);
  const PVInt16 id = image->GetElementId();
  const std::pair<const char16_t*, const std::u16string*> fields[] = {
      {u"SRC", &values.source}, {u"ALT", &values.alternative}, {u"ALIGN", &values.align},
      {u"WIDTH", &values.width}, {u"HEIGHT", &values.height}, {u"BORDER", &values.border}};
  for (const auto& [name, value] : fields) setIfGiven(element, doctype, doctype->AttributeIdByName(name, id, false), *value);
  recorded_ = values;
  return image;
}

// The document type's own image element, through its description.
std::unique_ptr<PVNode> PVInsertImageOperation::DescribedImage(const PVImageValues& values) {
  PVDocType* doctype = Editor().GetDocType();
  // Depends on the place that the base class sets just before it calls BuildNode.
  const PVInt16 id = imageElementFor(Editor(), *doctype, GetPlace());
  if (id < 0) refuseImage();
  const ImageAttributes attributes = attributesOf(*doctype, id);
  std::unique_ptr<PVElement> image = NewElement(id);
  // Only the source attribute is required; an element without size or alternative text attributes
  // is still accepted, and setIfGiven skips those.
  if (!image || !image->IsAttrElement() || attributes.source == kPVNoAttribute) refuseImage();
  auto& element = static_cast<PVAttrElement&>(*image);
  setIfGiven(element, doctype, attributes.source, values.source);
  setIfGiven(element, doctype, attributes.width, values.width);
  setIfGiven(element, doctype, attributes.height, values.height);
  setIfGiven(element, doctype, attributes.alternative, values.alternative);
  recorded_ = PVImageValues{values.source, {}, {}, values.width, values.height, {}};
  return image;
}

std::unique_ptr<PVNode> PVInsertImageOperation::ImageFromReference(const std::u16string& reference) {
  PVImageValues values;
  if (!reference.empty()) {
    values.source = resolvedSource(Editor(), reference);
  } else {
    // A chosen file is used as returned, without resolving it against the document. Cancelling
    // refuses the whole command.
    const std::optional<std::u16string> chosen = pvUserInterface().ChooseFile(u"", u"");
    if (!chosen || chosen->empty()) refuseImage();
    values.source = *chosen;
  }
  PVUInt16 width = 0, height = 0;
  const std::optional<std::u16string> local = Editor().ResolveToLocalFile(values.source);
  // The size is a bonus: if the source is not a local file or its size cannot be read, the image
  // goes in without one. A picture of 640 by 480 gets the values "640" and "480".
  if (local && pvGetImageFileSize(*local, &width, &height)) {
    values.width = decimal(width);
    values.height = decimal(height);
  }
  return DescribedImage(values);
}

std::unique_ptr<PVNode> PVInsertImageOperation::ImageFromDialog() {
  std::unique_ptr<PVElement> image = NewElement(pvPageElementId(Editor(), u"img"));
  // The order of the tests matters: the element must exist before it is passed on, and calling an
  // empty std::function would throw.
  if (!image || !imageDialog() || !imageDialog()(Editor(), *image)) refuseImage();
  PVDocType* doctype = Editor().GetDocType();
  // The dialog writes straight into the element, so the values for the statement are read back
  // from its attributes. One that is missing or unset is recorded as empty.
  recorded_ = PVImageValues{valueOf(*image, doctype, u"SRC"),   valueOf(*image, doctype, u"ALT"),
                            valueOf(*image, doctype, u"ALIGN"), valueOf(*image, doctype, u"WIDTH"),
                            valueOf(*image, doctype, u"HEIGHT"), valueOf(*image, doctype, u"BORDER")};
  return image;
}

void PVInsertImageOperation::SelectInserted() {
  PVNode* image = GetNode();
  if (!image || !image->GetParent()) return;
  // An element takes one offset in its parent: an image at anchor 7 is selected as 7 to 8.
  const PVUInt32 anchor = image->GetAnchor();
  Editor().SetSelection(PVCaretPos(PVSpan(image->GetParent(), anchor, anchor + 1), &Editor(), false));
}

// Replayed with its six values, the image goes in as it went in now.
PVWChar* PVInsertImageOperation::GetScriptText() {
  const PVWChar* name = PVCommandNameTable::GetName(GetCommandId());
  if (!name) return nullptr;
  std::u16string text;
  // The order must match the one valuesOfArgs reads. All six are written, even when empty, to keep
  // later ones in position: source "a.png" and width "20" give "a.png", "", "", "20", "", "".
  for (const std::u16string* value : {&recorded_.source, &recorded_.alternative, &recorded_.align, &recorded_.width,
                                      &recorded_.height, &recorded_.border}) {
    std::unique_ptr<PVWChar, PVFreeDeleter> literal(pvScriptStringLiteral(value->c_str(), true));
    if (!text.empty()) text += u", ";
    // A literal that could not be made still leaves an empty pair of quotes, so the count stays at
    // six.
    text += literal ? literal.get() : u"\"\"";
  }
  return pvScriptCallWithString(name, text.c_str(), false);
}
