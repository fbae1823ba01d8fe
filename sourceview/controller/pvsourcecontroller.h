#pragma once

#include "base/core/pvtypes.h"
#include "base/encoding/pvfileencoding.h"
#include "engine/editor/pvsourcemodefactory.h"
#include "sourcesettings/srceditsettings.h"
#include "sourceview/buffer/srceditsnapshot.h"
#include "sourceview/colour/srceditmarkupbuffer.h"
#include "sourceview/core/srceditcommandhost.h"
#include "sourceview/core/srceditselection.h"
#include "sourceview/core/srceditview.h"
#include "sourceview/tags/srcedittagcontext.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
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
class PVSourceController : public SrcEditNotifications, public SrcEditCommandHost, public SrcEditCaretHost {
public:
  // The selection marker of text exchanged with the document.
  static constexpr PVWChar kMarker = 0x0001;

  // The editor settings come from the start-up settings.
  explicit PVSourceController(PVCmdTarget* target);
  ~PVSourceController() override;

  // The editor settings in force; applying a record pushes what changed into
  // the buffer and lays the text out again, the selection kept.
  const SrcEditSettings& Settings() const { return settings_; }
  void ApplySettings(const SrcEditSettings& settings);
  // Colours, colouring profile and settings read again from the start-up settings.
  void ReloadSettings();
  // What the window showing the editor does when the font setting changed.
  void SetFontHandler(std::function<void()> handler) { fontChanged_ = std::move(handler); }
  // Flips the settings' view switch (command 20205), which no setting sets.
  void ToggleViewSwitch();
  // Holds keep the editor from painting while text is swapped; the count.
  PVInt32 HoldWindow(bool release);

  // A file into the buffer (none: an empty text), the history's operations
  // of the old text dropped; the load status (0, 25002, 25083, 25084).
  // Reloading puts the caret at the last line's start.
  int LoadFile(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM);
  int ReloadFile(const PVWChar* path, PVFileEncoding* encoding, bool* hasBOM);
  // Tabs first turned into spaces when the settings ask; true when written.
  bool SaveFile(const PVWChar* path, PVFileEncoding encoding, bool withBOM);
  void AppendText(std::u16string_view text);
  bool IsSelectionEmpty() const { return !view_.Core().Selection().IsActive(); }
  // "Line: L, Col: C" for the caret, both counted from 1 (a tab is one column).
  std::u16string LineColumnText() const { return view_.Core().LineColumnText(); }
  // Whether any character lies above 255 (the text needs more than one byte a character).
  bool HasWideCharacters() const;
  // The history's operations that act on the buffer's text go: done ones
  // up to the newest of them, and every undone one.
  void ForgetTextOperations();

  PVCmdTarget* GetCommandTarget() const { return target_; }
  SrcEditMarkupBuffer& Buffer() { return buffer_; }
  SrcEditView& View() { return view_; }
  SrcEditCore& Core() { return view_.Core(); }

  // The buffer takes the text, the selection comes from its markers.
  bool SetSourceText(std::u16string_view text);
  // Whether the text was changed in any way since SetSourceText gave it.
  bool IsTextEdited() const { return buffer_.GetModified(); }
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
  // The tag context takes the document's rules, and the pending offset is consumed.
  void Attach();

  // The element the caret stands in, read from the markup around it and
  // resolved through the rules the tag context holds.
  PVRules* TagContextRules() const { return tags_.GetRules(); }
  std::optional<std::u16string> EnclosingElementName();
  // That element's start tag as the inspector shows it; none while the
  // caret stands inside a comment or another construct that is no tag.
  // Read again only when the caret or the text changed.
  std::optional<PVSourceTag> EnclosingTag();
  // The value of that element's attribute of the document type's index; "" when none.
  std::u16string EnclosingAttribute(PVInt16 id) { return tags_.GetEnclosingAttribute(id); }
  SrcEditMarkupBuffer* GetSourceBuffer() override { return &buffer_; }
  SrcEditPos GetCaret() const override { return view_.Core().CaretPos(); }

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
  bool RunKeyedMacro(std::u16string_view keyText) override;
  bool MoveSelectionTo(PVInt32 line, PVInt32 offset) override;
  bool DeleteDraggedText() override;
  bool InsertDroppedText(const std::u16string& text) override;
  // In the HTML product mode: each file a link or an image reference,
  // addressed from the document's folder and escaped, re-formatted by the
  // pretty printer and inserted as one step (452).
  bool TakesDroppedFiles() const override;
  bool InsertDroppedFiles(const std::vector<std::u16string>& paths) override;
  bool OpenTypingRun() override { return BeginTypingRun() != nullptr; }
  void AddTyped(PVWChar c) override;
  void AddDeleted(PVWChar c) override;
  bool IsTyping() const override;
  bool CanUndo() const override;
  bool CanRedo() const override;
  bool IsRecordingMacro() const override;
  // The editor becomes the engine's active one, and the engine host hears of it.
  void ViewActivated() override;
  // The find pane's search text, which find next looks for.
  bool HasSearchText() const override;

private:
  // The operation through the command target, which takes it over.
  bool DispatchOperation(PVInt32 commandId, PVOperation* operation);
  // The open run while it is still the history's newest step.
  PVSourceTypingOperation* LiveTypingRun() const;

  // The caret at the start of the text's last line.
  void GoToLastLine();

  PVCmdTarget* target_;
  SrcEditSettings settings_;
  SrcEditMarkupBuffer buffer_;
  std::function<void()> fontChanged_;
  SrcEditView view_;
  SrcEditTagContext tags_{*this};
  // The last answer of EnclosingTag and what it was read from.
  struct ReadTag {
    SrcEditPos caret;
    PVUInt32 edits = 0;
    const PVRules* rules = nullptr;
    std::optional<PVSourceTag> tag;
  };
  std::optional<ReadTag> readTag_;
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
