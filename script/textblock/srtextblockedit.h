#pragma once

#include "script/textblock/srtextblock.h"

#include <vector>

// A text block with a selection (anchor and active end, the caret at the
// active end) and the moves and selections that keyboard and mouse make.
class CSRTextBlockEdit : public CSRTextBlock {
public:
  CSRTextBlockEdit();

  void Reset() override;

  // Ends are clamped to the text; active −1 is the end of the text.
  void SetSel(int anchor, int active);
  // TRUE when the selection is not empty; ordered puts the smaller end first.
  bool GetSel(int& a, int& b, bool ordered = false) const;
  bool HasSelection() const { return m_nAnchor != m_nActive; }
  bool DeleteSelection();
  bool SetSelectionCharFormat(const CHARFORMATW& cf);
  bool SetSelectionParaFormat(const PARAFORMAT& pf);

  // −1: the start of the selection, or the caret when nothing is selected.
  int LineOf(int pos = -1) const;
  // −1: the caret's line.
  int LineStart(int line = -1) const;

  int CharLeft(int pos) const;
  int CharRight(int pos) const;
  int WordLeft(int pos) const;
  int WordRight(int pos) const;
  void SelectWord(int pos, bool extend);
  void SelectParagraph(int pos, bool extend);

  // The selection's highlight on each line that meets clip, relative to the
  // clip's top-left: a selected break shows as one extra cell.
  std::vector<SRRect> SelectionRects(const SRRect& clip);

  int Anchor() const { return m_nAnchor; }
  int Active() const { return m_nActive; }
  SRPoint Caret() const { return m_ptCaret; }

  bool m_bSelChanged = false;

private:
  bool IsWordChar(int pos) const;
  void ExtendOrSelect(int pos, int start, int end, bool extend);

  int m_nAnchor = 0;
  int m_nActive = 0;
  SRPoint m_ptCaret;
};
