/*
 * Filters typing through wxEVT_CHAR: a key event that is skipped goes on to the control and takes
 * effect, and one that is not skipped is dropped.
 */
#include "output/pagesetup/wx/pvwxnumberedit.h"

#include "output/pagesetup/dialog/pvnumberedit.h"

#include <wx/textctrl.h>

namespace {

// Keys that move the focus or work the field rather than type into it.
bool movesOrCommands(const wxKeyEvent& event) {
  const wxChar typed = event.GetUnicodeKey();
  return typed == WXK_NONE || typed == WXK_TAB || typed == WXK_RETURN || typed == WXK_ESCAPE || event.HasAnyModifiers();
}

bool roomFor(const wxTextCtrl& field, wxChar typed, unsigned length) {
  // Backspace passes in a full field too, or the text could not be shortened with it.
  if (typed == WXK_BACK) return true;
  long from = 0, to = 0;
  field.GetSelection(&from, &to);
  // Selected characters are about to be replaced and do not count: with a length of 8, a full
  // field with 2 selected gives 6 and takes the key.
  return field.GetValue().length() - (to - from) < length;
}

}  // namespace

void pvLimitTyping(wxTextCtrl& field, unsigned length) {
  field.Bind(wxEVT_CHAR, [&field, length](wxKeyEvent& event) {
    if (movesOrCommands(event) || roomFor(field, event.GetUnicodeKey(), length)) event.Skip();
  });
}

void pvMakeNumberEdit(wxTextCtrl& field, unsigned length) {
  field.Bind(wxEVT_CHAR, [&field, length](wxKeyEvent& event) {
    if (movesOrCommands(event)) return event.Skip();
    const wxChar typed = event.GetUnicodeKey();
    if (numberEditLetsThrough(field.GetValue().ToStdString(wxConvUTF8), char32_t(typed)) &&
        roomFor(field, typed, length))
      event.Skip();
  });
}
