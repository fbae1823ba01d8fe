#pragma once

#include "base/pvtypes.h"

#include <string>
#include <vector>

// The compiled XML Schema grammar as the document model reads it: one
// record per namespace (index = namespace index) with its declarations,
// type definitions and notations. The schema reader fills it; components are
// addressed by packed indexes (schema index << 16 | position).
inline constexpr PVUInt32 kPVSchemaNone = 0xFFFFFFFF;  // the reserved packed index

inline constexpr PVUInt32 pvSchemaPack(PVUInt32 schema, PVUInt32 position) { return schema << 16 | position; }

struct PVSchemaElementDecl {
  std::u16string name;
  PVInt16 elementId = -1;  // set by the document type
  PVUInt16 schemaIndex = 0;
  PVUInt32 enclosingScope = kPVSchemaNone;  // the complex type of a local declaration
  PVUInt32 type = kPVSchemaNone;
  PVInt32 form = 0;  // 1 unqualified
  bool abstract = false;
  bool reference = false;
  bool fixed = false;
  std::u16string fixedValue;
};

struct PVSchemaAttributeDecl {
  enum Use : PVInt32 { kOptional = 0, kRequired = 1, kProhibited = 2 };
  std::u16string name;
  PVInt16 id = -1;  // set by the document type
  PVUInt32 scope = kPVSchemaNone;
  PVInt32 form = 0;
  PVUInt32 type = kPVSchemaNone;
  PVInt32 use = kOptional;
  bool hasDefault = false;
  bool fixed = false;
  std::u16string value;  // the default or fixed text
};

// A content particle: an element particle or a group (kind 2) of members.
struct PVSchemaParticle {
  enum Kind : PVInt32 { kElement = 1, kGroup = 2 };
  PVInt32 kind = kElement;
  PVUInt32 element = kPVSchemaNone;
  std::vector<PVSchemaParticle> members;
};

struct PVSchemaTypeDef {
  enum Kind : PVInt32 { kNone = 0, kSimple = 1, kComplex = 2 };
  PVInt32 kind = kNone;
  // Complex types.
  PVUInt32 simpleContentBase = kPVSchemaNone;
  PVUInt32 complexBase = kPVSchemaNone;
  bool mixed = false;
  bool emptyContent = false;
  bool hasContent = false;  // content is the particle
  PVSchemaParticle content;
  std::vector<PVUInt32> localElements;
  std::vector<PVUInt32> attributeUses;
  // Simple types.
  PVUInt8 typeCode = 0;  // the declared-value code; 10 NOTATION
  std::vector<std::u16string> enumeration;

  // 0 when the text is valid for a simple type; otherwise -1 and a message.
  PVInt32 Validate(const PVWChar* text, PVWChar* messageBuffer, std::size_t size) const;
};

struct PVSchemaNotation {
  std::u16string name;
  std::u16string systemId;
  std::u16string publicId;
};

struct PVSchemaRecord {
  std::u16string uri;  // may be empty
  std::u16string prefix;
  std::vector<PVSchemaElementDecl> elements;
  std::vector<PVSchemaAttributeDecl> attributes;
  std::vector<PVSchemaTypeDef> types;
  std::vector<PVSchemaNotation> notations;
};

class PVSchemaDeclTable {
public:
  // Reads the schema at the location with what it includes or imports; false
  // when it cannot be read (no schema reader is built in yet).
  bool Load(const PVWChar* url, const PVWChar* path, bool flag);

  std::vector<PVSchemaRecord>& Records() { return records_; }
  const std::vector<PVSchemaRecord>& Records() const { return records_; }
  PVInt32 GetTargetNamespace() const { return targetNamespace_; }
  void SetTargetNamespace(PVInt32 index) { targetNamespace_ = index; }

  // The first global element declaration, from the target namespace on.
  std::u16string RootElementName() const;
  const PVSchemaRecord* SchemaAt(PVInt32 index) const;
  // Null for the reserved value or a packed index out of range.
  const PVSchemaElementDecl* ElementDeclAt(PVUInt32 packed) const;
  PVSchemaElementDecl* ElementDeclAt(PVUInt32 packed);
  const PVSchemaAttributeDecl* AttributeDeclAt(PVUInt32 packed) const;
  const PVSchemaTypeDef* TypeAt(PVUInt32 packed) const;
  // schema 0xFFFF: all schemas.
  PVInt32 NotationCount(PVUInt32 schema) const;
  const PVSchemaNotation* NotationAt(PVInt32 n, PVUInt32 schema) const;
  PVInt32 FindNotation(const PVWChar* name, PVUInt32 schema) const;

private:
  std::vector<PVSchemaRecord> records_;
  PVInt32 targetNamespace_ = -1;
};
