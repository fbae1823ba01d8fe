/*
 * Makes forms open in wx dialogs by installing a maker that allocates one per call.
 */
#include "script/host/wx/pvwxformdlg.h"

#include "script/forms/wx/slwxformdlg.h"
#include "script/host/forms/pvformdlg.h"

void pvUseWxProductFormDialogs() {
  slUseWxFormDialogs();
  pvSetFormDlgMaker([](PVScriptHost* host) -> CSLFormDlg* { return new PVFormDlgOn<CSLWxFormDlg>(host); });
}
