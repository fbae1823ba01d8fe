#pragma once

#include "base/commands/pvoperation.h"

#include <memory>
#include <string>
#include <vector>

class PVCommand;
class PVDocEditor;
class PVDocument;
class PVNode;
class PVSpan;

// Operations on a whole document or its views: moving the selection's
// content to a position (282, a drop), validation (20801 the document, 20832
// the selection), revert to the saved file (320) and the browser preview
// (20000 with the browser, 20221-20224 the configured ones), the
// inline-images switch (20203), and saving (57, 58, 57603, 57604 with a
// value; Save As without one asks for the target).
// The factory's answer for those commands, null for any other.
PVOperation* pvCreateDocumentOperation(PVDocEditor& editor, PVCommand& command);

// The selection's content moves to the span the command points to (282, a
// drop); undone by moving it back. Refused inside entity references and
// read-only regions.
class PVMoveOperation : public PVOperation {
public:
  PVMoveOperation(PVInt32 commandId, PVDocEditor& editor);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

protected:
  PVDocEditor& GetEditor() const { return editor_; }
  // The content of the source goes to the target.
  void SetSpans(const PVSpan& source, const PVSpan& target);
  // Where the content stands before the next run, and where it goes.
  PVSpan& Source() { return *source_; }
  PVSpan& Target() { return *target_; }

private:
  PVDocEditor& editor_;
  std::unique_ptr<PVSpan> source_;
  std::unique_ptr<PVSpan> target_;
  std::unique_ptr<PVObject> memento_;
};

class PVValidateOperation : public PVOperation {
public:
  PVValidateOperation(PVInt32 commandId, PVDocEditor& editor);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  bool WholeDocument() const;

private:
  void ShowFailure(PVDocument& document);

  PVDocEditor& editor_;
  bool quiet_ = false;
};

// Shows the document's pictures inline, or stops showing them; kept in the
// history (undone like an edit) without counting as a change. An argument
// that asks for the state already in force is refused.
class PVToggleInlineImagesOperation : public PVOperation {
public:
  PVToggleInlineImagesOperation(PVInt32 commandId, PVDocEditor& editor);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;

private:
  void Switch();

  PVDocEditor& editor_;
  bool show_ = false;  // the state the next step sets
};

// Reads a document file into a new document (the parser side installs it);
// null when it cannot be read.
using PVDocumentReader = std::unique_ptr<PVDocument> (*)(const std::u16string& path);
void pvSetDocumentReader(PVDocumentReader reader);

class PVRevertOperation : public PVOperation {
public:
  PVRevertOperation(PVInt32 commandId, PVDocEditor& editor);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;

private:
  PVDocEditor& editor_;
};

// Opens a file in a browser; the default starts the browser program with the
// file as its one argument, never through a shell. False when it could not.
using PVBrowserLauncher = bool (*)(const std::u16string& browser, const std::u16string& file);
void pvSetBrowserLauncher(PVBrowserLauncher launcher);

class PVPreviewOperation : public PVOperation {
public:
  PVPreviewOperation(PVInt32 commandId, PVDocEditor& editor);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  PVWChar* GetScriptText() override;
  const std::u16string& GetBrowser() const { return browser_; }
  const std::u16string& GetFile() const { return file_; }

private:
  // "On_Before_Document_Preview" may change the browser and the file.
  void OfferToPreviewMacro();

  PVDocEditor& editor_;
  std::u16string browser_;
  std::u16string file_;
};

// After the plain-text view's text became the new tree: the whole document
// is checked; a valid one is reported valid (status message 3520), an invalid
// one gets the caret on its first invalid node and is reported invalid (3519). The
// invalid node, or null.
PVNode* pvReportValidityOfNewTree(PVDocEditor& editor);
