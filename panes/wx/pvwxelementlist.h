#pragma once

#include "panes/elementlist/pvelementlist.h"

#include <wx/panel.h>

#include <functional>

class wxButton;
class wxNotebook;
class wxStaticText;
class wxToggleButton;
class PVWxElementListCtrl;

// The element list's window in its docking view: the tab strip, the list,
// the Change and Insert mode buttons with Apply, and the description of the
// selected entry below, as many lines tall as it wraps to.
class PVWxElementList : public wxPanel, public PVElementListFace {
public:
  struct View {
    std::function<bool()> isVisible;
    std::function<bool()> isFloating;
    std::function<void()> hide;
    std::function<void()> focusDocument;
  };

  // The list lives in the pane table; when the window goes first it takes
  // the list's slot (paneSlot) with it.
  PVWxElementList(wxWindow* parent, PVElementList& list, View view, int paneSlot);
  ~PVWxElementList() override;

  void ShowItems(const std::vector<std::u16string>& labels, int extraCount, int selected) override;
  void ShowDescription(const std::u16string& text) override;
  void ShowModes(bool insert, bool changeEnabled) override;
  void EnableApply(bool enable) override;
  void ShowTabs(const std::vector<std::u16string>& tabs, int selected) override;
  bool IsShown() const override;
  void OnListGone() override { list_ = nullptr; }

  // Its row attributes: the well-formed item in italics, required entries in bold.
  bool IsExtraItem(long item) const { return item < extraCount_; }
  bool IsRequiredItem(long item) const;
  const std::vector<std::u16string>& GetLabels() const { return labels_; }
  wxWindow* GetListWindow() const;

private:
  void OnKey(wxKeyEvent& event);
  void FocusDocumentAfterClick();
  void LayoutChildren();

  PVElementList* list_;
  int paneSlot_;
  View view_;
  PVWxElementListCtrl* listCtrl_;
  wxNotebook* tabs_;
  wxStaticText* description_;
  wxToggleButton* insert_;
  wxToggleButton* change_;
  wxButton* apply_;
  std::vector<std::u16string> labels_;
  int extraCount_ = 0;
  bool showingTabs_ = false;  // tab events while the strip is rebuilt are ours
  bool made_ = false;         // the pages take the focus once the panel is made
};
