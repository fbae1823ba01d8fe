#pragma once

#include <string>
#include <string_view>

class PVCustomization;
class PVDocEditor;
class PVDocumentObj;

// The link through which the automation objects of one open document reach
// its editor (and through it the model document), its Document object and
// the shell document's own services: its path and title, saving, closing
// and its window. The shell document is one; tests and tools give their
// own, whose defaults answer for a document without a shell around it.
class PVDocLink {
public:
  virtual ~PVDocLink() = default;
  virtual PVDocEditor* GetDocEditor() const = 0;
  // The document's Document object (no new reference); null once it is gone.
  virtual PVDocumentObj* GetDocumentObject() const = 0;

  // The path as the shell document holds it; by default the editor's file.
  virtual std::u16string GetPath() const;
  // By default the editor's title.
  virtual std::u16string GetTitle() const;
  virtual void SetTitle(std::u16string_view title);
  // Saves under the document's path; false when it was not saved.
  virtual bool Save() { return false; }
  // Saves under a new path, or with none under the one the user picks.
  virtual bool SaveAs(const std::u16string* path, bool addToRecent);
  // A changed document asks to be saved; false when the user cancelled.
  virtual bool SaveModified() { return true; }
  // Closes the document without asking.
  virtual void Close() {}
  // Makes the document's window the active one.
  virtual void Activate() {}
  // Whether the document's path belongs to the current project.
  virtual bool InCurrentProject() const { return false; }
  // The customization chosen for the document (its resources); the shell
  // replaces it when resources are matched. None by default.
  virtual PVCustomization* GetPackage() const { return nullptr; }
  // The view type (PVViewType) the document's window showed before the
  // current one; 0 when there was none or no window shows the document.
  virtual int GetPreviousViewType() const { return 0; }
  // The structure pane of the document's window; none without a window.
  virtual bool IsStructureViewVisible() const { return false; }
  virtual void SetStructureViewVisible(bool /*shown*/) {}
};
