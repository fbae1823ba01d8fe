#pragma once

#include "script/forms/slformctrlsite.h"
#include "script/forms/slformrect.h"
#include "script/module/slmodule.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// What the control window's logic needs of its window: its place and its
// parent's title, the windows of the controls (built anew for each form),
// the input focus, and the edit commands of a control's own window.
class SLFormCtrlWindow {
public:
  virtual SLFormRect GetRectInParent() const = 0;
  virtual std::u16string GetParentTitle() const = 0;
  virtual void SetParentTitle(std::u16string_view title) = 0;
  // Builds the controls' windows for the form (null: none) at the rectangle.
  virtual void ShowForm(PVFmForm* form, const SLFormRect& rect) = 0;
  virtual void OnControlChanged(PVFmControl* control, DISPID what) = 0;
  // The form's caption or design mode changed (to the form window).
  virtual void OnFormPropertyChanged(DISPID property) = 0;
  // The control whose window has the input focus; null for none.
  virtual PVFmControl* FocusedControl() const = 0;
  virtual void FocusControl(PVFmControl& control) = 0;
  // Copy (15), cut (16) and paste (26) of the control's own window, as command states.
  virtual DWORD QueryControlCommand(PVFmControl& control, ULONG command) = 0;
  virtual void ExecControlCommand(PVFmControl& control, ULONG command) = 0;

protected:
  ~SLFormCtrlWindow() = default;
};

// Who answers a designer command: a control's own window, a frame's
// designer, or nobody.
struct SLFormCommandTarget {
  PVFmControl* control = nullptr;
  PVFmFrame* frame = nullptr;
};

// The window that hosts a form: design and run mode with the designed
// state kept while the form runs, the state saved and restored as a
// compound file image, the edit commands mapped onto the designer's, and
// the designer's arrow and delete keys.
class CSLFormCtrlWnd final : private SLFormSiteContainer {
public:
  explicit CSLFormCtrlWnd(SLFormCtrlWindow& window) : window_(window) {}
  CSLFormCtrlWnd(const CSLFormCtrlWnd&) = delete;
  CSLFormCtrlWnd& operator=(const CSLFormCtrlWnd&) = delete;
  ~CSLFormCtrlWnd();

  // A new, empty form, or one from a saved image; false when the image is not a form's.
  bool CreateControl(std::span<const std::uint8_t> state, const SLFormRect& rect);
  PVFmForm* GetForm() const { return site_ ? &site_->Form() : nullptr; }

  bool IsDesignMode() const;
  void SetDesignMode(bool on);
  bool TakeSnapshot();
  bool RestoreSavedState();
  bool HasSavedState() const { return !savedState_.empty(); }
  // Empty without a form. The caption goes in, the design mode does not.
  std::vector<std::uint8_t> SaveState();
  bool RestoreState(std::span<const std::uint8_t> state, const SLFormRect& rect);

  PVFmFrame* GetActiveFrame(bool designOnly) const;
  SLFormCommandTarget GetCommandTarget(bool runModeFlag) const;
  bool HasFocus(const PVFmControl* control) const;
  void RememberActiveControl();
  void RestoreActiveControl();
  std::u16string GetSelectedObjectName() const;
  // A key of pvvk numbering; true when the designer took it.
  bool HandleDesignKey(int key, bool ctrl);

  // The edit commands and the designer's numbered commands.
  bool OnCommand(int id);
  bool OnUpdateCommand(int id, SLCommandState& state);
  // Before the window goes: the remembered control is let go and the form emptied.
  void Destroy();

private:
  void OnFormPropertyChanged(DISPID property) override { window_.OnFormPropertyChanged(property); }
  void OnControlChanged(PVFmControl* control, DISPID what) override { window_.OnControlChanged(control, what); }
  void Attach(PVFmForm* form, const SLFormRect& rect);
  DWORD QueryCommand(const SLFormCommandTarget& target, ULONG command) const;

  SLFormCtrlWindow& window_;
  std::unique_ptr<CSLFormCtrlSite> site_;
  PVComPtr<PVFmControl> remembered_;
  std::vector<std::uint8_t> savedState_;
  SLFormRect savedRect_;
};

// The designer command of an edit or numbered command, and whether it runs
// on the focused control while the form runs; false when the id is none of them.
bool slFormDesignerCommandOf(int id, ULONG& command, bool& runMode);
