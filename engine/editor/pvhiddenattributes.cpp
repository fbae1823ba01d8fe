// Attributes that macros took out of the attribute inspector, for every
// element type or for one.
#include "engine/editor/pvdoceditor.h"

#include "model/doctype/pvdoctype.h"
#include "platform/text/pvcase.h"

namespace {

// Stands for all element types, in a stored entry and in a query alike.
constexpr PVInt16 kEveryElement = -1;

}  // namespace

std::optional<PVInt16> PVDocEditor::HiddenAttributeElementType(const PVWChar* elementName) const {
  if (!elementName || !*elementName) return kEveryElement;
  const PVDocType* doctype = GetDocType();
  const PVInt16 id = doctype ? doctype->ElementIdByName(elementName) : kPVNoElement;
  // An unknown name gives no value rather than kEveryElement, so a misspelt element name can't
  // hide or show an attribute everywhere.
  if (id == kPVNoElement) return std::nullopt;
  return id;
}

bool PVDocEditor::HiddenAttributeMatches(const PVHiddenAttribute& entry, std::u16string_view name,
                                         PVInt16 elementId) const {
  const PVDocType* doctype = GetDocType();
  if (!doctype) return false;
  // Two ids clash only when both name a single type: an entry for type 7 fails a query for type 9,
  // but matches one for type 7 or for every element.
  if (entry.elementId != kEveryElement && elementId != kEveryElement && entry.elementId != elementId) return false;
  return doctype->IsCaseSensitive() ? entry.name == name : pvEqualNoCase(entry.name, name);
}

const PVHiddenAttribute* PVDocEditor::HideInAttributeInspector(const PVWChar* attributeName,
                                                               const PVWChar* elementName) {
  const std::optional<PVInt16> elementId = HiddenAttributeElementType(elementName);
  if (!attributeName || !elementId) return nullptr;
  // Repeated calls add repeated entries. The returned pointer refers to the stored entry, so it
  // must not be used once ShowInAttributeInspector has removed that entry.
  hiddenAttributes_.push_front({attributeName, *elementId});
  return &hiddenAttributes_.front();
}

bool PVDocEditor::IsHiddenInAttributeInspector(PVInt16 elementId, PVInt16 attributeId) const {
  const PVDocType* doctype = GetDocType();
  const PVWChar* name = doctype ? doctype->AttributeName(attributeId) : nullptr;
  if (!name) return false;
  for (const PVHiddenAttribute& entry : hiddenAttributes_)
    if (HiddenAttributeMatches(entry, name, elementId)) return true;
  return false;
}

// Removes all matching entries at once, duplicates included. Without an element name, the
// attribute's entries for single types go too.
void PVDocEditor::ShowInAttributeInspector(const PVWChar* attributeName, const PVWChar* elementName) {
  const std::optional<PVInt16> elementId = HiddenAttributeElementType(elementName);
  if (!attributeName || !elementId) return;
  const std::u16string_view name(attributeName);
  hiddenAttributes_.remove_if(
      [&](const PVHiddenAttribute& entry) { return HiddenAttributeMatches(entry, name, *elementId); });
}
