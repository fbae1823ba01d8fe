#pragma once

#include "forms/designer/inplace/larkinplaceedit.h"

#include <memory>

class wxTextCtrl;
class wxWindow;

// The in-place text editor's control on the toolkit: a text control (id
// 9999) over the object in the form's window, multi-line where the object
// takes line breaks. Enter, Escape and the loss of the focus go to the
// editor; the control goes away at the next idle after the edit ends.
class LarkWxInPlaceControl final : public ILarkInPlaceControl {
public:
  // scroll: the window's scroll position, by which device units stand off its points.
  LarkWxInPlaceControl(wxWindow& parent, CLarkInPlaceEdit& editor, LarkPoint scroll);
  ~LarkWxInPlaceControl() override;
  LarkWxInPlaceControl(const LarkWxInPlaceControl&) = delete;
  LarkWxInPlaceControl& operator=(const LarkWxInPlaceControl&) = delete;

  void Show(const LarkRect& device, const LarkLogFont& font, bool multiLine, PVUInt32 style,
            const std::string& text) override;
  std::string GetText() const override;
  void Clear() override;
  void Copy() override;
  void Cut() override;
  void Paste() override;
  void Undo() override;
  void NewLine() override;
  bool HasSelection() const override;
  bool CanPaste() const override;
  bool CanUndo() const override;
  // The toolkit's control while the edit runs; null before Show.
  wxTextCtrl* GetTextCtrl() const { return m_pText; }

private:
  wxWindow& m_parent;
  CLarkInPlaceEdit& m_editor;
  LarkPoint m_scroll;
  wxTextCtrl* m_pText = nullptr;  // owned by the parent window
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // the control's events reach the editor
};
