#pragma once

#include "shell/app/pvappdocuments.h"
#include "shell/docroad/pvdoctemplate.h"

#include <memory>
#include <string>
#include <vector>

class PVDoc;
class PVDocServices;
class PVDocWindow;

// Makes the window of a document (the wx layer's child frame, or a fake).
class PVDocWindowFactory {
public:
  virtual ~PVDocWindowFactory() = default;
  // The window that shows the document; null when it cannot be made.
  virtual std::unique_ptr<PVDocWindow> CreateDocWindow(PVDoc& document) = 0;
};

// The open documents of the program, in opening order, with their windows:
// it opens a path through the document templates (a path already open
// activates its window), closes documents, and asks about every changed
// document before the program closes.
class PVDocManager : public PVAppDocuments {
public:
  // The document strings of the templates are read at each open: the
  // application fills them during its start-up.
  PVDocManager(PVDocServices& services, PVDocWindowFactory& windows, const std::vector<std::u16string>& templates);
  ~PVDocManager() override;

  int GetCount() const override { return static_cast<int>(entries_.size()); }
  bool IsEditorDocument(int index) const override { return GetEditor(index) != nullptr; }
  PVDocSite* GetSite(int index) const override;
  PVDocEditor* GetEditor(int index) const override;
  int FindByPath(std::u16string_view path) const override;
  int Open(std::u16string_view path) override;
  // A new document through the first template that names new files; its
  // index, -1 when none was made (also when the author cancelled).
  int New() override;
  void Activate(int index) override;
  int GetActiveIndex() const override { return active_ ? IndexOf(active_) : -1; }
  long GetChangeCount(int index) const override;
  bool HasPath(int index) const override;
  std::u16string GetPath(int index) const override;
  int GetViewType(int index) const override;
  bool DispatchOnEditor(int index, int command, const std::u16string* text) override;
  bool SaveAs(int index, std::u16string_view path) override;
  void Close(int index) override;
  bool SaveIfModified(int index) override;
  bool SaveAllModified() override;

  PVDoc* GetDocument(int index) const;
  int IndexOf(const PVDoc* document) const;
  // The document whose window is active; null when none.
  PVDoc* GetActive() const { return active_; }
  // The window system reports the document whose window became active.
  void SetActive(PVDoc* document);
  // The active document's commands; false when no document took the command.
  bool RouteCommand(int id) override;
  bool RouteUpdate(int id, PVCommandState& state) override;

private:
  struct Entry {
    std::unique_ptr<PVDoc> document;
    std::unique_ptr<PVDocWindow> window;
  };
  // A document of the template with its window, not yet loaded; null when no window can be made.
  PVDoc* AddDocument(const PVDocTemplate& docTemplate);
  // Shows and activates a loaded document; its index.
  int ShowOpened(PVDoc& document);
  void Remove(PVDoc& document);

  PVDocServices& services_;
  PVDocWindowFactory& windows_;
  const std::vector<std::u16string>& templates_;
  std::vector<Entry> entries_;
  PVDoc* active_ = nullptr;
};
