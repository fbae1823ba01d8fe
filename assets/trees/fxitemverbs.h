#pragma once

#include "assets/namespace/fxfileoperations.h"

#include <string>
#include <vector>

// The verbs the trees offer on a file-system item, as a file manager has
// them: the clipboard's cut and copy, the trash after a question, paste and
// drops into a folder.

// Puts the item on the clipboard as a file, marked cut or copied for file managers.
bool FXCutItem(std::u16string_view path);
bool FXCopyItem(std::u16string_view path);
// Asks, then moves the item to the trash; a failure is told. Whether it went.
bool FXTrashItem(std::u16string_view path, std::u16string_view name);
// The files on the clipboard into the folder: moved when they were cut,
// else copied. How many arrived; a failure is told.
int FXPasteInto(std::u16string_view folder);
// Dropped files into the folder; how many arrived; a failure is told.
int FXDropInto(std::u16string_view folder, const std::vector<std::u16string>& files, FXDropAction action);
// What a drop does without a menu: Ctrl copies, Ctrl and Shift link, else it moves.
FXDropAction FXDefaultDropAction(bool ctrl, bool shift);
