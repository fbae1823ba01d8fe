#pragma once

#include "model/nodes/pvcontentnode.h"

#include <span>

class PVParamEntityTable;

// A marked section (kind 10); a CDATA section of an XML document is one with
// status CDATA. Status words: TEMP 1, INCLUDE 2, CDATA 4, RCDATA 8, IGNORE 16.
class PVMarkedSectionNode : public PVContentNode {
  friend class PVNode;  // dispatches the Do members (pvnodeclasses.h)

public:
  enum Status : PVUInt16 { kTemp = 1, kInclude = 2, kCData = 4, kRCData = 8, kIgnore = 16 };

  PVMarkedSectionNode() { SetKind(kKindMarkedSection); }
  PVMarkedSectionNode(const PVMarkedSectionNode& other);
  ~PVMarkedSectionNode();

  void SetStatus(PVUInt16 bits) { ownStatus_ = bits; }
  PVUInt16 GetStatus() const { return ownStatus_; }
  PVUInt16 GetStoredEffectiveStatus() const { return effectiveStatus_; }
  void SetEffectiveStatus(PVUInt16 bits) { effectiveStatus_ = bits; }
  // Ids kept below the new count stay; new places hold 0.
  void SetEntityCount(PVUInt16 n);
  PVUInt16 GetEntityCount() const { return entityCount_; }
  // Both throw std::out_of_range for a place past the count.
  void SetEntityId(PVUInt16 i, PVUInt16 id);
  PVUInt16 GetEntityId(PVUInt16 i) const;
  PVMarkedSectionNode* CopyEmpty() const;
  // The keywords of the own or the effective status; new heap string.
  PVWChar* KeywordText(bool effective) const;
  // Own status plus the keywords of the listed parameter entities the table
  // knows, reduced by precedence; stored as the effective status.
  PVUInt16 GetEffectiveStatus(const PVParamEntityTable* table);
  // "<open>name<close>" for each listed entity the table knows, separated by
  // spaces; new heap string.
  PVWChar* EntityListText(const PVParamEntityTable* table, PVWChar open, PVWChar close) const;
  // "effective (own entities)"; in a buffer shared by every marked section,
  // valid until the next call.
  const PVWChar* DisplayText(const PVParamEntityTable* table, PVWChar open, PVWChar close) const;
  // Keeps one keyword by precedence (IGNORE, CDATA, RCDATA, INCLUDE) and TEMP.
  static PVUInt16 ResolveStatus(PVUInt16 bits);

protected:
  // Refinements of the node operations.
  PVMarkedSectionNode* DoClone() const;
  void DoWrite(PVStream& stream);
  void DoRead(PVStream& stream);
  PVUInt32 DoWrittenSize() const;
  PVInt16 DoGetElementId() const;

private:
  std::span<const PVUInt16> EntityIds() const { return {entityIds_, entityCount_}; }

  PVUInt16 ownStatus_ = kInclude;  // in the tail of the text record
  PVUInt16* entityIds_ = nullptr;  // parameter entities of the status list; owned, in the node storage
  PVUInt16 entityCount_ = 0;
  PVUInt16 effectiveStatus_ = kInclude;
};
