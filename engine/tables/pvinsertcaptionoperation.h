#pragma once

#include "model/editing/pvinsertoperation.h"

class PVDocEditor;
class PVNode;

// 20702: the table around the selection gets an empty caption as its first
// part, and the caret goes into it (as command 372 would put it there). A
// table that has a caption already only takes the caret into it; that
// needs no operation (see Handles).
class PVInsertCaptionOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 20702;
  explicit PVInsertCaptionOperation(PVDocEditor* editor);

  // The caret goes into the existing caption of the selection's table:
  // true when there is one.
  static bool SelectExistingCaption(PVDocEditor& editor);

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;

private:
  void AfterInsert() override;

  PVDocEditor* editor_;  // not owned
  PVNode* table_ = nullptr;
  PVInt16 caption_ = -1;
};
