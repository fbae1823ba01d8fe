#pragma once

#include "cmdbars/wx/accessible/pvatkbars.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

class wxAuiToolBar;
class wxAuiToolBarItem;

// A toolbar window as its accessible objects read it: its name, its tools as
// button records (each keeps its key while its command keeps its place among
// the tools of that command), the command strings of the tools' ids from the
// given source, and the tools' commands sent as a press sends them.
class PVWxAccessibleToolbar final : public PVWxAccBarWindow {
public:
  using CommandStrings = std::function<std::u16string(int id)>;
  // `beforeReading` runs before the tools are read: a toolbar that makes its
  // tools when first needed makes them there.
  PVWxAccessibleToolbar(wxAuiToolBar& toolbar, CommandStrings strings, std::function<void()> beforeReading = {});

  bool IsMenuBar() const override { return false; }
  std::u16string GetWindowText() const override;
  std::vector<PVAccButton> GetButtons() const override;
  Rect GetScreenRect() const override;
  bool IsFloating() const override;
  bool IsShown() const override;
  bool IsActive() const override;
  std::u16string GetCommandString(int id) const override { return strings_ ? strings_(id) : std::u16string(); }
  void PostCommand(int id) override;
  void TakeFocus() override;
  wxWindow* GetControlWindow(const PVAccButton& button) const override;
  void NotifyEvent(DWORD, LONG) override {}

private:
  LONG KeyOf(int id, int occurrence) const;
  // Visits the tools that are buttons with their keys, until `visit` answers false.
  void ForEachButton(const std::function<bool(wxAuiToolBarItem&, LONG key)>& visit) const;

  wxAuiToolBar& toolbar_;
  CommandStrings strings_;
  std::function<void()> beforeReading_;
  mutable std::map<std::pair<int, int>, LONG> keys_;
};
