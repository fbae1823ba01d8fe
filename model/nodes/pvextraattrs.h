#pragma once

#include "base/core/pvtypes.h"

#include <string_view>
#include <vector>

struct XmlAttrList;  // the parser's attribute list of a start tag

// The attributes of a start tag that no document type declares: those that
// namespace processing knows (namespace declarations, the XML Schema instance
// attributes and the vendor attributes) and those it reports as undeclared,
// kept under the name as written so that saving writes them back. Each entry keeps its class bit, its
// position among the start tag's attributes and the offsets of its name and
// value in one text pool (both 0-terminated). Kept by element nodes and by
// the parser's element scope stack.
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
    kUndeclared = 128,
  };
  static constexpr PVUInt32 kAllClasses = 255;

  // Built by the parser (parser/pvextraattrs.cpp): null when no attribute of
  // the list has a class in the mask. Positions skip the classified
  // attributes left out, so they count the element's own attributes.
  static PVExtraAttrs* FromStartTag(const XmlAttrList* list, PVUInt32 mask);
  static bool StartTagHasClass(const XmlAttrList* list, PVUInt32 mask);

  int GetCount() const { return int(entries_.size()); }
  PVUInt32 GetClass(int i) const { return entries_[std::size_t(i)].classBits; }
  PVUInt32 GetPosition(int i) const { return entries_[std::size_t(i)].position; }
  const PVWChar* GetName(int i) const { return pool_.data() + entries_[std::size_t(i)].name; }
  const PVWChar* GetValue(int i) const { return pool_.data() + entries_[std::size_t(i)].value; }
  // The text after the first ":", or the whole name.
  const PVWChar* GetLocalName(int i) const;
  // The namespace of the entry's class, or null.
  const PVWChar* GetClassNamespace(int i) const { return NamespaceOfClass(GetClass(i)); }

  int FindByName(std::u16string_view qualifiedName) const;
  // An entry without class namespace matches an empty namespace.
  int FindByNamespace(std::u16string_view namespaceName, std::u16string_view localName) const;
  // A null local name matches any.
  int FindByClass(PVUInt32 classBits, const PVWChar* localName) const;
  const PVWChar* ValueOfClass(PVUInt32 classBits, const PVWChar* localName) const;
  // Length 0 asks for the default namespace.
  const PVWChar* NamespaceOfPrefix(const PVWChar* prefix, std::size_t length) const;
  // The prefix is the text before ":" (none: the default namespace).
  const PVWChar* NamespaceOfQName(std::u16string_view qualifiedName) const;
  // The prefix bound to a namespace; "" for the default namespace unless noDefault.
  const PVWChar* PrefixOfNamespace(const PVWChar* uri, bool noDefault) const;
  bool HasClass(PVUInt32 mask) const;

  bool Add(PVUInt32 classBits, std::u16string_view name, std::u16string_view value, PVUInt32 position);
  bool AddFrom(const PVExtraAttrs& other, int i, PVUInt32 position);
  void SetValue(int i, std::u16string_view value);
  // Later entries move down one place and their positions decrease by 1.
  void RemoveAt(int i);
  // For the removal of the element's own attribute at that position.
  void ShiftPositions(PVUInt32 position);

  // The namespace that a class of entries stands for, or null.
  static const PVWChar* NamespaceOfClass(PVUInt32 classBits);

private:
  struct Entry {
    PVUInt32 classBits;
    PVUInt32 position;
    PVUInt32 name;   // offsets into pool_
    PVUInt32 value;
  };
  PVUInt32 AppendText(std::u16string_view text);
  // Rebuilds the pool in entry order, with a replacement value for one entry.
  void Repack(int replacedIndex, std::u16string_view replacement);

  std::vector<Entry> entries_;
  std::vector<PVWChar> pool_;
};

// Namespace names the document model and the parser compare with.
inline constexpr const PVWChar* kXmlNamespace = u"http://www.w3.org/XML/1998/namespace";
inline constexpr const PVWChar* kXmlnsNamespace = u"http://www.w3.org/2000/xmlns/";
inline constexpr const PVWChar* kXsiNamespace = u"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const PVWChar* kVendorNamespace = u"http://www.quenta.org/ns/dctm";
