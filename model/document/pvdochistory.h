#pragma once

#include "base/core/pvtypes.h"

class PVGroupOperation;
class PVOperation;

// What a document's command target asks of its operation history. The
// history itself belongs to the editing engine, which attaches one to every
// document editor it makes; the model knows it only through this interface.
class PVDocHistory {
public:
  virtual ~PVDocHistory() = default;

  // Each gives the number of steps taken.
  virtual PVInt32 Undo(PVInt32 n = 1) = 0;
  virtual PVInt32 Redo(PVInt32 n = 1) = 0;
  virtual PVInt32 DropOldest(PVInt32 n) = 0;
  virtual PVInt32 DropAll() = 0;
  virtual PVInt32 RedoCount() const = 0;
  // The last operation done; null when none is.
  virtual PVOperation* GetCurrent() const = 0;

  // A nested group below the innermost level; closing it makes one group
  // operation of what it holds (the one given, or a new one).
  virtual PVDocHistory* BeginGroup(PVInt32 limit) = 0;
  virtual void EndGroup(PVGroupOperation* operation = nullptr) = 0;
  virtual bool IsGrouping() const = 0;
  // The number of open groups, nested ones included.
  virtual PVInt32 GroupDepth() const = 0;
};
