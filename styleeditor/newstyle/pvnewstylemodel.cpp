/*
 * Collects the names a new style rule can be built from and joins the picked ones into a selector.
 * The constructor walks the document type once, grouping element ids by name and using the full
 * element list for parents and ancestors as well, until a known name is chosen. ChooseElement then
 * rebuilds the parent, ancestor and attribute lists from all the ids sharing that name.
 * ComposeSelector is independent of this state and works from the passed choice alone.
 */
#include "styleeditor/newstyle/pvnewstylemodel.h"

#include "model/doctype/pvdoctype.h"
#include "platform/text/pvcase.h"
#include "style/pvcssscan.h"

#include <algorithm>

namespace {

// Appends the text unless the list holds it (case ignored).
void addOnce(std::vector<std::u16string>& list, std::u16string text) {
  if (std::none_of(list.begin(), list.end(), [&text](const std::u16string& known) { return pvEqualNoCase(known, text); }))
    list.push_back(std::move(text));
}

}  // namespace

bool PVIdSet::Add(PVInt16 id) {
  if (items_.size() >= capacity_ || Contains(id)) return false;
  items_.push_back(id);
  return true;
}

bool PVIdSet::Contains(PVInt16 id) const { return std::find(items_.begin(), items_.end(), id) != items_.end(); }

PVNewStyleModel::PVNewStyleModel(const PVDocType* docType) : docType_(docType) {
  if (!docType_) return;
  for (PVInt16 id = docType_->FirstElementId(); docType_->IsValidElementId(id); id = docType_->NextElementId(id)) {
    const PVWChar* name = docType_->ElementName(id);
    if (!name || !*name) continue;
    // A further element of the same name only adds its id to the entry, so the name is listed
    // once.
    auto [entry, added] = ids_.try_emplace(name);
    entry->second.push_back(id);
    if (added) elements_.push_back(escapeCssName(name));
  }
  parents_ = ancestors_ = elements_;
}

std::vector<PVInt16> PVNewStyleModel::IdsOf(std::u16string_view escapedName) const {
  // The map is keyed by the raw names of the document type, so the escaping has to be undone
  // before the lookup.
  const std::u16string name = unescapeCssSelector(escapedName);
  const auto found = ids_.find(name);
  return found == ids_.end() ? std::vector<PVInt16>() : found->second;
}

// Add refuses ids already present, which ends the recursion when elements can contain each other,
// as with A in B and B in A. An id's direct parents all go in before any of their own parents.
void PVNewStyleModel::AddAncestors(PVInt16 id, PVIdSet& set) const {
  const PVInt16* parents = docType_->GetParents(id);
  std::vector<PVInt16> added;
  for (; parents && docType_->IsValidElementId(*parents); ++parents)
    if (set.Add(*parents)) added.push_back(*parents);
  for (PVInt16 parent : added) AddAncestors(parent, set);
}

void PVNewStyleModel::ChooseElement(std::u16string_view escapedName) {
  const std::vector<PVInt16> ids = IdsOf(escapedName);
  // Without a document type the map is empty, so this return also keeps the null docType_ from
  // being used below.
  if (ids.empty()) return;
  parents_.clear();
  ancestors_.clear();
  attributes_.clear();
  PVIdSet ancestors(std::size_t(std::max<PVInt32>(docType_->GetElementCount(), 0)));
  for (PVInt16 id : ids) {
    for (const PVInt16* parent = docType_->GetParents(id); parent && docType_->IsValidElementId(*parent); ++parent)
      addOnce(parents_, escapeCssName(docType_->ElementName(*parent)));
    AddAncestors(id, ancestors);
    const PVInt16 first = docType_->FirstAttributeId(id);
    for (PVInt32 n = 0; n < docType_->GetAttributeCount(id); ++n)
      if (const PVWChar* attribute = docType_->AttributeName(PVInt16(first + n))) addOnce(attributes_, attribute);
  }
  for (PVInt16 id : ancestors.Items()) addOnce(ancestors_, escapeCssName(docType_->ElementName(id)));
}

// With element "p", parent "div", attribute "class", value "x" and kBefore the result is "div >
// p[class=x]:before". The parts go in as given, with no escaping here.
std::u16string PVNewStyleModel::ComposeSelector(const PVNewStyleChoice& choice) {
  if (choice.element.empty()) return {};
  std::u16string selector;
  if (!choice.parent.empty())
    selector = choice.parent + u" > ";
  else if (!choice.ancestor.empty())
    selector = choice.ancestor + u" ";
  selector += choice.element;
  if (!choice.attribute.empty()) {
    selector += u"[" + choice.attribute;
    if (!choice.value.empty()) selector += u"=" + choice.value;
    selector += u"]";
  }
  if (choice.pseudo == PVNewStyleChoice::kBefore) selector += u":before";
  if (choice.pseudo == PVNewStyleChoice::kAfter) selector += u":after";
  return selector;
}
