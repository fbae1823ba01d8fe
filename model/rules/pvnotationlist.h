#pragma once

#include "base/memory/pvstringlist.h"
#include "base/memory/pvstringpool.h"

// The notations a document type declares, in name order. Each name carries
// three offsets into a pool of texts (0 is the empty string): a kind text
// ("internal" for a notation declared in an internal subset), the system
// identifier and the public identifier.
class PVNotationList : public PVStringList {
public:
  explicit PVNotationList(PVUInt16 initialCount = 0);
  PVNotationList(const PVNotationList& other);
  PVNotationList* Clone() const override { return new PVNotationList(*this); }
  // The string list's form, then the pool of texts.
  void WriteTo(PVStream& stream) const override;
  void ReadFrom(PVStream& stream) override;
  PVUInt32 StreamSize(PVStream& stream) const override;

  // Adds a notation at its sorted place; false when the name is already there.
  bool AddNotation(const PVWChar* name, bool internal, const PVWChar* systemId, const PVWChar* publicId);

  // Declared with an identifier: the system and public identifier offsets differ.
  bool HasIdentifiers(PVUInt32 p) const { return Offset(p, kSystem) != Offset(p, kPublic); }
  const PVWChar* GetKindText(PVUInt32 p) const { return texts_.GetString(Offset(p, kKind)); }
  const PVWChar* GetSystemId(PVUInt32 p) const { return texts_.GetString(Offset(p, kSystem)); }
  const PVWChar* GetPublicId(PVUInt32 p) const { return texts_.GetString(Offset(p, kPublic)); }
  bool IsInternal(PVUInt32 p) const;

private:
  enum Field : int { kKind = 0, kSystem = 4, kPublic = 8 };
  PVUInt32 Offset(PVUInt32 p, Field field) const;
  PVUInt32 AppendText(const PVWChar* text);

  PVStringPool texts_;
};
