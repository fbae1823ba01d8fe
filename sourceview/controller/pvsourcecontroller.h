#pragma once

#include "base/core/pvtypes.h"
#include "sourceview/buffer/srceditsnapshot.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/core/srceditselection.h"
#include "sourceview/core/srceditview.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class PVCmdTarget;
class PVDocument;
class PVOperation;
class PVSourceTypingOperation;

// The plain-text view of one document editor: the text buffer and its
// editor, with or without a window. It moves the document's markup into
// the buffer, taking the selection from its two markers, hands the text out
// again piece by piece with the markers put back at the selection, and
// positions by character offset.
class PVSourceController : public SrcEditNotifications, public SrcEditCommandHost {
public:
  // The selection marker of text exchanged with the document.
  static constexpr PVWChar kMarker = 0x0001;

  explicit PVSourceController(PVCmdTarget* target);
  ~PVSourceController() override;

  PVCmdTarget* GetCommandTarget() const { return target_; }
  SrcEditMarkupBuffer& Buffer() { return buffer_; }
  SrcEditView& View() { return view_; }
  SrcEditCore& Core() { return view_.Core(); }

  // The buffer takes the text, the selection comes from its markers.
  bool SetSourceText(std::u16string_view text);
  // Removes the first two markers and selects between them; with fewer,
  // the caret goes to the text's start and the result is false.
  bool TakeSelectionMarkers();
  // A character offset and a (line, column) place, line ends counted at
  // their length both ways.
  int GoToOffset(PVInt32 offset);
  PVInt32 OffsetOf(PVInt32 line, PVInt32 column) const;
  void GetSelectionOffsets(PVInt32& start, PVInt32& end) const;
  // The text in pieces, a marker piece (one U+0001) at each end of the
  // selection; an empty selection gives two markers side by side.
  void BeginTextWalk(bool wholeText);
  const PVWChar* NextTextPiece(std::size_t& length);
  // The buffer's text and selection go into `save`, `restore`'s come back;
  // -1 when either is missing.
  int SwapSnapshot(SrcEditSnapshot* restore, SrcEditSnapshot* save);
  int RestoreSnapshot(SrcEditSnapshot* snapshot) { return SwapSnapshot(snapshot, snapshot); }
  // The message for a load status: the long-line notice (25083, 25084),
  // else the status's own text or "Undefined error <status>".
  static std::u16string LoadProblemText(int status, const PVWChar* documentName);
  void ReportLoadProblem(int status, const PVWChar* documentName);
  // The offset the next attach goes to, -1 for none.
  static PVInt32& PendingGoToOffset();
  // Consumes the pending offset.
  void Attach();

  // The typing run: opened through the command target (command 441) so
  // that it enters the history, closed with the selection after typing.
  PVSourceTypingOperation* BeginTypingRun();
  void CloseTypingRun() override;
  PVSourceTypingOperation* TypingRun() const { return typing_; }

  // The last text that did not parse: the results show its messages.
  PVDocument& KeepFailedParse(std::unique_ptr<PVDocument> document);

  void CaretChanged() override {}
  void SelectionChanged() override {}

  // The editor window's side.
  bool DispatchCommand(PVInt32 commandId) override;
  bool MoveSelectionTo(PVInt32 line, PVInt32 offset) override;
  bool DeleteDraggedText() override;
  bool InsertDroppedText(const std::u16string& text) override;
  bool OpenTypingRun() override { return BeginTypingRun() != nullptr; }
  void AddTyped(PVWChar c) override;
  void AddDeleted(PVWChar c) override;
  bool IsTyping() const override;
  bool CanUndo() const override;
  bool CanRedo() const override;
  bool IsRecordingMacro() const override;

private:
  // The operation through the command target, which takes it over.
  bool DispatchOperation(PVInt32 commandId, PVOperation* operation);
  // The open run while it is still the history's newest step.
  PVSourceTypingOperation* LiveTypingRun() const;

  PVCmdTarget* target_;
  SrcEditMarkupBuffer buffer_;
  SrcEditView view_;
  mutable PVSourceTypingOperation* typing_ = nullptr;  // owned by the history
  std::unique_ptr<PVDocument> failedParse_;

  struct TextWalk {
    bool markerDue = false;
    const PVWChar* rest = nullptr;
    std::size_t restLength = 0;
    PVInt32 delivered = 0;
    bool startGiven = false;
    bool endGiven = false;
    PVInt32 start = 0;
    PVInt32 end = 0;
  } walk_;
};
