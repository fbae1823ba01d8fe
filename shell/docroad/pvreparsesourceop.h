#pragma once

#include "shell/docroad/pvopenfileop.h"

// Reading a document again from the text of its plain-text view (252):
// the text is parsed as a file is opened, its rules found afresh from its
// DOCTYPE or schema with the document's path for relative references, and
// a new editor takes the old one's place in the document's window. The old
// editor and its history go with it, so the command cannot be undone; a
// changed document stays changed. Text that does not parse leaves the old
// editor as it was, with the parser's first error in the message.
class PVReparseSourceOp : public PVOpenFileOp {
public:
  static constexpr PVInt32 kCmdReparse = 252;

  PVReparseSourceOp(PVCmdTarget* target, PVDocServices& services, PVOpenQuestions& questions);

  // The arguments: the text, the document's path (empty for an untitled
  // document), the request whose document takes the new editor, and
  // whether the old document had unsaved changes.
  void ExecuteCommand(PVCommand& command) override;
  // Command 252 has no statement name: nothing is recorded.
  PVWChar* GetScriptText() override { return nullptr; }

protected:
  PVUInt16 OpeningMessage() const override;
  void FailUnparsed(PVDocument& document, PVInt32 fatalCode) override;
  void HandToEditor(std::unique_ptr<PVDocument> document) override;

private:
  bool modified_ = false;
};
