/*
 * Tests a namespace against a wildcard and combines two wildcards in place. A constraint has one
 * of three forms, any, a list or a negated list, and each combination must end in one of them
 * again, so the methods go through the forms case by case.
 */
#include "schema/pvschemawildcard.h"

#include <algorithm>

bool PVSchemaWildcard::Allows(std::u16string_view uri) const {
  // Any is tested first: the list and its negation have no effect while it is set.
  if (any_) return true;
  const bool listed = std::find(namespaces_.begin(), namespaces_.end(), uri) != namespaces_.end();
  if (negated_) return !uri.empty() && !listed;
  return listed;
}

void PVSchemaWildcard::UniteNamespaces(const PVSchemaWildcard& other) {
  if (any_) return;
  if (other.any_) {
    any_ = true;
    negated_ = false;
    namespaces_.clear();
    return;
  }
  if (!negated_ && !other.negated_) {
    for (const std::u16string& uri : other.namespaces_)
      if (std::find(namespaces_.begin(), namespaces_.end(), uri) == namespaces_.end()) namespaces_.push_back(uri);
    return;
  }
  if (negated_ && other.negated_) {
    // Two different exclusions leave every namespace but none.
    if (namespaces_ != other.namespaces_) namespaces_ = {std::u16string()};
    return;
  }
  const PVSchemaWildcard& exclusion = negated_ ? *this : other;
  const PVSchemaWildcard& list = negated_ ? other : *this;
  // An exclusion is taken to name one namespace, so only the first entry counts; an empty list
  // excludes just the empty namespace.
  const std::u16string excluded = exclusion.namespaces_.empty() ? std::u16string() : exclusion.namespaces_.front();
  const auto lists = [&](std::u16string_view uri) {
    return std::find(list.namespaces_.begin(), list.namespaces_.end(), uri) != list.namespaces_.end();
  };
  const bool listsExcluded = lists(excluded), listsNone = lists(u"");
  // With "a" excluded, a list of "a" and the empty string gives any; a list of "a" alone leaves
  // only the empty namespace refused; a list of "b" keeps "a" excluded.
  any_ = listsExcluded && listsNone;
  negated_ = !any_;
  namespaces_ = any_ ? std::vector<std::u16string>{} : std::vector<std::u16string>{listsExcluded ? std::u16string() : excluded};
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
    // A list that is empty and not negated allows nothing.
    negated_ = false;
    namespaces_.clear();
    return;
  }
  // At least one is a list: what it lists that the other allows.
  const PVSchemaWildcard& list = negated_ ? other : *this;
  // With two lists, this one is filtered by the other and keeps its order. A list of "a", "b" and
  // the empty string against an excluded "a" leaves "b", since Allows refuses the empty namespace
  // too.
  const PVSchemaWildcard& filter = negated_ ? *this : other;
  std::vector<std::u16string> common;
  for (const std::u16string& uri : list.namespaces_)
    if (filter.Allows(uri)) common.push_back(uri);
  // Changed only after the loop, since either the list or the filter is this object.
  negated_ = false;
  namespaces_ = std::move(common);
}
