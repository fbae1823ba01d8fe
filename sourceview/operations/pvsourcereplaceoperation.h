#pragma once

#include "sourceview/operations/pvsourceformatter.h"
#include "sourceview/operations/pvsourceoperation.h"

#include <optional>
#include <string>

// Replaces the selection by a text: the paste and typed-text commands, and
// inserting markup such as an empty element. Where the selection goes after
// Do and Redo follows the selection mode and its two counts.
class PVSourceReplaceOperation : public PVSourceChangeOperation {
public:
  // After Do and Redo: the new text selected.
  static constexpr PVInt32 kSelectNewText = 0;
  // From the new text's start: a caret the first count in, or a range from
  // there to the second count in.
  static constexpr PVInt32 kFromStart = 1;
  // The same from the new text's end; with both counts 0 the caret right
  // after the text.
  static constexpr PVInt32 kFromEnd = 2;

  PVSourceReplaceOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer);

  // The selection becomes the text (none: the clipboard's). Backspaces at
  // the text's start reach back over as many characters before an empty
  // selection.
  void ReplaceText(const std::optional<std::u16string>& text, PVInt32 mode, PVInt32 count);
  // Once the text is set, the selection after Do and Redo follows at once.
  void SetSelectionMode(PVInt32 mode, PVInt32 firstCount, PVInt32 secondCount);
  // The selected text; none for an empty selection.
  std::optional<std::u16string> GetSelectedText() const;

  // Commands 306 and 307 replay with the text; others by their name.
  PVWChar* GetScriptText() override;

protected:
  void ComputeAfterSelection() override;

private:
  // The place n characters into the new text from the captured selection's
  // start (a line feed starts the next line).
  std::pair<PVInt32, PVInt32> AdvanceFromStart(PVInt32 n) const;
  std::pair<PVInt32, PVInt32> AdvanceFromEnd(PVInt32 n) const;

  PVInt32 mode_ = kSelectNewText;
  PVInt32 firstCount_ = 0;
  PVInt32 secondCount_ = 0;
};

// Inserts a fixed text at the selection: an empty element, a rule; with a
// formatter re-formatted at the indentation of the selection's line.
class PVSourceInsertOperation : public PVSourceReplaceOperation {
public:
  PVSourceInsertOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                          const std::u16string& text, const PVSourceFormatter& formatter = {});
};

// The number of backspace characters (U+0008) a text starts with.
PVInt32 pvCountLeadingBackspaces(std::u16string_view text);
// One character back from a position: within its line, or from a line's
// start to the end of the line before (its break counts as one); the first
// line's start stays.
SrcEditPos pvStepBack(SrcEditPos pos);
