#pragma once

// The codes the page set-up answers, as macros receive them.
enum PageSetupCode : int {
  kPageSetupDone = 0,
  kPageSetupDialogOk = 1,         // the dialog was closed with OK
  kPageSetupDialogCancelled = 2,  // the dialog was cancelled: the record is unchanged
  kPageSetupUnloadable = -1,      // the file cannot be loaded as XML
  kPageSetupIncomplete = -3,      // no page master, column count or readable cell
  kPageSetupNoRecord = -4,        // no record, no file name, or an unexpected failure of an import
  kPageSetupNotWritten = -6,      // the sheet was not built, parsed or saved
  kPageSetupNoMemory = -7,
};
