#pragma once

#include "script/editctrl/srsyntaxeditctrl.h"

#include <map>

class wxStatusBar;

// A frame's status bar as the script edit control sees it: panes by
// indicator id, each a field of the bar. A bar without the control's pane
// (the main frame's) shows nothing of it.
class CSRWxStatusBar : public ISRStatusBar {
public:
  explicit CSRWxStatusBar(wxStatusBar& bar) : m_bar(bar) {}

  void AddPane(int paneId, int field) { m_fields[paneId] = field; }
  bool HasPane(int paneId) const override;
  void SetPaneText(int paneId, const std::u16string& text) override;

private:
  wxStatusBar& m_bar;
  std::map<int, int> m_fields;  // pane id to field
};
