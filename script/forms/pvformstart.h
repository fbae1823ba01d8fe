#pragma once

#include "platform/com/pvdispatch.h"

#include <functional>
#include <string_view>

// Forms that macros open by their file name.

// Creates the forms runtime's form object and calls its "StartForm" method
// late-bound with the path and run mode 0: the started form with a new
// reference, or null when the runtime is missing or the form did not start.
IDispatch* pvStartToolkitForm(std::u16string_view path);

enum class PVFormFileKind {
  kNone,           // no extension: nothing opens
  kLibraryForm,    // ".hhf" in any case: the program's own form dialog
  kToolkitForm,    // any other extension: the forms runtime
};
// By the extension of the path's file name.
PVFormFileKind pvFormFileKindOf(std::u16string_view path);

// CreateFormDlg of the forms' FormFuncs object: a ".hhf" form through the
// given opener of the program's form dialog, any other form through the
// forms runtime, nothing (null) without an extension.
using PVLibraryFormOpener = std::function<IDispatch*(std::u16string_view path)>;
IDispatch* pvCreateFormDlg(std::u16string_view path, const PVLibraryFormOpener& openLibraryForm);
