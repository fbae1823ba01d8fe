#pragma once

#include "base/core/pvtypes.h"

#include <functional>
#include <string>

class PVDocEditor;
class PVDocument;

// The selection marked by U+0001 before its end and before its start while
// the document passes through its source text. The markers leave the tree
// when the guard goes, on every path out (a failing save included), so that
// none ever reaches a saved file.
class PVSelectionMarkers {
public:
  static constexpr PVWChar kMarker = 0x0001;

  explicit PVSelectionMarkers(PVDocEditor& editor);
  ~PVSelectionMarkers();
  PVSelectionMarkers(const PVSelectionMarkers&) = delete;
  PVSelectionMarkers& operator=(const PVSelectionMarkers&) = delete;

  // Takes the markers out now; later calls do nothing.
  void Remove();
  // Takes every marker out of the document's text, wherever edits moved it.
  static void RemoveAll(PVDocument& document);

private:
  PVDocEditor& editor_;
  bool inserted_ = false;
};

// The document's markup as the source view shows it (re-formatted as saving
// does), the selection marked.
std::u16string pvSourceTextWithMarkers(PVDocEditor& editor);

// Writes the document (never a marker) to the file through a temporary file
// renamed over it: a writer that dies leaves the old file whole. False with
// the errno in *error when the file cannot be written.
bool pvSaveEditorDocument(PVDocEditor& editor, const std::u16string& path, int* error);

// Writes a preview copy for the browser: to the path when given, else to a
// new file with a unique name (made with O_EXCL) in a private folder (0700)
// of its own, named with the document's extension ("xml" when it has none).
// The copy starts with a byte-order mark in the Unicode output encodings.
// The path written, or empty after a failure, which is reported.
std::u16string pvWritePreviewFile(PVDocEditor& editor, const PVWChar* path);
// The editor's preview copy written again (a first one made when it has
// none); true when it succeeded.
bool pvRefreshPreviewFile(PVDocEditor& editor);
// A new empty file with a unique name and the extension in a private folder
// (0700) of its own; empty, with errno in *error, when either cannot be made.
std::string pvNewPreviewFile(const std::string& extension, int* error);
// Removes a preview copy and the private folder made for it.
void pvDeletePreviewFile(const std::u16string& path);


// Asks before a changed document goes: true to go on (saved, or not wanted),
// false to stop. With noCancel the question has no cancelling button.
bool pvSaveModified(PVDocEditor& editor, bool noCancel);
// The file dialog of Save As; the program installs it. Without one the
// answer is false.
using PVSaveAsDialog = std::function<bool(PVDocEditor&)>;
void pvSetSaveAsDialog(PVSaveAsDialog dialog);
bool pvSaveAsWithDialog(PVDocEditor& editor);
