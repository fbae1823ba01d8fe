#pragma once

#include "engine/operations/pvsaveoperation.h"

#include <string>

class PVShellDocEditor;

// The operation that writes a document to its file (Save, 57603) or to a new
// path (Save As, 57604): the validity check, a backup copy when asked, the
// before-save event macros, then the markup in the document's encoding into
// a temporary file beside the target that replaces it only when every byte
// was written. References are made relative to the new place in the
// written markup only, and the document counts as saved only after the file
// was replaced; a failed write leaves the old file, the tree and the change
// count as they were. A remote document is written into its local copy,
// which then goes to its server; a refused upload leaves the document changed.
class PVSaveFileOp : public PVSaveOperation {
public:
  static constexpr PVInt32 kCmdSave = 57603;
  static constexpr PVInt32 kCmdSaveAs = 57604;

  PVSaveFileOp(PVInt32 commandId, PVShellDocEditor* editor);

  // A string value is the path; Save without one writes to the editor's file.
  // Ends with the validity check, which may cancel.
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;

protected:
  void Check() override;
  void Save() override;

private:
  void ValidateBeforeSave();
  void RunBeforeSaveMacros();
  std::u16string LocalCopyForRemote(const std::u16string& url);
  // Into the file of `path`; references are made relative to it unless kept.
  void WriteFile(const std::u16string& path, bool keepReferences);

  PVShellDocEditor* editor_;
};

// Saves a document to `newPath`: its markup in its output encoding (UTF-8
// when it has none known), with a byte-order mark for UTF-16 always and for
// UTF-8 when the document was read with one, and the document's line end
// appended when the markup does not end with a line break; references are
// written relative to `newPath`. The text is encoded and written a block at
// a time into a temporary file that replaces the target once complete.
// False with the errno in *error when the file cannot be written; failures
// of the writer propagate, and leave the file as it was too.
bool pvWriteSavedDocument(class PVDocument& document, std::u16string_view oldPath, std::u16string_view newPath,
                          int* error);
// The bytes of the plain-text view's text saved as the document: in the
// encoding its XML declaration names (the document's output encoding when it
// names none the program writes), with the document's byte-order mark and
// line-end rules.
std::string pvSavedSourceBytes(class PVDocument& document, class PVSourceController& source);
