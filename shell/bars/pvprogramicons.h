#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where a program's icon is looked for, best first: the icon theme's icon
// named as the program's file, the icon of the desktop entry that starts the
// program (a name in the theme or a picture's full path), and the theme's
// icon of executable programs.
std::vector<std::u16string> pvProgramIconNames(std::u16string_view program);

// The Icon of the first desktop entry whose TryExec or Exec command names
// the program: a command with a "/" is its full path, one without it its
// file name. The entries are those of the "applications" folders of
// XDG_DATA_HOME, then of each folder of XDG_DATA_DIRS (their defaults when
// unset). None when no entry starts the program or it names no icon.
std::optional<std::u16string> pvDesktopEntryIcon(std::u16string_view program);
