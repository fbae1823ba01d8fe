/*
 * Declares a grammar held in memory, which a test fills through the declaring methods and then
 * passes on as a PVDocType. Elements come first, because Allow and DeclareAttr refer to them by
 * the ids that Declare returns. The overrides only read these tables, apart from the case mode
 * setter.
 */
#pragma once

#include "model/doctype/pvdoctype.h"

#include <string>
#include <vector>

// A document type declared in code for the model tests: elements with their
// content kinds, namespaces and parents, attributes in one contiguous run per
// element. Kind 0 compares names by the case mode, kind 1 always exactly.
class PVTestDocType : public PVDocType {
public:
  explicit PVTestDocType(PVInt32 kind = kCompiled) : kind_(kind) {}

  // Returns the new id, counted from 0 in order of declaration. Neither string may be null, since
  // both are copied into std::u16string.
  PVInt16 Declare(const PVWChar* name, PVUInt8 contentKind = kPVContentMixed,
                  const PVWChar* namespaceUri = u"");
  // The child may occur in the parent's content.
  void Allow(PVInt16 child, PVInt16 parent);
  // Returns the attribute's id at this moment; a later attribute for an earlier run can shift it.
  // A null defaultText means no default, and an empty one is a default of its own.
  PVInt16 DeclareAttr(PVInt16 element, const PVWChar* name, PVUInt8 defaultKind = kPVDefaultImplied,
                      const PVWChar* defaultText = nullptr,
                      std::vector<std::u16string> values = {});
  // A namespace the grammar knows, with the prefix it used (may be empty).
  void DeclareNamespace(const PVWChar* uri, const PVWChar* prefix);

  PVInt32 GetKind() const override { return kind_; }
  bool IsCaseSensitive() const override { return kind_ == kSchema || caseSensitive_; }
  // Kept for a schema as well, but without effect there, since IsCaseSensitive answers true for
  // that kind.
  void SetCaseSensitive(bool flag) override { caseSensitive_ = flag; }
  PVInt32 GetElementCount() const override { return PVInt32(elements_.size()); }
  PVInt16 ElementIdByName(const PVWChar* name) const override;
  PVInt16 ElementIdByQName(const PVQName& qname) const override;
  const PVWChar* ElementName(PVInt16 id) const override;
  void ElementQName(PVQName& out, PVInt16 id) const override;
  PVUInt8 GetContentKind(PVInt16 id) const override;
  const PVInt16* GetChildren(PVInt16 id) const override;
  const PVInt16* GetParents(PVInt16 id) const override;
  const PVWChar* GetElementNamespace(PVInt16 id) const override;

  const PVWChar* AttributeName(PVInt16 attr) const override;
  PVInt16 AttributeIdByName(const PVWChar* name, PVInt16 id, bool matchCase) const override;
  PVInt16 FirstAttributeId(PVInt16 id) const override;
  PVInt32 GetAttributeCount(PVInt16 id) const override;
  PVUInt8 GetAttributeType(PVInt16 attr) const override;
  PVUInt8 GetDefaultKind(PVInt16 attr) const override;
  const PVWChar* GetDefaultValue(PVInt16 attr) const override;
  PVInt32 GetValueCount(PVInt16 attr) const override;
  const PVWChar* GetValue(PVInt16 attr, PVInt32 n) const override;

  PVInt32 GetNamespaceCount() const override { return PVInt32(namespaces_.size()); }
  const PVWChar* GetNamespaceUri(PVInt32 i) const override;
  const PVWChar* GetNamespacePrefix(PVInt32 i) const override;

private:
  struct Element {
    std::u16string name;
    PVUInt8 contentKind;
    std::u16string namespaceUri;
    std::vector<PVInt16> children;  // -1-terminated
    std::vector<PVInt16> parents;   // -1-terminated
    // Stays -1 until the first attribute is declared; from then on the ids are firstAttr up to
    // firstAttr + attrCount - 1.
    PVInt16 firstAttr = -1;
    PVInt32 attrCount = 0;
  };
  struct Attr {
    std::u16string name;
    PVUInt8 type;
    PVUInt8 defaultKind;
    std::u16string defaultText;
    // Needed because defaultText is empty both for no default and for an empty one.
    bool hasDefault;
    std::vector<std::u16string> values;
  };
  struct Namespace {
    std::u16string uri;
    std::u16string prefix;
  };

  const Element* ElementAt(PVInt16 id) const;
  const Attr* AttrAt(PVInt16 attr) const;
  bool SameName(std::u16string_view a, std::u16string_view b, bool matchCase) const;

  PVInt32 kind_;
  bool caseSensitive_ = true;
  std::vector<Element> elements_;
  // Holds the runs of all elements one after another, without gaps, in the order in which the runs
  // were started.
  std::vector<Attr> attrs_;
  std::vector<Namespace> namespaces_;
};
