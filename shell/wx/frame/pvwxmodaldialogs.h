#pragma once

// Ends every dialog that runs modally, as if it had been cancelled; true
// when one ran. A modal dialog lives on the stack of the code that shows it,
// so a window about to close under it (its parent) waits until that code
// has gone on.
bool pvEndModalDialogs();
