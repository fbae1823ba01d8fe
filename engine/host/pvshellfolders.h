#pragma once

#include <string>

// The user's folders that the settings name by the shell's folder ids, taken
// from the XDG user directories (XDG_DESKTOP_DIR, XDG_DOCUMENTS_DIR,
// XDG_TEMPLATES_DIR in the environment or in user-dirs.dirs of the user's
// configuration folder) and, for the per-user data, the settings folder.
enum PVShellFolderId : int {
  kShellDesktop = 0,
  kShellPersonal = 5,  // the documents folder
  kShellDesktopDirectory = 16,
  kShellTemplates = 21,
  kShellAppData = 26,
};

// The folder's path (UTF-8, no trailing "/"). A folder the user did not set
// is the XDG default below the home folder (Desktop, Documents, Templates); an
// id of no such folder gives the home folder, and an unknown home the root.
std::string pvGetShellFolder(int folderId);
// The documents folder.
std::string pvGetDocumentsDir();
