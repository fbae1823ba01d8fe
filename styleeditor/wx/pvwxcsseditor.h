#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

class PVCssEditorWnd;
class PVStylePreviewWindow;
class wxBoxSizer;
class wxNotebook;
class wxSizer;

// The Cascading Style Sheet Editor's window: the model's controls by their
// numbers on seven notebook pages, the element list (compact) or the rule
// list (full), the preview and the history, Save, OK and Cancel buttons.
// Every change of a widget goes to the model, and the widgets then show the
// model's fields again.
class PVWxCssEditorDlg : public wxDialog {
public:
  PVWxCssEditorDlg(wxWindow* parent, PVCssEditorWnd& editor);
  ~PVWxCssEditorDlg() override;

  // The model's initialisation; false when it cancelled itself (no sheet
  // chosen, no selector created).
  bool Start();
  PVCssEditorWnd& Model() { return editor_; }
  // The widget of a control number; null for one the window does not show.
  wxWindow* Control(int id) const;

  // Tests drive the window while it runs; null outside a run.
  static PVWxCssEditorDlg* GetRunning();

private:
  void Build();
  wxSizer* BuildPage(wxWindow* page, int index);
  wxWindow* MakeControl(wxWindow* parent, int id);
  void BindControl(wxWindow* control, int id);
  void Mirror();
  void MirrorControl(int id, wxWindow* control);
  void ShowSections();
  void OnChoice(int id, int selection);
  void OnText(int id);
  void OnButton(int id);
  void ToggleMoreLess();
  void EndWhenDone();

  PVCssEditorWnd& editor_;
  std::map<int, wxWindow*> controls_;
  std::map<int, std::vector<std::u16string>> shownEntries_;
  wxNotebook* pages_ = nullptr;
  wxBoxSizer* top_ = nullptr;
  wxSizer* elementSection_ = nullptr;
  wxSizer* ruleSection_ = nullptr;
  std::unique_ptr<PVStylePreviewWindow> preview_;
  bool mirroring_ = false;
};

// Installs the editor's window for the program: dialogs over the given window.
void pvInstallWxCssEditor(wxWindow* parent);
