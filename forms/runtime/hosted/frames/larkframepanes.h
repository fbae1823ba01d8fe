#pragma once

#include "forms/designer/view/larkdesignframe.h"

#include <string>

class CLarkScriptView;
class CLarkView;

// What the design frame's panes ask of the window that holds them.
class ILarkPaneWindow {
public:
  virtual ~ILarkPaneWindow() = default;
  // One pane is shown, enabled and given the focus; the other is hidden.
  virtual void ShowPane(bool script) = 0;
  // The frame's placement (its rectangle and state), as the pane shown has it.
  virtual LarkFramePlacement GetPanePlacement() const = 0;
  virtual void SetPanePlacement(const LarkFramePlacement& placement) = 0;
};

// The design frame's two panes, the form's design view and its script
// editor, one shown at a time (command 60599). Entering the script pane
// fills the editor from the form and shows the handler last left; leaving
// it, which the editor may refuse while a handler does not parse, writes
// the texts back. Each pane keeps the frame's size and state of its own.
class CLarkFramePanes {
public:
  // The script pane of the view is made: it first opens where the form pane stands.
  void Attach(CLarkView& view, CLarkScriptView& scriptView, ILarkPaneWindow& window);
  bool HasScriptPane() const { return m_pScriptView != nullptr; }
  bool IsScriptPaneShown() const { return m_bScriptShown; }
  CLarkScriptView* GetScriptView() const { return m_pScriptView; }
  // Command 60599: to the other pane; false when the script pane may not be left.
  bool Switch() { return Enter(!m_bScriptShown); }
  // The form pane is shown (or already was); false when the script pane may not be left.
  bool ShowFormPane() { return !m_bScriptShown || Enter(false); }
  // The form is about to be saved while the script pane shows: the texts go into the bindings first.
  void WriteScriptsBeforeSave();

private:
  bool Enter(bool script);

  CLarkView* m_pView = nullptr;
  CLarkScriptView* m_pScriptView = nullptr;  // the window's
  ILarkPaneWindow* m_pWindow = nullptr;
  bool m_bScriptShown = false;
  LarkFramePlacement m_formPlacement;
  LarkFramePlacement m_scriptPlacement;
  std::u16string m_rememberedObject;
  std::u16string m_rememberedEvent;
};
