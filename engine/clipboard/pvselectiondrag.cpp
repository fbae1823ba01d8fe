/*
 * Remembers where a selection lay when its drag began and builds the range and its markup from
 * that record on request.
 */
#include "engine/clipboard/pvselectiondrag.h"

#include "base/core/pvfailure.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "model/document/pvspan.h"

bool PVSelectionDrag::Begin(PVDocEditor& editor) {
  // Clearing before the checks means a false return leaves no trace of an earlier drag.
  End();
  const PVCaretPos* selection = editor.GetSelection();
  if (!selection || selection->IsCollapsed() || !selection->GetContainer()) return false;
  source_ = &editor;
  container_ = selection->GetContainer();
  start_ = selection->GetStart();
  end_ = selection->GetEnd();
  return true;
}

const std::u16string& PVSelectionDrag::GetText() {
  if (!text_) {
    // Filled before the editor is asked, so a failed attempt leaves an empty text and is not
    // repeated.
    text_.emplace();
    if (source_) {
      try {
        *text_ = source_->GetRangeMarkup(GetRange());
      } catch (Failure* failure) {
        // No text to offer: the drag carries nothing for other programs.
        pvDiscardFailure(failure);
        text_->clear();
      }
    }
  }
  return *text_;
}

void PVSelectionDrag::End() { *this = PVSelectionDrag{}; }

PVSpan PVSelectionDrag::GetRange() const { return PVSpan(container_, start_, end_); }
