#pragma once

// The cursor a macro sets for the document views (SetCursor of the
// Application and DocumentHost objects): the automation cursor type becomes
// the display cursor number the views show in place of their own choice
// until the next call; the default type (0) and unknown types give the views
// their own choice back. Program-wide, not per document.

// The display cursor number of an automation cursor type; -1 for none.
int pvDisplayCursorOfType(long cursorType);
void pvSetMacroCursor(long cursorType);
