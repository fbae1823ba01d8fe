/*
 * Builds the box for an element's ::before or ::after side, from the content items of the pseudo
 * style and the side's layout object, or from one given text. Items are appended in style order,
 * and a box that ends up with no children is discarded. Counter values are read from the store as
 * it stands at the call, so what precedes the box in the document must have been counted by then.
 */
#include "layout/boxes/pvgeneratedcontent.h"

#include "layout/boxes/pvcounterstore.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "layout/boxes/pvlayoutobject.h"
#include "model/nodes/pvattrelement.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnodeproperty.h"
#include "style/pvpseudostyle.h"
#include "style/pvstyle.h"

namespace {

const PVWChar* objectProperty(bool before) { return before ? kBeforeFormatInfoName : kAfterFormatInfoName; }

void appendObject(PVBoxListHead& list, PVNode* element, bool before) {
  PVLayoutObject* object = pvLayoutObjectOf(element, objectProperty(before));
  if (object && object->ReplacesContent())
    list.Append(std::make_unique<PVObjectRecordBox>(kBoxObjectItem, object));
}

std::u16string attributeValue(const PVNode* element, const std::u16string& name) {
  if (!element->IsAttrElement()) return {};
  PVDocRoot* root = element->GetDocRoot();
  PVDocument* document = root ? root->GetDocument() : nullptr;
  const PVWChar* value = nullptr;
  if (!static_cast<const PVAttrElement*>(element)->GetAttrValueByString(
          name.c_str(), document ? document->GetDocType() : nullptr, &value) ||
      !value)
    return {};
  return value;
}

void appendItem(PVBoxListHead& list, const PVStyleContentItem& item, const PVNode* element, PVCounterStore* store) {
  switch (item.GetPropertyId()) {
    // Empty strings and empty attribute values add no child, which lets the caller see that
    // nothing is shown.
    case PVStyleContentItem::kString:
      if (!item.GetText().empty()) list.Append(std::make_unique<PVFixedTextBox>(item.GetText()));
      return;
    case PVStyleContentItem::kAttr:
      if (std::u16string value = attributeValue(element, item.GetText()); !value.empty())
        list.Append(std::make_unique<PVFixedTextBox>(std::move(value)));
      return;
    case PVStyleContentItem::kCounter: {
      auto box = std::make_unique<PVCounterBox>(&item.GetText(), item.GetListStyle());
      PVInt32 value = 0;
      // Without a store the box keeps no value until pvRecountCounters sets one. With a store, an
      // unknown name is set to 0.
      if (store) {
        store->Value(item.GetText(), &value);
        box->SetValue(value);
      }
      list.Append(std::move(box));
      return;
    }
    case PVStyleContentItem::kCounters: {
      auto box = std::make_unique<PVCountersBox>(&item.GetText(), &item.GetSeparator(), item.GetListStyle());
      if (store) box->SetValues(store->Values(item.GetText()));
      list.Append(std::move(box));
      return;
    }
    default: return;
  }
}

}  // namespace

bool pvMayGenerateContent(const PVStyleEngine& engine, const PVNode* element, PVDocType* docType, int pseudo) {
  // True is only a maybe: pvMakeGeneratedContent can still return null, for instance when the
  // style has no content and no object is held.
  return element->GetPropertyData(objectProperty(pseudo == 1)) || pvHasPseudoStyle(engine, element, docType, pseudo);
}

std::unique_ptr<PVGeneratedBox> pvMakeGeneratedContent(std::shared_ptr<const PVStyle> pseudoStyle, PVNode* element,
                                                       bool before, PVCounterStore* store, bool withObjects) {
  if (!pseudoStyle) return nullptr;
  const auto* content = pvStyleValueAs<PVStyleContentValue>(pseudoStyle->GetContent());
  const bool hasObject = withObjects && element->GetPropertyData(objectProperty(before));
  if (!content && !hasObject) return nullptr;
  // `content` points into the style, so it relies on the style living on after this move;
  // pseudoStyle itself must not be read below.
  auto box = std::make_unique<PVGeneratedBox>(std::move(pseudoStyle), element, before);
  PVBoxListHead& list = *box->GetChildList();
  // The object stands next to the element's content on both sides: first in an ::after box, last
  // in a ::before box.
  if (!before && withObjects) appendObject(list, element, before);
  if (content)
    for (const PVStyleContentItem& item : content->GetItems()) appendItem(list, item, element, store);
  if (before && withObjects) appendObject(list, element, before);
  // Reached, for example, when the only item is a missing attribute. A counter item always adds a
  // box, even for an unknown name.
  if (list.IsEmpty()) return nullptr;
  return box;
}

std::unique_ptr<PVGeneratedBox> pvMakeTextContent(PVNode* element, std::u16string text, bool before) {
  // This box has no style, and it is returned even when the text is empty.
  auto box = std::make_unique<PVGeneratedBox>(nullptr, element, before);
  if (!text.empty()) box->GetChildList()->Append(std::make_unique<PVFixedTextBox>(std::move(text)));
  return box;
}
