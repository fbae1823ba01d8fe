#pragma once

#include <string_view>
#include <vector>

#include "parser/pvparsertypes.h"

// Attributes that no document type declares (namespace declarations, the
// schema-instance attributes, the vendor attributes), kept compactly with
// their class bits and their position among the element's own attributes.
class PVParserExtraAttrs {
public:
  enum Class : PVInt32 {
    kXmlns = 1,
    kXmlnsPrefix = 2,
    kXsiNil = 4,
    kXsiType = 8,
    kXsiSchemaLocation = 16,
    kXsiNoNamespaceSchemaLocation = 32,
    kVendor = 64,
  };

  // Null when no attribute of the start tag has a class in the mask.
  static PVParserExtraAttrs* FromStartTag(const XmlAttrList* list, PVInt32 mask);
  static bool StartTagHasClass(const XmlAttrList* list, PVInt32 mask);

  int Count() const { return static_cast<int>(entries_.size()); }
  PVInt32 GetClass(int index) const { return entries_[index].classBits; }
  PVInt32 GetPosition(int index) const { return entries_[index].position; }
  const PVWChar* GetName(int index) const { return pool_.data() + entries_[index].name; }
  const PVWChar* GetValue(int index) const { return pool_.data() + entries_[index].value; }
  const PVWChar* GetLocalName(int index) const;
  // The namespace name that the class implies, null for none.
  const PVWChar* GetClassNamespace(int index) const;

  int FindByName(std::u16string_view qualifiedName) const;
  int FindByNamespace(std::u16string_view namespaceName, std::u16string_view localName) const;
  int FindByClass(PVInt32 classBits, const PVWChar* localName) const;
  const PVWChar* ValueOfClass(PVInt32 classBits, const PVWChar* localName) const;

  // Length 0 asks for the default namespace.
  const PVWChar* NamespaceOfPrefix(const PVWChar* prefix, std::size_t length) const;
  const PVWChar* NamespaceOfQName(std::u16string_view qualifiedName) const;
  // The prefix bound to a namespace; "" for the default namespace unless noDefault.
  const PVWChar* PrefixOfNamespace(std::u16string_view namespaceName, bool noDefault) const;
  bool HasClass(PVInt32 mask) const;

  bool Add(PVInt32 classBits, std::u16string_view name, std::u16string_view value, PVInt32 position);
  bool AddFrom(const PVParserExtraAttrs& other, int index, PVInt32 position);
  void SetValue(int index, std::u16string_view value);
  void RemoveAt(int index);
  void ShiftPositions(PVInt32 position);

private:
  struct Entry {
    PVInt32 classBits;
    PVInt32 position;
    PVUInt32 name;
    PVUInt32 value;
  };
  PVUInt32 AppendText(std::u16string_view text);
  void Repack(int replacedIndex, std::u16string_view replacement);

  std::vector<Entry> entries_;
  std::vector<PVWChar> pool_;
};

// Namespace name reserved for namespace declarations.
extern const PVWChar kXmlnsNamespace[];
