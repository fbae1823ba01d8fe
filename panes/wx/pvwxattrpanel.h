#pragma once

#include "panes/inspector/pvattrpanelface.h"

#include <functional>

#include <wx/panel.h>

class PVAttrInspector;
class PVWxAttrGrid;
class wxChoice;
class wxStaticText;

// The inspector's panel in its docking view: the inspected element and its
// ancestors at the top, the grid of attributes, and the help text of the
// active row at the bottom, as many lines tall as it wraps to.
class PVWxAttrPanel : public wxPanel, public PVAttrPanelFace {
public:
  static constexpr int kDropHeight = 118;

  // The docking view that holds the panel: how to show it, whether it is
  // shown, and how to give the document window the focus back.
  struct View {
    std::function<void(bool show)> show;
    std::function<bool()> isVisible;
    std::function<void()> focusDocument;
  };

  PVWxAttrPanel(wxWindow* parent, PVAttrInspector& inspector, View view);
  ~PVWxAttrPanel() override;

  void SetAncestors(const std::vector<std::u16string>& labels, int index) override;
  void RowsChanged() override;
  void SetHelp(const std::u16string& text) override;
  void CommitActive() override;
  void ShowView(bool show) override;
  bool IsViewVisible() const override;
  void FocusRowNamed(const std::u16string& name) override;
  // Command 40001 of the panel's menu: declare an attribute.
  static constexpr int kAddAttributeCommand = 40001;
  bool RunCommand(int command);

  PVWxAttrGrid* GetGrid() const { return grid_; }
  wxChoice* GetAncestors() const { return ancestors_; }
  // The number of lines the help text takes at the width.
  int HelpLines(int width) const;

private:
  void LayOut();

  PVAttrInspector& inspector_;
  View view_;
  wxChoice* ancestors_;
  PVWxAttrGrid* grid_;
  wxStaticText* help_;
  std::u16string helpText_;
};
