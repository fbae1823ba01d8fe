#pragma once

#include <functional>

struct PVCommandState;

// What a document asks of the window that shows it (the child frame of the
// wx layer, or a fake in tests).
class PVDocWindow {
public:
  virtual ~PVDocWindow() = default;
  // Brings the window to the front and makes it the active one.
  virtual void Activate() = 0;
  // The document's name or title changed.
  virtual void UpdateTitle() = 0;
  // The document's content changed as a whole (opened, saved, edited).
  virtual void ShowContent() = 0;
  // The layout refused the document shown: the window shows its markup.
  virtual void ShowLayoutRefused() {}
  // The window lets go of the editor it shows, which is about to go.
  virtual void ReleaseEditor() {}
  // Runs `work` after the event being handled; false when the window
  // cannot defer work.
  virtual bool Post(std::function<void()>) { return false; }
  // Suspends (false) and resumes (true) the window's redrawing.
  virtual void SetRedraw(bool on) = 0;
  // The window's own commands (printing what it shows); false when it
  // does not take the command or answer its state.
  virtual bool OnCommand(int) { return false; }
  virtual bool OnUpdateCommand(int, PVCommandState&) { return false; }
  // The view type the document is shown in (1 plain text, 2 tags on, 3
  // normal, 4 browse); 0 while it shows none.
  virtual int GetViewType() const { return 0; }
};
