#pragma once

#include "schema/pvschemaref.h"
#include "schema/pvschemawildcard.h"

#include <memory>
#include <string>
#include <string_view>

class PVStream;

// What element and attribute declarations share.
class PVSchemaDecl {
public:
  // Form codes.
  static constexpr PVInt32 kQualified = 0;
  static constexpr PVInt32 kUnqualified = 1;

  PVSchemaDecl() = default;
  PVSchemaDecl(std::u16string_view declName, PVSchemaRef declScope, PVUInt16 grammar)
      : name(declName), grammarIndex(grammar), scope(declScope) {}
  PVSchemaDecl(const PVSchemaDecl&) = delete;
  PVSchemaDecl& operator=(const PVSchemaDecl&) = delete;
  virtual ~PVSchemaDecl();

  bool IsGlobal() const { return scope.IsNone(); }

  // The declaration base record.
  virtual void Write(PVStream& stream) const;
  virtual void Read(PVStream& stream);

  // Non-null for a declaration that stands for a wildcard.
  const PVSchemaWildcard* GetWildcard() const { return wildcard_.get(); }
  void SetWildcard(std::unique_ptr<PVSchemaWildcard> wildcard) { wildcard_ = std::move(wildcard); }

  std::u16string name;                   // the local name
  PVUInt16 grammarIndex = 0xFFFF;        // the grammar of its target namespace
  PVSchemaRef scope;                     // the complex type of a local declaration; none when global
  PVSchemaRef type;                      // its type definition; none until resolved
  bool hasDefault = false;               // also set for a fixed value
  bool fixed = false;
  std::u16string value;                  // the default or fixed value
  PVInt32 form = kUnqualified;

private:
  std::unique_ptr<PVSchemaWildcard> wildcard_;
};
