#pragma once

#include "base/pvoperation.h"

#include <string>

class PVDocServices;
class PVDocument;
struct PVOpenRequest;

// The operation that opens a file into the plain-text view (command 32):
// the file's text as it stands, with an empty document beside it that keeps
// the messages of the parse that failed when the open falls back here.
class PVOpenTextOp : public PVOperation {
public:
  static constexpr PVInt32 kCmdOpenText = 32;

  PVOpenTextOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services);

  // A string value is the path; an argument list gives the path, the
  // request and, from a failed open, a file-dialog object (skipped), the stop
  // option's checkbox and the failed document. Without a path, or without a
  // plain-text view, the command fails.
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  PVDocServices& services_;
  PVOpenRequest* request_ = nullptr;  // borrowed
  PVDocument* failed_ = nullptr;      // borrowed: the document of a parse that failed
  std::u16string path_;
  bool browseForRules_ = false;
};
