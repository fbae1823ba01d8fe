#pragma once

#include "sourceview/operations/pvsourceformatter.h"
#include "sourceview/operations/pvsourceoperation.h"

#include <string>
#include <string_view>

// Markup of the plain-text view laid out again by the pretty printer: the
// whole text (444), or the selected lines from the first one's start (440;
// the whole text without a selection when the command asks for it). The
// white space the text starts with stays and sets the printer's
// indentation; the new text is selected after Do and Redo (the caret stays
// where it was when nothing was selected), Undo gives the old text back.
class PVSourceReformatOperation : public PVSourceChangeOperation {
public:
  static constexpr PVInt32 kReformatLines = 440;
  static constexpr PVInt32 kReformatAll = 444;

  // Raises the default failure for 440 without a selection unless whole is
  // set, and when the printer leaves the text as it is.
  PVSourceReformatOperation(PVInt32 commandId, PVCmdTarget* target, SrcEditCore* window, SrcEditBuffer* buffer,
                            const PVSourceFormatter& formatter, bool wholeWithoutSelection);

  // Nothing is recorded: the commands have no statement.
  PVWChar* GetScriptText() override { return nullptr; }

protected:
  void ComputeAfterSelection() override;

private:
  bool hadSelection_ = false;
};

// The text re-formatted: its leading white space kept and measured in
// columns (a tab to the next multiple of tabWidth), the rest formatted at
// that indentation, a final line break kept.
std::u16string pvReformatSourceText(std::u16string_view text, PVInt32 tabWidth, const PVSourceFormatter& formatter);
