#pragma once

#include "base/core/pvtypes.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class PVDocType;

// A set of element type ids in the order they were added, holding at most
// its capacity.
class PVIdSet {
public:
  explicit PVIdSet(std::size_t capacity) : capacity_(capacity) {}
  // Appends an id not yet present while there is room; whether it was added.
  bool Add(PVInt16 id);
  bool Contains(PVInt16 id) const;
  const std::vector<PVInt16>& Items() const { return items_; }

private:
  std::size_t capacity_;
  std::vector<PVInt16> items_;
};

// What the author chose for a new rule's selector.
struct PVNewStyleChoice {
  std::u16string element, parent, ancestor, attribute, value;
  enum Pseudo { kNone, kBefore, kAfter } pseudo = kNone;
};

// The new style selector without its window: the element names of a
// document type (escaped as CSS names), and for a chosen element the
// possible parents, ancestors and attributes the selector can name.
class PVNewStyleModel {
public:
  explicit PVNewStyleModel(const PVDocType* docType);

  const std::vector<std::u16string>& GetElements() const { return elements_; }
  // Fills the lists for the element (its escaped name); they list every
  // element name while no element of that name is known.
  void ChooseElement(std::u16string_view escapedName);
  const std::vector<std::u16string>& GetParents() const { return parents_; }
  const std::vector<std::u16string>& GetAncestors() const { return ancestors_; }
  const std::vector<std::u16string>& GetAttributes() const { return attributes_; }

  // The parent (child combinator) wins over the ancestor; a value needs an
  // attribute. Empty without an element.
  static std::u16string ComposeSelector(const PVNewStyleChoice& choice);

private:
  std::vector<PVInt16> IdsOf(std::u16string_view escapedName) const;
  void AddAncestors(PVInt16 id, PVIdSet& set) const;

  const PVDocType* docType_;
  // The element type ids of each name (a document type may hold several).
  std::map<std::u16string, std::vector<PVInt16>> ids_;
  std::vector<std::u16string> elements_;
  std::vector<std::u16string> parents_, ancestors_, attributes_;
};
