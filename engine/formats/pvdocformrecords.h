#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVFormatInfo;
class PVNode;

// The in-document forms and in-place controls of a document, as the
// editor's format records see them: the forms runtime gives the record
// (kind 8) of a node's part, and says whether an old one serves that part
// still. Without a runtime installed no node gets such a record.
class PVDocFormRecords {
public:
  // The parts of a node a record is made for.
  enum Part : PVInt32 { kContent = 0, kBefore = 1, kAfter = 2 };

  virtual ~PVDocFormRecords() = default;
  // The record for the part of a node of the target's document, or null.
  // The old record (may be null) is offered: answering it keeps it; any
  // other answer is a new record the caller owns.
  virtual PVFormatInfo* MakeRecord(PVDocEditor& target, PVNode* node, Part part, PVFormatInfo* old) = 0;
  // Whether the record may stay on a node for the part.
  virtual bool CanReuse(const PVFormatInfo& record, Part part) const = 0;
};

// Installs the runtime's records (null removes them); gives the one replaced.
PVDocFormRecords* pvSetDocFormRecords(PVDocFormRecords* records);
PVDocFormRecords* pvDocFormRecords();
