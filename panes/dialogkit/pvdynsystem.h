#pragma once

#include "base/core/pvtypes.h"
#include "engine/host/pvmodelesswindows.h"
#include "panes/dialogkit/pvdyngeometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PVDynDialog;
struct PVDynControlRecord;

// A control of a live kit dialog, as the items see it. The operations that
// a kind of control lacks do nothing.
class PVDynControl {
public:
  virtual ~PVDynControl() = default;
  virtual void SetText(const std::u16string& text) = 0;
  virtual std::u16string GetText() const = 0;
  virtual void Enable(bool enable) = 0;
  virtual void Show(bool show) = 0;
  virtual bool HasFocus() const { return false; }
  virtual void SetFocus() {}
  // Pixels in the dialog's client area.
  virtual void SetRect(const PVDynRect&) {}
  virtual bool GetCheck() const { return false; }
  virtual void SetCheck(bool) {}

  // The entries of a list or combo. Index -1 inserts at the end.
  virtual void ResetContent() {}
  virtual void InsertEntry(int /*index*/, const std::u16string& /*text*/) {}
  virtual int GetEntryCount() const { return 0; }
  virtual std::u16string GetEntry(int /*index*/) const { return {}; }
  // The selected entry of a single-select list or a combo; -1 for none.
  virtual int GetSelection() const { return -1; }
  virtual void SetSelection(int) {}
  virtual void SetEntrySelected(int /*index*/, bool /*on*/) {}
  virtual int GetItemHeight() const { return 0; }
  virtual void SetDropHeight(int) {}
  // Tab stops (in the list's units) and header column widths (pixels).
  virtual void SetTabStops(const std::vector<int>&) {}
  virtual void SetColumnWidths(const std::vector<int>&) {}
  virtual std::vector<int> GetColumnWidths() const { return {}; }
  virtual void SetColumnTitles(const std::vector<std::u16string>&) {}
  virtual void SetLimit(int) {}
  virtual void SelectText(int /*start*/, int /*end*/) {}
};

// The live window of a kit dialog.
class PVDynDialogWindow : public PVModelessWindow {
public:
  // The control with the id; null when the dialog has none.
  virtual PVDynControl* Control(PVUInt16 id) = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  virtual void SetDefaultButton(PVUInt16 id) = 0;
  virtual void ShowWindow(bool show) = 0;
  virtual bool IsWindowVisible() const = 0;
  // The window's rectangle on the screen.
  virtual PVDynRect GetWindowRect() const = 0;
  virtual void MoveWindow(PVInt16 x, PVInt16 y) = 0;
  virtual void ResizeWindow(PVInt16 cx, PVInt16 cy) = 0;
  // Moves the focus to the control after the one with the id, in tab order.
  virtual void FocusNextAfter(PVUInt16) {}
};

// The window system behind kit dialogs, installed by the window layer.
// Without one a modal dialog ends at once and a modeless one stays hidden.
class PVDynWindowSystem {
public:
  virtual ~PVDynWindowSystem() = default;
  // Makes the dialog's window from its template, tells the dialog
  // (OnWindowCreated) and runs it until EndModal; then OnWindowDestroyed.
  virtual void RunModal(PVDynDialog& dialog) = 0;
  virtual void EndModal(PVDynDialog& dialog) = 0;
  // Makes a modeless window from the template (OnWindowCreated is called);
  // it lives until DestroyModeless, which calls OnWindowDestroyed.
  virtual PVDynDialogWindow* CreateModeless(PVDynDialog& dialog) = 0;
  virtual void DestroyModeless(PVDynDialog& dialog, PVDynDialogWindow* window) = 0;
  // The screen rectangle of an owner window; none when it cannot be read.
  virtual std::optional<PVDynRect> GetOwnerRect(void* owner) = 0;
  // A control made directly in a window that no kit template built (a
  // tool panel), in the kit font; its commands reach the dialog's items.
  virtual std::unique_ptr<PVDynControl> CreateToolControl(void* parent, PVDynDialog& dialog,
                                                          const PVDynControlRecord& record) = 0;
  virtual void CenterOver(PVDynDialogWindow& window, void* owner) = 0;
  virtual void FocusOwner(void* owner) = 0;
};

// Installs the window system (not owned; null for none); the previous one.
PVDynWindowSystem* pvSetDynWindowSystem(PVDynWindowSystem* system);
PVDynWindowSystem* pvDynWindowSystem();
