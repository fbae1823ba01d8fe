#pragma once

#include "engine/operations/pvaddedentities.h"
#include "model/editing/pvinsertoperation.h"

#include <memory>
#include <string>

class PVDocEditor;
class PVEditorClipboard;

// Text that replaces the selection: the command's string (421, typed text;
// 312, a string pasted as text; 306, a string pasted as markup, and so 307,
// which leaves the selection where it was, 351 and 338 (from the plain-text
// view, recording nothing); 297, a string with an
// optional span and a switch for reading its markup), the clipboard's text
// (57637, paste; 8, the basic paste, or the drop text an event macro put in
// its place), a given fragment (81, with an optional span) or a copy of a
// span of the document (48, without its namespace declarations, as 8). A script in pasted text is never
// run, whatever marker it carries. The program's own format is markup and
// goes in as the elements it holds; other pasted text is a table when it is
// a tab-separated grid, else markup of the document's type when it holds
// any, else text as it stands. A pasted string's markup goes in as markup or
// not at all.
class PVInsertTextOperation : public PVInsertOperation {
public:
  PVInsertTextOperation(PVInt32 commandId, PVDocEditor* editor);
  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  // The clipboard's text as the text to paste; the silent failure when it holds none.
  void TakeClipboardText(const PVEditorClipboard* clipboard);
  // Whether the text may replace the place: 2 allowed, 0 refused.
  PVInt32 Check(bool messages);
  void ExecuteCommand(PVCommand& command) override;
  void Do() override;
  void Undo() override;
  void Redo() override;
  void Release() override;
  PVWChar* GetScriptText() override;

protected:
  // The text of a command without a paste of its own: its string value.
  virtual std::u16string TakeText(PVCommand& command);
  // Whether leading backspace characters erase characters before the caret.
  virtual bool TakesBackspaces() const;
  // Where the caret goes once the text is in.
  virtual void CaretAfter();

private:
  // A paste goes where its content may stand, at the selection or out
  // before or after the containers the caret stands at an edge of; content
  // that may stand nowhere there goes in by splitting the block (21).
  void FindPastePlace();
  // Tab-separated text pasted as a table of the document type's model.
  bool BuildTableFragment();
  bool BuildMarkupFragment();
  bool BuildStringFragment();
  void TakeMarkup(const PVEditorClipboard& clipboard, bool dropped);
  void TakeBackspaces();
  // 297 and 81: the argument list, its span (the selection without one).
  void TakeListArguments(PVCommand& command);
  void TakeBasicPaste(PVCommand& command);
  void TakeDropText(const std::u16string& text);
  void DropNamespaceDecls();
  bool IsPaste() const;
  bool ReadsStringMarkup() const;
  // The exchange with the selection followed as a live span and selected
  // again after it (307).
  template <class Step>
  void KeepingSelection(Step step);
  void RequireWellFormedText();

  PVDocEditor* editor_;  // not owned
  std::u16string text_;
  std::u16string recorded_;  // the typed text with its leading backspaces, when it had any
  std::unique_ptr<PVDocument> markup_;  // the own format's fragment until it is built
  PVAddedEntities addedEntities_;       // declared for the pasted references
  bool endsWithNode_ = false;           // the pasted content's last node ends it
  bool interpret_ = true;               // 297: the string's markup is read
  bool fromDropText_ = false;           // 8: the replacement drop text is pasted
};
