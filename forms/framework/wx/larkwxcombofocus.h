#pragma once

class wxChoice;
class wxWindow;

// A drop-down list on GTK takes the focus in a button inside it, and the
// toolkit reports that button's focus changes for no window: they are
// reported as the choice's own (wxEVT_SET_FOCUS and wxEVT_KILL_FOCUS to
// the choice, wxEVT_CHILD_FOCUS up to its parents), as for every other
// control. The choice takes the focus also while its list is empty.
void LarkWxReportInnerFocus(wxChoice& choice);
// Whether the list of a combo box (a choice or an editable combo) is open:
// the toolkit's focus is in the list then, while the combo keeps it as its window sees it.
bool LarkWxIsListShown(const wxWindow& combo);
