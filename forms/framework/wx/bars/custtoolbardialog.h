#pragma once

#include <wx/dialog.h>

class CCustToolBar;
class wxListBox;

// The customize dialog of a customisable bar: the buttons one may add
// beside the bar's own, with Add, Remove, Move Up and Down, Reset (with
// Ctrl held: the set the bar was loaded with) and Help. Every change goes
// to the bar at once.
class CCustToolBarDialog : public wxDialog {
public:
  explicit CCustToolBarDialog(CCustToolBar& bar);
  ~CCustToolBarDialog() override;

  // The selected available button goes in before the selected bar button.
  void AddSelected();
  void RemoveSelected();
  void MoveSelected(int delta);
  void Reset(bool control);
  void ShowHelp();

  wxListBox* AvailableList() const { return m_available; }
  wxListBox* CurrentList() const { return m_current; }

private:
  void Fill(int selectCurrent);
  void Changed(int selectCurrent);

  CCustToolBar& m_bar;
  wxListBox* m_available = nullptr;
  wxListBox* m_current = nullptr;
};
