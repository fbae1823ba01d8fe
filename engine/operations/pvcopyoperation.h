#pragma once

#include "base/commands/pvoperation.h"
#include "engine/operations/pvdeleteselectionoperation.h"

#include <string>

class PVDocEditor;
class PVDocument;
class PVSpan;

// The markup of the document's whole content, as the clipboard offers it.
std::u16string pvClipboardMarkupOf(PVDocument& document);

// Keeps a copy of the span's content as the clipboard document and offers
// its markup on the clipboard, both as text and in the program's own format,
// so that a paste inside the program gives the elements back. False when
// the clipboard could not take it (the copy is kept all the same).
bool pvCopySpanToClipboard(PVDocEditor& editor, const PVSpan& span);

// What a copy or cut takes: the selection, or, at a caret inside a folded
// node or an object the display shows as a unit, that node whole. False
// when a plain caret leaves nothing to take.
bool pvClipboardRange(const PVDocEditor& editor, PVSpan& range);

// Copy (57634): the selection goes to the clipboard; the document does not
// change, so the operation is not kept in the history.
class PVCopyOperation : public PVOperation {
public:
  static constexpr PVInt32 kCommandId = 57634;

  explicit PVCopyOperation(PVDocEditor* editor);
  void Do() override;
  bool WantsWaitCursor() override { return false; }

private:
  PVDocEditor* editor_;  // not owned
};

// Cut (57635): the selection goes to the clipboard and is deleted; undo
// puts it back, the clipboard keeps it.
class PVCutOperation : public PVDeleteSelectionOperation {
public:
  static constexpr PVInt32 kCommandId = 57635;

  explicit PVCutOperation(PVDocEditor* editor);
  void TakeArguments(PVCommand& command) override;
  void Do() override;

private:
  PVDocEditor* editor_;  // not owned
};
