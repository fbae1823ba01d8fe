#pragma once

#include "base/commands/pvoperation.h"

#include <memory>
#include <optional>

class PVDocEditor;
class PVDocument;
class PVNode;
class PVSourceController;

// Leaving the plain-text view (20206 for tags on, 20207 for the normal
// view): the view's text parsed into a new document that takes the old
// one's place, after the document's macros allowed the change; Undo gives
// the old document back and shows the text again, Redo the new one in the
// view it went to. Text that does not parse keeps the view, with the caret
// on the failing line and the messages in the results.
class PVSourceToTreeOperation : public PVOperation {
public:
  PVSourceToTreeOperation(PVInt32 commandId, PVDocEditor& editor, PVSourceController& controller);
  ~PVSourceToTreeOperation() override;

  void Do() override;
  void Undo() override;
  void Redo() override;
  // Parses the text and keeps nothing; on failure as Do fails, without
  // raising. Whether it parsed.
  bool ParseOnly();

private:
  // Where the selection's marks were found in the parsed tree.
  struct MarkSpan {
    PVNode* node = nullptr;
    PVUInt32 start = 0, end = 0;
  };
  int ViewTypeLeftFor() const;
  // Leaves without parsing when the text was not edited; false otherwise.
  bool LeaveUnedited();
  // The parsed text; null when it does not parse.
  std::unique_ptr<PVDocument> Parse();
  // The parse failed: the caret on the failing line, the messages shown.
  [[noreturn]] void Refuse();
  void ShowFailure();
  void SelectMarked();

  PVDocEditor& editor_;
  PVSourceController& controller_;
  std::unique_ptr<PVDocument> other_;  // the document not shown
  std::optional<MarkSpan> selection_;
  std::unique_ptr<PVDocument> failed_;  // until the controller keeps it
  // The place of the failed parse's error in the view's text (line 0: the
  // parser named none).
  PVInt32 errorLine_ = 0;
  PVInt32 errorColumn_ = 0;
};

// Validating the plain-text view's text (20801 in the view): the text is
// parsed as leaving the view parses it and the tree is left as it is; the
// result is shown, with the messages in the results when it does not parse.
class PVSourceValidateOperation : public PVOperation {
public:
  PVSourceValidateOperation(PVInt32 commandId, PVDocEditor& editor, PVSourceController& controller);
  void Do() override;

private:
  PVDocEditor& editor_;
  PVSourceController& controller_;
};

// The selection of the text, as two characters put into the text where it
// lies in character content, found again in the parsed tree.
struct PVSourceSelectionMarks {
  PVWChar start = 0xE000, end = 0xE001;
};
