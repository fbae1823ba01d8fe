/*
 * Makes form dialogs through a maker function that can be set, and opens library forms in them;
 * until one is set, pvNewFormDlg answers null.
 */
#include "script/host/forms/pvformfuncs.h"

#include "script/forms/pvformstart.h"
#include "script/host/forms/pvformdlg.h"

namespace {

PVFormDlgMaker gFormDlgMaker = nullptr;

}  // namespace

void pvSetFormDlgMaker(PVFormDlgMaker maker) { gFormDlgMaker = maker; }

CSLFormDlg* pvNewFormDlg(PVScriptHost* host) { return gFormDlgMaker ? gFormDlgMaker(host) : nullptr; }

IDispatch* PVFormFuncs::CreateFormDlg(std::u16string_view path) {
  return pvCreateFormDlg(path, [this](std::u16string_view file) { return OpenLibraryFormIn(pvNewFormDlg(owner_), file); });
}
