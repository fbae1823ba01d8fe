#pragma once

#include "base/encoding/pvqname.h"
#include "base/core/pvtypes.h"

#include <utility>
#include <vector>

class PVDocType;
class PVNode;

// An element pattern of the customization file: an element name, optionally
// in the context of one of several parent names. A selector with parents is
// specific, one without is generic; lookups prefer the last matching specific
// entry over the last matching generic one.
class PVSelector {
public:
  PVSelector() = default;
  explicit PVSelector(PVQName name, std::vector<PVQName> parents = {})
      : name_(std::move(name)), parents_(std::move(parents)) {}

  const PVQName& GetName() const { return name_; }
  const std::vector<PVQName>& GetParents() const { return parents_; }
  void SetName(PVQName name) { name_ = std::move(name); }
  void AddParent(PVQName parent) { parents_.push_back(std::move(parent)); }
  bool IsSpecific() const { return !parents_.empty(); }

  // "*" as either side's namespace compares the local names alone; otherwise
  // the names match as qualified names.
  static bool NamesMatch(const PVQName& a, const PVQName& b);
  bool MatchesName(const PVQName& name) const { return NamesMatch(name_, name); }
  // True without parents; else the context node's element name matches a parent.
  bool MatchesContext(const PVNode* context, const PVDocType& docType) const;
  // True without parents; else the name matches a parent.
  bool MatchesParentName(const PVQName& parent) const;

  // The element id of the first parent (-1 without one or when unknown).
  PVInt16 ParentElementId(const PVDocType& docType) const;
  // The element the selector names, looked up under its first parent first.
  PVInt16 ElementId(const PVDocType& docType) const;

private:
  PVQName name_;
  std::vector<PVQName> parents_;
};

// Of the entries that qualify, the last specific one, else the last generic
// one, else null.
template <class Entry, class Qualifies>
const Entry* pvPreferSpecific(const std::vector<Entry>& entries, Qualifies qualifies) {
  const Entry* specific = nullptr;
  const Entry* generic = nullptr;
  for (const Entry& entry : entries) {
    if (!qualifies(entry)) continue;
    (entry.selector.IsSpecific() ? specific : generic) = &entry;
  }
  return specific ? specific : generic;
}
