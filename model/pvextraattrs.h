#pragma once

#include "base/pvtypes.h"

#include <string>
#include <vector>

// The attributes of a start tag that no document type declares but that
// namespace processing knows: namespace declarations, the XML Schema instance
// attributes and the vendor attributes. Each entry keeps its class bit, its
// position among the start tag's attributes, its name and its value.
class PVExtraAttrs {
public:
  enum Class : PVUInt32 {
    kDefaultNamespace = 1,   // xmlns
    kPrefixedNamespace = 2,  // xmlns:prefix
    kXsiNil = 4,
    kXsiType = 8,
    kXsiSchemaLocation = 16,
    kXsiNoNamespaceSchemaLocation = 32,
    kVendor = 64,
  };

  int GetCount() const { return int(entries_.size()); }
  PVUInt32 GetClass(int i) const { return entries_[std::size_t(i)].classBits; }
  PVUInt32 GetPosition(int i) const { return entries_[std::size_t(i)].position; }
  const PVWChar* GetName(int i) const { return entries_[std::size_t(i)].name.c_str(); }
  const PVWChar* GetValue(int i) const { return entries_[std::size_t(i)].value.c_str(); }
  // The text after the first ":", or the whole name.
  const PVWChar* GetLocalName(int i) const;
  // The namespace of the entry's class, or null.
  const PVWChar* GetClassNamespace(int i) const;

  int FindByName(const PVWChar* qualifiedName) const;
  int FindByClass(PVUInt32 classBits, const PVWChar* localName) const;
  const PVWChar* ValueOfClass(PVUInt32 classBits, const PVWChar* localName) const;
  // An empty prefix asks for the default namespace.
  const PVWChar* NamespaceOfPrefix(const PVWChar* prefix, PVUInt32 length) const;
  const PVWChar* PrefixOfNamespace(const PVWChar* uri, bool noDefault) const;
  bool HasClass(PVUInt32 mask) const;

  void Add(PVUInt32 classBits, const PVWChar* name, const PVWChar* value, PVUInt32 position);
  void AddFrom(const PVExtraAttrs& other, int i, PVUInt32 position);
  void SetValue(int i, const PVWChar* value);
  // Later entries move down one place and their positions decrease by 1.
  void RemoveAt(int i);
  void ShiftPositions(PVUInt32 position);
  void SetPosition(int i, PVUInt32 position) { entries_[std::size_t(i)].position = position; }

  // The namespace that a class of entries stands for, or null.
  static const PVWChar* NamespaceOfClass(PVUInt32 classBits);

private:
  struct Entry {
    PVUInt32 classBits;
    PVUInt32 position;
    std::u16string name;
    std::u16string value;
  };
  std::vector<Entry> entries_;
};

// Namespace names the document model compares with.
inline constexpr const PVWChar* kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
inline constexpr const PVWChar* kXmlnsNamespace = u"http://www.w3.org/2000/xmlns/";
inline constexpr const PVWChar* kXsiNamespace = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const PVWChar* kVendorNamespace = u"http://www.quenta.org/ns/dctm";
