#pragma once

#include "base/commands/pvoperation.h"

class PVDocEditor;

// Validates the whole document again (31) and shows the result; an entry of
// the history whose undo and redo validate again, since the validity the
// document had may have changed with the rules since.
class PVRevalidateOperation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 31;

  PVRevalidateOperation(PVInt32 commandId, PVDocEditor* editor);

  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Revalidate();

  PVDocEditor* editor_;  // not owned
};
