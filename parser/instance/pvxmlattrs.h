#pragma once

#include "model/nodes/pvextraattrs.h"  // kXmlNamespace, kXsiNamespace, kVendorNamespace
#include "parser/input/pvparsertypes.h"

#include <cstddef>
#include <string>
#include <vector>

// The XML attribute list of a start tag (namespace declarations and
// schema-instance attributes, scanned before the attribute specification list
// is read) and the namespace resolution built on it.

enum XmlAttrKind : PVInt32 {
  kXmlAttrOrdinary = 0,
  kXmlAttrXmlns = 1,
  kXmlAttrXmlnsPrefix = 2,
  kXmlAttrXsiNil = 4,
  kXmlAttrXsiType = 8,
  kXmlAttrXsiSchemaLocation = 16,
  kXmlAttrXsiNoNamespaceSchemaLocation = 32,
  kXmlAttrVendor = 64,  // the document-management vendor's "dctm:" attributes
  // An attribute the document type does not declare for its element: set
  // when its specification is read, so that the tree keeps it as written.
  kXmlAttrUndeclared = 128,
};

struct XmlAttrEntry {
  PVInt32 kind = 0;
  PVInt16 position = 0;       // order in the tag, from 0
  PVUInt32 name = 0;          // offsets into the pool
  PVUInt32 value = 0;
  PVInt32 namePosition = 0;   // input positions
  PVInt32 valuePosition = 0;
};

struct XmlAttrList {
  std::vector<XmlAttrEntry> entries;
  std::u16string pool;  // null-terminated names and values
};

extern XmlAttrList* gXmlAttrList;  // the one list reused for every start tag

XmlAttrList* xmlAttrListNew(std::size_t capacity, const char* label);
void xmlAttrListFree(XmlAttrList* list);
void xmlAttrListClear(XmlAttrList* list);
XmlAttrEntry* xmlAttrListEntry(XmlAttrList* list, std::size_t index);
const PVWChar* xmlAttrName(const XmlAttrList* list, const XmlAttrEntry* entry);
const PVWChar* xmlAttrValue(const XmlAttrList* list, const XmlAttrEntry* entry);

void scanXmlAttributes(XmlAttrList* list);
PVInt32 namespaceDeclKind(const PVWChar* name, PVInt32 position);
// Namespace name (pointing into the list or the scope) or null.
const PVWChar* namespaceOf(XmlAttrList* list, const PVWChar* qualifiedName, bool prefixRequired);
const PVWChar* localPart(const PVWChar* qualifiedName);
PVInt32 classifyXmlAttribute(const PVWChar* name, XmlAttrList* list);
ElementId findElementQualified(const PVWChar* name, ElementId context, bool create,
                               XmlAttrList* list);
void locateDocumentSchema(const PVWChar* elementName, XmlAttrList* list);

