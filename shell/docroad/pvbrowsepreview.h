#pragma once

#include <string>

class PVDocEditor;

// Writes the document of an editor as the browse view's preview file: its
// markup as saved, an XML document with a style-sheet instruction for the
// display style sheet (when one is given) so that the browser shows it as
// the editor does. The file lies in a private folder of the process (made
// 0700 on first use) under a name no one can guess; the editor's earlier
// preview file is deleted first and the new one becomes the editor's, so
// it goes with the editor. Returns the file's URL, empty when it could
// not be written.
std::u16string pvWriteBrowsePreview(PVDocEditor& editor, const std::u16string& styleSheetPath);
