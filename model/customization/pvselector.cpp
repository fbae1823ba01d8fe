#include "model/customization/pvselector.h"

#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvnode.h"

#include <algorithm>

bool PVSelector::NamesMatch(const PVQName& a, const PVQName& b) {
  if (a.GetNamespace() == u"*" || b.GetNamespace() == u"*") return a.GetLocalName() == b.GetLocalName();
  return a.Matches(b);
}

bool PVSelector::MatchesContext(const PVNode* context, const PVDocType& docType) const {
  if (parents_.empty()) return true;
  if (!context) return false;
  PVQName contextName;
  docType.ElementQName(contextName, context->GetElementId());
  return !contextName.GetLocalName().empty() && MatchesParentName(contextName);
}

bool PVSelector::MatchesParentName(const PVQName& parent) const {
  if (parents_.empty()) return true;
  return std::any_of(parents_.begin(), parents_.end(),
                     [&](const PVQName& candidate) { return NamesMatch(candidate, parent); });
}

PVInt16 PVSelector::ParentElementId(const PVDocType& docType) const {
  if (parents_.empty() || parents_.front().GetLocalName().empty()) return kPVNoElement;
  return docType.ElementIdByQNameUnder(kPVNoElement, parents_.front());
}

PVInt16 PVSelector::ElementId(const PVDocType& docType) const {
  const PVInt16 id = docType.ElementIdByQNameUnder(ParentElementId(docType), name_);
  return id != kPVNoElement ? id : docType.ElementIdByQName(name_);
}
