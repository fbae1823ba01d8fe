#pragma once

#include "base/core/pvtypes.h"

class PVDocEditor;
class PVMacroGroupOperation;
class PVOpHistory;

// The edits made in one document between opening and closing, as one undo
// step of that document: a macro's, or a component's that edits through
// many automation calls. Brackets nest (an inner step joins the outer one).
class PVMacroEditBracket {
public:
  // Opens the group of the document's edits; nothing for no document.
  explicit PVMacroEditBracket(PVDocEditor* document);
  // Closes the group keeping the edits, when it is still open.
  ~PVMacroEditBracket();
  PVMacroEditBracket(const PVMacroEditBracket&) = delete;
  PVMacroEditBracket& operator=(const PVMacroEditBracket&) = delete;

  // Closes the group into the document's history, or, when the edits are
  // not kept, undoes them first. A group with no step leaves none; a
  // document closed meanwhile gets nothing.
  void Close(bool keep);

private:
  PVDocEditor* document_;
  PVOpHistory* steps_ = nullptr;                // the document's open group
  PVMacroGroupOperation* operation_ = nullptr;  // owned until it enters the history
  PVInt32 changeCountBefore_ = 0;
};
