#pragma once

class wxTextCtrl;

// Typing into the field stops at that many characters; texts the page
// writes are shown whole (the toolkit's own limit would cut them).
void pvLimitTyping(wxTextCtrl& field, unsigned length);

// Makes a text field a number field of at most that many typed
// characters: characters other than digits, backspace and one decimal
// point are dropped (pvnumberedit.h); the keys that move between controls
// still do.
void pvMakeNumberEdit(wxTextCtrl& field, unsigned length);
