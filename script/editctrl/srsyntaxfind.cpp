/*
 * Searches and replaces text in the control, driven by a shared find state. SearchNext carries a
 * run of searches: it remembers where the run began, goes on to the end of the text, wraps once to
 * the part before the origin and then fails. Setting m_bNewSearch makes the next search begin a
 * new run at the selection. Replace All works through a range of its own and sets that flag
 * afterwards.
 */
#include "script/editctrl/srsyntaxeditctrl.h"

#include "platform/text/pvcase.h"
#include "platform/ui/pvuserinterface.h"
#include "script/editctrl/srfindstate.h"

#include <algorithm>

bool CSRSyntaxEditCtrl::FindAndSelect(unsigned flags, FINDTEXTEXW& find) {
  if (FindTextEx(flags, find) == -1) return false;
  SetSel(find.chrgText.cpMin, find.chrgText.cpMax);
  return true;
}

// A selected match is not found again, overlapping ones are. The wrapped
// part covers every start before the first one tried, so a match that
// reaches past that place is found too.
bool CSRSyntaxEditCtrl::SearchNext(const CSRFindState& state) {
  int s = 0;
  int e = 0;
  GetSel(s, e, true);
  // With [5, 8) selected the search starts at 6, which passes over the match at 5 but still finds
  // one at 6.
  const int start = s == e ? s : s + 1;
  if (m_bNewSearch) {
    m_nSearchOrigin = start;
    m_bNewSearch = 0;
  }
  const int length = GetTextLength();
  const int reach = static_cast<int>(state.findText.size()) - 1;
  FINDTEXTEXW find{{start, length}, state.findText, {}};
  if (m_nSearchOrigin < 0) find.chrg.cpMax = std::min(length + m_nSearchOrigin + reach, length);
  if (FindAndSelect(state.Flags(), find)) return true;
  // An origin of 0 means that the whole text was already covered, one below 0 that the wrap was
  // already used.
  if (m_nSearchOrigin <= 0) return false;
  find.chrg = {0, std::min(m_nSearchOrigin + reach, length)};
  // From here on the origin is a distance from the end of the text, so a replacement before it
  // does not spoil it: 40 in 100 characters becomes -60, and after a growth by 2 the sum 102 - 60
  // gives 42, the same place in the text.
  m_nSearchOrigin -= length;
  return FindAndSelect(state.Flags(), find);
}

void CSRSyntaxEditCtrl::FindNext() {
  const CSRFindState& state = CSRFindState::Instance();
  if (SearchNext(state)) return;
  m_bNewSearch = 1;
  SearchNext(state);
}

void CSRSyntaxEditCtrl::MarkAll(const CSRFindState& state) {
  const int length = GetTextLength();
  for (FINDTEXTEXW find{{0, length}, state.findText, {}}; FindTextEx(state.Flags(), find) != -1;
       find.chrg.cpMin = find.chrgText.cpMax)
    MarkLine(LineFromChar(find.chrgText.cpMin));
}

void CSRSyntaxEditCtrl::OnNotFound(const std::u16string&) { pvUserInterface().Beep(); }

void CSRSyntaxEditCtrl::NotFound(const std::u16string& findText) {
  m_bNewSearch = 1;
  OnNotFound(findText);
}

bool CSRSyntaxEditCtrl::ReplaceAll(const CSRFindState& state) {
  int s = 0;
  int e = 0;
  GetSel(s, e, true);
  int from = state.scope == 1 ? s : 0;
  int to = state.scope == 1 ? e : GetTextLength();
  const int growth = static_cast<int>(state.replaceText.size()) - static_cast<int>(state.findText.size());
  int replaced = 0;
  SuspendRedraw();
  {
    const OneUndoStep oneStep(*this);
    for (;;) {
      FINDTEXTEXW find{{from, to}, state.findText, {}};
      if (!FindAndSelect(state.Flags(), find) || !ReplaceSel(state.replaceText, true)) break;
      // The search goes on behind the inserted text, so replacing "a" by "aa" comes to an end: the
      // match [3, 4) has growth 1 and the next search starts at 5. This counts on a match being as
      // long as the find text.
      from = find.chrgText.cpMax + growth;
      to += growth;
      ++replaced;
    }
  }
  m_bNewSearch = 1;
  if (replaced == 0) NotFound(state.findText);
  SetSel(s, state.scope == 1 ? to : e);
  ResumeRedraw();
  return replaced > 0;
}

bool CSRSyntaxEditCtrl::OnFindButton(int buttonId) {
  const CSRFindState& state = CSRFindState::Instance();
  switch (buttonId) {
    case SRReplaceButtons::kReplace: {
      const std::u16string selected = GetSelText();
      const bool matches = state.matchCase ? selected == state.findText : pvEqualNoCase(selected, state.findText);
      // Replace changes the selection only if it is itself a match; otherwise the button just
      // moves on to the next one.
      if (!selected.empty() && matches) ReplaceSel(state.replaceText, true);
      [[fallthrough]];
    }
    case SRReplaceButtons::kFindNext:
      if (SearchNext(state)) return true;
      NotFound(state.findText);
      return false;
    case SRReplaceButtons::kReplaceAll: return ReplaceAll(state);
    default: return false;
  }
}
