#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

// The namespace constraint of an any or anyAttribute wildcard. The empty
// string in the list stands for no namespace.
class PVSchemaWildcard {
public:
  bool IsAny() const { return any_; }
  bool IsNegated() const { return negated_; }
  const std::vector<std::u16string>& GetNamespaces() const { return namespaces_; }

  void SetAny(bool any) { any_ = any; }
  // A negated list names the namespaces that are not allowed ("##other").
  void SetNegated(bool negated) { negated_ = negated; }
  void AddNamespace(std::u16string_view uri) { namespaces_.emplace_back(uri); }

  // Whether an element of the namespace (empty for none) matches. A negated
  // list never allows the empty namespace: "##other" excludes elements in no
  // namespace, as XML Schema has it.
  bool Allows(std::u16string_view uri) const;

private:
  bool any_ = true;
  bool negated_ = false;
  std::vector<std::u16string> namespaces_;
};
