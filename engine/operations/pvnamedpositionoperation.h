#pragma once

#include "base/commands/pvoperation.h"

#include <string>

class PVDocEditor;
class PVNamedPosition;

// Commands 161 (go to), 323 (remove) and 366 (store) of a named position,
// and 1000-1999 (go to the position at that index, arriving as 161).
// Removing and storing are kept in the history: undo puts back the position
// that the name had before.
class PVNamedPositionOperation : public PVOperation {
public:
  static constexpr PVInt32 kFirstByNumber = 1000;
  static constexpr PVInt32 kLastByNumber = 1999;

  PVNamedPositionOperation(PVInt32 commandId, PVDocEditor* editor);
  ~PVNamedPositionOperation() override;

  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;
  void Undo() override;
  void Redo() override;

  const std::u16string& GetName() const { return name_; }

private:
  // The kept position and the one under the name change places.
  void ExchangeKept();

  PVDocEditor* editor_;  // not owned
  std::u16string name_;
  PVNamedPosition* kept_ = nullptr;  // owned while it is out of the table
  PVInt32 number_ = -1;              // index of a go-to by number
};
