#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>
#include <vector>

class PVStream;

// The namespace constraint of an any or anyAttribute wildcard. The empty
// string in the list stands for no namespace.
class PVSchemaWildcard {
public:
  // How the elements the wildcard takes are validated: strict asks for a
  // declaration of each, lax and skip take one that has none.
  enum ProcessContents : PVInt32 { kStrict = 0, kLax = 1, kSkip = 2 };

  bool IsAny() const { return any_; }
  bool IsNegated() const { return negated_; }
  const std::vector<std::u16string>& GetNamespaces() const { return namespaces_; }
  ProcessContents GetProcessContents() const { return processContents_; }

  void SetAny(bool any) { any_ = any; }
  // A negated list names the namespaces that are not allowed ("##other").
  void SetNegated(bool negated) { negated_ = negated; }
  void AddNamespace(std::u16string_view uri) { namespaces_.emplace_back(uri); }
  void SetProcessContents(ProcessContents processContents) { processContents_ = processContents; }

  // Whether an element of the namespace (empty for none) matches. A negated
  // list never allows the empty namespace: "##other" excludes elements in no
  // namespace, as XML Schema has it.
  bool Allows(std::u16string_view uri) const;
  // Narrows the namespace constraint to the namespaces both wildcards allow
  // (the complete wildcard of attribute groups and a type's own); the
  // process contents stay. Two exclusions of different namespaces have no
  // common constraint that a wildcard can state: none is allowed then.
  void IntersectNamespaces(const PVSchemaWildcard& other);
  // Widens the namespace constraint to the namespaces either allows (an
  // extension's wildcard and its base's); the process contents stay. Where
  // the union cannot be stated (an exclusion and a list holding no
  // namespace), no namespace stays refused.
  void UniteNamespaces(const PVSchemaWildcard& other);
  // Whether it takes an element of the namespace that no declaration knows.
  bool TakesUndeclared(std::u16string_view uri) const { return processContents_ != kStrict && Allows(uri); }

  void Write(PVStream& stream) const;
  void Read(PVStream& stream);

private:
  bool any_ = true;
  bool negated_ = false;
  ProcessContents processContents_ = kStrict;
  std::vector<std::u16string> namespaces_;
};
