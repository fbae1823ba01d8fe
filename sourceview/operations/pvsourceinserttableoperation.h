#pragma once

#include "base/memory/pvheap.h"
#include "sourceview/operations/pvsourcereplaceoperation.h"

#include <memory>
#include <string>

// A new table in the plain-text view: its markup (built by the table
// builders of the normal view) in the selection's place, laid out at the
// line's indentation, recorded with the statement of the command that made
// it (Selection.InsertCALSTable for 206, Selection.InsertTable for 20707).
class PVSourceInsertTableOperation : public PVSourceInsertOperation {
public:
  // The statement is taken over (a heap string; none records nothing).
  PVSourceInsertTableOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                               const std::u16string& markup, const PVSourceFormatter& formatter, PVWChar* statement);

  PVWChar* GetScriptText() override;

private:
  std::unique_ptr<PVWChar, PVFreeDeleter> statement_;
};
