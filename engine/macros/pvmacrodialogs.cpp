/*
 * Keeps the single pointer to the installed macro dialogs and swaps it on request.
 */
#include "engine/macros/pvmacrodialogs.h"

#include <utility>

namespace {

PVMacroDialogs* gMacroDialogs = nullptr;

}  // namespace

PVMacroDialogs* pvMacroDialogs() { return gMacroDialogs; }

PVMacroDialogs* pvSetMacroDialogs(PVMacroDialogs* dialogs) { return std::exchange(gMacroDialogs, dialogs); }
