// The customization data of a document type: the stores the customization
// file fills and the lookups the editing commands and views ask.

#include "model/customization/pvcustomizationstores.h"
#include "model/doctype/pvdoctype.h"
#include "model/customization/pvelementproperties.h"
#include "model/nodes/pvnode.h"
#include "model/nodes/pvreplacement.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

std::u16string_view View(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

void ReleaseAll(std::vector<PVReplacement*>& list) {
  for (PVReplacement* replacement : list) replacement->ReleaseUse();
  list.clear();
}

PVQName ElementNameOf(const PVDocType& docType, PVInt16 id) {
  PVQName name;
  docType.ElementQName(name, id);
  return name;
}

PVInt16 ElementIdOf(const PVNode* node) { return node ? node->GetElementId() : kPVNoElement; }

// A part or followed-by element: under the selector's first parent first,
// then by its local name anywhere.
PVInt16 PartElementId(const PVDocType& docType, const PVSelector& selector, const PVQName& name) {
  const PVInt16 id = docType.ElementIdByQNameUnder(selector.ParentElementId(docType), name);
  if (id != kPVNoElement) return id;
  return docType.ElementIdByName(name.GetLocalName().c_str());
}

}  // namespace

PVCustomizationStores::~PVCustomizationStores() {
  ReleaseAll(customReplacements);
  ReleaseAll(automationReplacements);
}

void PVCustomizationStores::Reset() {
  followedBy.clear();
  templates.clear();
  insertScripts.clear();
  paragraphs.clear();
  images.clear();
  listElements.clear();
  changeLists.clear();
  ReleaseAll(customReplacements);
  boldElement.Clear();
  italicElement.Clear();
  underlineElement.Clear();
  macroElements.clear();
  paragraphCursor = 0;
  listCursor = 0;
}

// --- Element properties -------------------------------------------------------------

const PVWChar* PVDocType::GetShortDescriptionOrName(PVInt16 id) const {
  const PVWChar* text = GetShortDescription(id);
  return text ? text : ElementName(id);
}

const PVWChar* PVDocType::GetLongDescriptionOrName(PVInt16 id) const {
  const PVElementProperties* properties = GetElementProperties(id);
  if (properties && !properties->longDescription.empty()) return properties->longDescription.c_str();
  return ElementName(id);
}

const PVWChar* PVDocType::GetTagColor(PVInt16 id) const {
  const PVElementProperties* properties = GetElementProperties(id);
  if (!properties || properties->tagColor.empty()) return nullptr;
  return properties->tagColor.c_str();
}

bool PVDocType::IsHiddenInNormalView(PVInt16 id) const {
  const PVElementProperties* properties = GetElementProperties(id);
  return properties && properties->hidden;
}

void PVDocType::SetElementProperties(const PVSelector& selector, const PVWChar* shortDescription,
                                     const PVWChar* longDescription, const PVWChar* tagColor,
                                     bool preserveSpace, bool hidden) {
  PVElementProperties* properties = MakeElementProperties(selector.ElementId(*this));
  if (!properties) return;
  if (properties->fresh) {
    properties->shortDescription = View(shortDescription);
    properties->longDescription = View(longDescription);
    properties->tagColor = View(tagColor);
    properties->hidden = hidden;
    properties->fresh = false;
  }
  if (preserveSpace) AddPreserveSpace(selector.GetName().GetQualifiedName().c_str());
}

void PVDocType::MakePropertiesFresh() {
  for (auto& properties : elementProperties_) {
    if (properties) properties->fresh = true;
  }
}

// --- Adding -------------------------------------------------------------------------

void PVDocType::AddFollowedBy(PVSelector selector, const PVQName& followedByName) {
  if (followedByName.GetLocalName().empty()) return;
  const PVInt16 id = PartElementId(*this, selector, followedByName);
  custom_->followedBy.push_back({std::move(selector), id});
}

void PVDocType::AddTemplate(PVSelector selector, const PVWChar* text) {
  if (selector.ElementId(*this) == kPVNoElement) return;
  custom_->templates.push_back({std::move(selector), std::u16string(View(text))});
}

void PVDocType::AddInsertScript(PVSelector selector, const PVWChar* script, const PVWChar* lang) {
  if (selector.ElementId(*this) == kPVNoElement) return;
  custom_->insertScripts.push_back({std::move(selector), std::u16string(View(script)), std::u16string(View(lang))});
}

void PVDocType::AddParagraph(PVSelector selector) {
  const PVInt16 id = selector.ElementId(*this);
  if (id == kPVNoElement) return;
  custom_->paragraphs.push_back({id, selector.ParentElementId(*this)});
}

void PVDocType::AddListElement(PVInt32 kind, PVSelector selector, const PVQName& firstPart,
                               const PVQName& secondPart) {
  const PVInt16 id = selector.ElementId(*this);
  if (id == kPVNoElement) return;
  custom_->listElements.emplace_back(kind, id, PartElementId(*this, selector, firstPart),
                                     PartElementId(*this, selector, secondPart));
}

void PVDocType::AddImage(PVSelector selector, const PVWChar* source, const PVWChar* source2,
                         const PVWChar* height, const PVWChar* width, const PVWChar* altText,
                         bool matchCase) {
  const PVInt16 id = selector.ElementId(*this);
  if (id == kPVNoElement) return;
  auto attribute = [&](const PVWChar* name) {
    return View(name).empty() ? kPVNoAttribute : AttributeIdByName(name, id, matchCase);
  };
  PVImageEntry entry{id, kPVNoAttribute, kPVNoAttribute, attribute(height), attribute(width), attribute(altText)};
  for (const PVWChar* name : {source, source2}) {
    const PVInt16 attr = attribute(name);
    if (attr == kPVNoAttribute) continue;
    (GetAttributeType(attr) == 1 ? entry.entitySourceAttr : entry.sourceAttr) = attr;
  }
  if (entry.sourceAttr == kPVNoAttribute && entry.entitySourceAttr == kPVNoAttribute) return;
  custom_->images.push_back(entry);
}

PVChangeList* PVDocType::AddChangeList() {
  custom_->changeLists.push_back(std::make_unique<PVChangeList>());
  return custom_->changeLists.back().get();
}

void PVDocType::AddOcxReplacement(PVSelector selector, PVOcxReplacementData data, bool automation) {
  const PVInt16 id = selector.ElementId(*this);
  if (id == kPVNoElement) return;
  auto* replacement = new PVOcxReplacement(std::move(selector), id, std::move(data));
  (automation ? custom_->automationReplacements : custom_->customReplacements).push_back(replacement);
}

void PVDocType::AddQftReplacement(PVSelector selector, PVQftReplacementData data) {
  const PVInt16 id = selector.ElementId(*this);
  if (id == kPVNoElement) return;
  custom_->customReplacements.push_back(new PVQftReplacement(std::move(selector), id, std::move(data)));
}

void PVDocType::SetBoldElement(const PVQName& name) { custom_->boldElement = name; }
void PVDocType::SetItalicElement(const PVQName& name) { custom_->italicElement = name; }
void PVDocType::SetUnderlineElement(const PVQName& name) { custom_->underlineElement = name; }

void PVDocType::AddMacroElement(const PVQName& name, const PVWChar* macroName) {
  custom_->macroElements.emplace_back(name, std::u16string(View(macroName)));
}

const PVQName& PVDocType::GetBoldElement() const { return custom_->boldElement; }
const PVQName& PVDocType::GetItalicElement() const { return custom_->italicElement; }
const PVQName& PVDocType::GetUnderlineElement() const { return custom_->underlineElement; }

const PVQName* PVDocType::FindMacroElement(const PVWChar* macroName) const {
  for (const auto& [name, macro] : custom_->macroElements) {
    if (macro == View(macroName)) return &name;
  }
  return nullptr;
}

// --- Lookups ------------------------------------------------------------------------

PVInt16 PVDocType::FindFollowedBy(const PVNode* node) const {
  if (!node) return kPVNoElement;
  const PVQName name = ElementNameOf(*this, node->GetElementId());
  const PVNode* context = node->GetParent();
  const PVFollowedByEntry* found = pvPreferSpecific(custom_->followedBy, [&](const PVFollowedByEntry& entry) {
    return entry.selector.MatchesName(name) && entry.selector.MatchesContext(context, *this);
  });
  return found ? found->elementId : kPVNoElement;
}

const PVWChar* PVDocType::FindTemplate(PVInt16 elementId, PVInt16 parentId) const {
  const PVQName name = ElementNameOf(*this, elementId);
  const PVQName parent = ElementNameOf(*this, parentId);
  const PVTemplateEntry* found = pvPreferSpecific(custom_->templates, [&](const PVTemplateEntry& entry) {
    return entry.selector.MatchesName(name) &&
           (parent.GetLocalName().empty() || entry.selector.MatchesParentName(parent));
  });
  return found ? found->text.c_str() : nullptr;
}

const PVInsertScriptEntry* PVDocType::FindInsertScript(const PVQName& name, const PVNode* node) const {
  if (name.GetLocalName().empty() && name.GetQualifiedName().empty()) return nullptr;
  if (!node) {
    for (const PVInsertScriptEntry& entry : custom_->insertScripts) {
      if (entry.selector.MatchesName(name)) return &entry;
    }
    return nullptr;
  }
  return pvPreferSpecific(custom_->insertScripts, [&](const PVInsertScriptEntry& entry) {
    return entry.selector.MatchesName(name) && entry.selector.MatchesContext(node, *this);
  });
}

const PVImageEntry* PVDocType::FindImage(const PVNode* node) const {
  const PVInt16 id = ElementIdOf(node);
  if (id == kPVNoElement) return nullptr;
  for (const PVImageEntry& entry : custom_->images) {
    if (entry.elementId == id) return &entry;
  }
  return nullptr;
}

bool PVDocType::IsImageElement(const PVNode* node) const { return FindImage(node) != nullptr; }

const std::vector<PVInt16>* PVDocType::FindChangeList(const PVNode* node) const {
  if (!node) return nullptr;
  const PVInt16 id = node->GetElementId();
  // The depth of the nearest ancestor of that element type, 0 when none.
  auto depthOf = [node](PVInt16 parentId) {
    PVInt32 depth = 1;
    for (const PVNode* ancestor = node->GetParent(); ancestor; ancestor = ancestor->GetParent(), ++depth) {
      if (ancestor->GetElementId() == parentId) return depth;
    }
    return 0;
  };
  const PVChangeList* best = nullptr;
  std::pair<PVInt32, PVInt32> bestScore{INT_MAX, INT_MAX};
  for (const auto& list : custom_->changeLists) {
    for (const auto& [elementId, parentId] : list->GetPairs()) {
      if (elementId != kPVNoElement && elementId != id) continue;
      const PVInt32 elementPart = elementId == kPVNoElement ? 0x7FFFFFFF : 1;
      const PVInt32 parentPart = parentId == kPVNoElement ? 0x7FFFFFFF : depthOf(parentId);
      if (parentPart == 0) continue;
      const std::pair<PVInt32, PVInt32> score{elementPart, parentPart};
      if (!best || score < bestScore) {
        best = list.get();
        bestScore = score;
      }
    }
  }
  return best ? &best->GetElementIds() : nullptr;
}

namespace {

// The preferred replacement among list[from...] for the element name in the context.
PVReplacement* SearchReplacements(const std::vector<PVReplacement*>& list, std::size_t from, const PVQName& name,
                                  const PVNode* context, const PVDocType& docType, PVInt32 runMode,
                                  PVInt32 displayStyle) {
  PVReplacement* specific = nullptr;
  PVReplacement* generic = nullptr;
  for (std::size_t i = from; i < list.size(); ++i) {
    PVReplacement* entry = list[i];
    const PVSelector& selector = entry->GetSelector();
    if (!selector.GetName().Matches(name) || !entry->Serves(runMode, displayStyle)) continue;
    if (!selector.MatchesContext(context, docType)) continue;
    (selector.IsSpecific() ? specific : generic) = entry;
  }
  return specific ? specific : generic;
}

// The index just after the entry, or 0 when the list does not hold it.
std::size_t After(const std::vector<PVReplacement*>& list, const PVReplacement* entry, bool& holds) {
  const auto it = std::find(list.begin(), list.end(), entry);
  holds = it != list.end();
  return holds ? std::size_t(it - list.begin()) + 1 : 0;
}

}  // namespace

bool PVDocType::DeclaresReplacements() const {
  return !custom_->automationReplacements.empty() || !custom_->customReplacements.empty();
}

PVReplacement* PVDocType::FindReplacement(const PVNode* node, const PVReplacement* previous, PVInt32 runMode,
                                          PVInt32 displayStyle) const {
  const auto& automation = custom_->automationReplacements;
  const auto& custom = custom_->customReplacements;
  // Asked for every element a display shows: most document types declare none.
  if (!node || !DeclaresReplacements()) return nullptr;
  const PVQName name = ElementNameOf(*this, node->GetElementId());
  const PVNode* parent = node->GetParent();
  if (!previous) {
    if (PVReplacement* found = SearchReplacements(automation, 0, name, parent, *this, runMode, displayStyle))
      return found;
    return SearchReplacements(custom, 0, name, parent, *this, runMode, displayStyle);
  }
  bool inAutomation = false;
  const std::size_t automationNext = After(automation, previous, inAutomation);
  if (inAutomation) {
    if (PVReplacement* found = SearchReplacements(automation, automationNext, name, parent, *this, runMode,
                                                  displayStyle))
      return found;
    return SearchReplacements(custom, 0, name, node, *this, runMode, displayStyle);
  }
  bool inCustom = false;
  const std::size_t customNext = After(custom, previous, inCustom);
  return inCustom ? SearchReplacements(custom, customNext, name, parent, *this, runMode, displayStyle) : nullptr;
}

// --- Paragraph walks ----------------------------------------------------------------

PVInt16 PVDocType::FirstListedChild(const PVNode* node) {
  custom_->paragraphCursor = 0;
  return NextListedChild(node);
}

PVInt16 PVDocType::NextListedChild(const PVNode* node) {
  const PVInt16 id = ElementIdOf(node);
  auto& cursor = custom_->paragraphCursor;
  while (cursor < custom_->paragraphs.size()) {
    const PVParagraphEntry& entry = custom_->paragraphs[cursor++];
    if (entry.parentId == kPVNoElement || entry.parentId == id) return entry.elementId;
  }
  return PVInt16(-1);
}

PVInt16 PVDocType::FirstListedEntry() {
  custom_->paragraphCursor = 0;
  return NextListedEntry();
}

PVInt16 PVDocType::NextListedEntry() {
  auto& cursor = custom_->paragraphCursor;
  if (cursor >= custom_->paragraphs.size()) return PVInt16(-1);
  return custom_->paragraphs[cursor++].elementId;
}

bool PVDocType::IsParagraphElement(PVInt16 id) const {
  return std::any_of(custom_->paragraphs.begin(), custom_->paragraphs.end(), [id](const PVParagraphEntry& entry) {
    return entry.parentId == kPVNoElement && entry.elementId == id;
  });
}

// --- List elements ------------------------------------------------------------------

const PVListElementEntry* PVDocType::FirstListElement(PVInt32 kind) {
  custom_->listCursor = 0;
  return NextListElement(kind);
}

const PVListElementEntry* PVDocType::NextListElement(PVInt32 kind) {
  auto& cursor = custom_->listCursor;
  while (cursor < custom_->listElements.size()) {
    const PVListElementEntry& entry = custom_->listElements[cursor++];
    if (entry.IsOfKind(kind)) return &entry;
  }
  return nullptr;
}

const PVListElementEntry* PVDocType::FindListElement(PVInt16 listId) const {
  for (const PVListElementEntry& entry : custom_->listElements) {
    if (entry.GetListId() == listId) return &entry;
  }
  return nullptr;
}

namespace {
template <class Test>
const PVListElementEntry* FirstEntry(const std::vector<PVListElementEntry>& entries, Test test) {
  const auto it = std::find_if(entries.begin(), entries.end(), test);
  return it == entries.end() ? nullptr : &*it;
}
bool IsBulletedOrNumbered(const PVListElementEntry& entry) { return entry.GetKind() != PVListElementEntry::kDefinition; }
}  // namespace

bool PVDocType::IsListElementOfKind(PVInt16 id, PVInt32 kind) const {
  return FirstEntry(custom_->listElements, [&](const PVListElementEntry& entry) {
           return entry.GetListId() == id && entry.IsOfKind(kind);
         }) != nullptr;
}

bool PVDocType::IsBulletedOrNumberedList(PVInt16 id) const {
  return IsBulletedList(id) || IsNumberedList(id);
}

PVInt16 PVDocType::FirstListElementId(PVInt32 kind) const {
  const PVListElementEntry* entry =
      FirstEntry(custom_->listElements, [kind](const PVListElementEntry& e) { return e.IsOfKind(kind); });
  return entry ? entry->GetListId() : kPVNoElement;
}

bool PVDocType::IsListItemOf(PVInt16 id, PVInt32 kind) const {
  return FirstEntry(custom_->listElements, [&](const PVListElementEntry& entry) {
           return IsBulletedOrNumbered(entry) && entry.IsOfKind(kind) && entry.GetListItem() == id;
         }) != nullptr;
}

bool PVDocType::IsListHeaderOf(PVInt16 id, PVInt32 kind) const {
  return FirstEntry(custom_->listElements, [&](const PVListElementEntry& entry) {
           return IsBulletedOrNumbered(entry) && entry.IsOfKind(kind) && entry.GetListHeader() == id;
         }) != nullptr;
}

bool PVDocType::IsDefinitionTerm(PVInt16 id) const {
  return id != kPVNoElement && FirstEntry(custom_->listElements, [id](const PVListElementEntry& entry) {
                                 return entry.GetDefinitionTerm() == id;
                               }) != nullptr;
}

bool PVDocType::IsDefinitionDefinition(PVInt16 id) const {
  return id != kPVNoElement && FirstEntry(custom_->listElements, [id](const PVListElementEntry& entry) {
                                 return entry.GetDefinitionDefinition() == id;
                               }) != nullptr;
}

bool PVDocType::IsAnyListPart(PVInt16 id) const {
  if (id == kPVNoElement) return false;
  return IsListItemOf(id, PVListElementEntry::kAnyKind) || IsListHeaderOf(id, PVListElementEntry::kAnyKind) ||
         IsDefinitionTerm(id) || IsDefinitionDefinition(id);
}

PVInt16 PVDocType::ListItemElementFor(PVInt16 id) const {
  if (id != kPVNoElement && IsListItemOf(id, PVListElementEntry::kAnyKind)) return id;
  const PVListElementEntry* entry = FirstEntry(custom_->listElements, [id](const PVListElementEntry& e) {
    return IsBulletedOrNumbered(e) && e.GetListId() == id;
  });
  return entry ? entry->GetListItem() : kPVNoElement;
}

PVInt16 PVDocType::ListHeaderElementFor(PVInt16 id) const {
  if (id != kPVNoElement && IsListHeaderOf(id, PVListElementEntry::kAnyKind)) return id;
  const PVListElementEntry* entry = FirstEntry(custom_->listElements, [id](const PVListElementEntry& e) {
    return IsBulletedOrNumbered(e) && e.GetListId() == id;
  });
  return entry ? entry->GetListHeader() : kPVNoElement;
}

PVInt16 PVDocType::DefinitionDefinitionFor(PVInt16 id) const {
  if (IsDefinitionDefinition(id)) return id;
  const PVListElementEntry* entry = FirstEntry(custom_->listElements, [id](const PVListElementEntry& e) {
    return e.GetKind() == PVListElementEntry::kDefinition && e.GetListId() == id;
  });
  return entry ? entry->GetDefinitionDefinition() : kPVNoElement;
}

PVInt16 PVDocType::DefinitionTermId() const {
  const PVListElementEntry* entry = FirstEntry(custom_->listElements, [](const PVListElementEntry& e) {
    return e.GetKind() == PVListElementEntry::kDefinition;
  });
  return entry ? entry->GetDefinitionTerm() : kPVNoElement;
}

PVInt16 PVDocType::DefinitionDefinitionId() const {
  const PVListElementEntry* entry = FirstEntry(custom_->listElements, [](const PVListElementEntry& e) {
    return e.GetKind() == PVListElementEntry::kDefinition;
  });
  return entry ? entry->GetDefinitionDefinition() : kPVNoElement;
}
