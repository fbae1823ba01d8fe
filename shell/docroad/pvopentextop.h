#pragma once

#include "base/commands/pvoperation.h"

#include <string>

class PVDocServices;
class PVDocument;
class PVOpenQuestions;
struct PVOpenRequest;

// The operation that opens a file into the plain-text view (command 32):
// the file's text as it stands, with an empty document beside it that keeps
// the messages of the parse that failed when the open falls back here, and
// the rules the file is read with when it is shown as markup again: the
// request's, or those the rules choice finds. A direct open that finds none
// fails; the fallback shows the text without them.
class PVOpenTextOp : public PVOperation {
public:
  static constexpr PVInt32 kCmdOpenText = 32;

  PVOpenTextOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services, PVOpenQuestions& questions);

  // A string value is the path; an argument list gives the path, the
  // request and, from a failed open, a file-dialog object (skipped), the stop
  // option's checkbox and the failed document. Without a path, or without a
  // plain-text view, the command fails.
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

private:
  std::u16string ReadPath() const;
  // The rules the document gets; false when a direct open finds none.
  bool ChooseRules(PVDocument& document, const std::u16string& text);

  PVDocServices& services_;
  PVOpenQuestions& questions_;
  PVOpenRequest* request_ = nullptr;  // borrowed
  PVDocument* failed_ = nullptr;      // borrowed: the document of a parse that failed
  std::u16string path_;
  bool browseForRules_ = false;
  bool fallback_ = false;  // the open of a parse that stopped
};
