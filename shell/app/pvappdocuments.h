#pragma once

#include <string>
#include <string_view>

class PVDocEditor;
struct PVCommandState;
class PVDocSite;

// The open documents as the application walks them: every document template
// in order, and its documents in order. Until the document class exists
// there are none.
class PVAppDocuments {
public:
  virtual ~PVAppDocuments() = default;

  virtual int GetCount() const { return 0; }
  // Whether the document at the index (from 0) is an editor document.
  virtual bool IsEditorDocument(int) const { return false; }
  virtual PVDocSite* GetSite(int) const { return nullptr; }
  virtual PVDocEditor* GetEditor(int) const { return nullptr; }
  // The index of the document open for a path; -1 when none.
  virtual int FindByPath(std::u16string_view) const { return -1; }
  // Opens a document; its index, -1 when it could not be opened.
  virtual int Open(std::u16string_view) { return -1; }
  // Makes a new document; its index, -1 when none was made.
  virtual int New() { return -1; }
  virtual void Activate(int) {}
  // The index of the document whose window is active; -1 when none.
  virtual int GetActiveIndex() const { return -1; }
  virtual long GetChangeCount(int) const { return 0; }
  virtual bool HasPath(int) const { return false; }
  // The view type the document is shown in (as PVDocWindow's); 0 for none.
  virtual int GetViewType(int) const { return 0; }
  // The document's path; empty for an untitled document.
  virtual std::u16string GetPath(int) const { return {}; }
  // Dispatches a command (with an optional text) on the document's editor;
  // true when it was taken.
  virtual bool DispatchOnEditor(int, int /*command*/, const std::u16string*) { return false; }
  // Saves the document under a new path, replacing; true when it succeeded.
  virtual bool SaveAs(int, std::u16string_view) { return false; }
  virtual void Close(int) {}
  // A modified document asks to be saved; false when the user cancelled.
  virtual bool SaveIfModified(int) { return true; }
  // Every changed document saved or given up by the user; false when the user cancelled.
  virtual bool SaveAllModified() { return true; }
  // The active document's own commands (Save, Save As, Close); false when none took it.
  virtual bool RouteCommand(int) { return false; }
  // The state of such a command; false when the active document does not answer it.
  virtual bool RouteUpdate(int, PVCommandState&) { return false; }
};
