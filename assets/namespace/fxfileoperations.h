#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the trees do to items of the file system. Links are never followed
// when an item goes away: a link is removed, not what it points to.

enum class FXRenameResult { kRenamed, kTargetExists, kFailed };
// Renames without ever replacing: a name taken after the caller looked is
// refused as existing.
FXRenameResult FXRenameNoReplace(std::u16string_view oldPath, std::u16string_view newPath);

// Moves the item to the user's trash; false when that cannot be done.
bool FXMoveToTrash(std::u16string_view path);

enum class FXDropAction { kCopy, kMove, kLink };
// Copies, moves or links the item into the folder under its own name,
// refusing a name that is taken; false when nothing was done.
bool FXTransferItem(std::u16string_view path, std::u16string_view folder, FXDropAction action);

// Opens the item with the desktop's default application for it. The
// launcher can be replaced (tests); it answers whether the item opened.
using FXItemLauncher = std::function<bool(const std::string& uri)>;
bool FXOpenItem(std::u16string_view path);
FXItemLauncher FXSetItemLauncher(FXItemLauncher launcher);
