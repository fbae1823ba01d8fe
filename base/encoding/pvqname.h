#pragma once

#include "base/core/pvtypes.h"

#include <string>
#include <string_view>

// The name of an element or attribute where namespaces may matter: namespace
// URI, local name, qualified name and prefix side by side, and whether it is
// compared by namespace (when both sides are namespace-aware) or by qualified name.
class PVQName {
public:
  // The empty name: all four strings empty, not namespace-aware.
  PVQName() = default;
  // Splits the qualified name; namespace-aware.
  PVQName(std::u16string_view namespaceUri, std::u16string_view qualifiedName);

  // No URI; prefix and local name split off the qualified name; not namespace-aware.
  static PVQName FromQualified(std::u16string_view qualifiedName);
  // Qualified name and prefix empty, except that with an empty URI the
  // qualified name is the local name; namespace-aware.
  static PVQName FromParts(std::u16string_view namespaceUri, std::u16string_view localName);

  void Copy(const PVQName& other) { *this = other; }

  void SetNamespace(std::u16string_view namespaceUri);
  void SetNamespaceAndName(std::u16string_view namespaceUri, std::u16string_view qualifiedName);
  void ClearNamespace();
  void SetQualified(std::u16string_view qualifiedName);
  // Rebuilds the qualified name as prefix ":" local name, or the local name alone.
  void SetPrefix(std::u16string_view prefix);
  void Clear();
  // Clears, then sets the flag, the URI and the local name.
  void SetParts(std::u16string_view namespaceUri, std::u16string_view localName);

  // Both namespace-aware: same URI and local name; otherwise the same qualified name.
  bool Equals(const PVQName& other) const;
  // As Equals, where "*" in a field matches anything.
  bool Matches(const PVQName& other) const;

  const std::u16string& GetNamespace() const { return namespaceUri_; }
  const std::u16string& GetLocalName() const { return localName_; }
  const std::u16string& GetQualifiedName() const { return qualifiedName_; }
  const std::u16string& GetPrefix() const { return prefix_; }
  bool IsNamespaceAware() const { return namespaceAware_; }

private:
  // Prefix and local name from the qualified name: a ":" at position 0 is part
  // of the local name.
  void Split();

  std::u16string namespaceUri_;
  std::u16string localName_;
  std::u16string qualifiedName_;
  std::u16string prefix_;
  bool namespaceAware_ = false;
};

// A plain pair of strings.
class PVNameValuePair {
public:
  PVNameValuePair() = default;
  PVNameValuePair(std::u16string_view name, std::u16string_view value) : name_(name), value_(value) {}

  void Set(std::u16string_view name, std::u16string_view value) {
    name_ = name;
    value_ = value;
  }
  bool HasName(std::u16string_view text) const { return name_ == text; }

  const std::u16string& GetName() const { return name_; }
  const std::u16string& GetValue() const { return value_; }

private:
  std::u16string name_;
  std::u16string value_;
};
