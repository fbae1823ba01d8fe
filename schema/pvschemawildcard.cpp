#include "schema/pvschemawildcard.h"

#include <algorithm>

bool PVSchemaWildcard::Allows(std::u16string_view uri) const {
  if (any_) return true;
  const bool listed = std::find(namespaces_.begin(), namespaces_.end(), uri) != namespaces_.end();
  if (negated_) return !uri.empty() && !listed;
  return listed;
}

void PVSchemaWildcard::IntersectNamespaces(const PVSchemaWildcard& other) {
  if (other.any_) return;
  if (any_) {
    any_ = false;
    negated_ = other.negated_;
    namespaces_ = other.namespaces_;
    return;
  }
  if (negated_ && other.negated_) {
    if (namespaces_ == other.namespaces_) return;
    negated_ = false;
    namespaces_.clear();
    return;
  }
  // At least one is a list: what it lists that the other allows.
  const PVSchemaWildcard& list = negated_ ? other : *this;
  const PVSchemaWildcard& filter = negated_ ? *this : other;
  std::vector<std::u16string> common;
  for (const std::u16string& uri : list.namespaces_)
    if (filter.Allows(uri)) common.push_back(uri);
  negated_ = false;
  namespaces_ = std::move(common);
}
