#pragma once

#include "forms/runtime/hosted/ole/larkoletransferhost.h"

class CLarkOleView;
class LarkWxOleDropTarget;
class wxDataObjectComposite;
class wxWindow;

// The toolkit's face of a form view that exchanges objects: the view's
// copies go to the system clipboard with a picture of the objects, its
// pastes read the clipboard, its drags run from the view's window, and the
// window takes drops for the view. Made after the window's run-time input
// (whose text drop target it replaces) and gone before it.
class LarkWxOleWindow final : public ILarkOleTransferHost {
public:
  LarkWxOleWindow(wxWindow& window, CLarkOleView& view);
  ~LarkWxOleWindow() override;
  LarkWxOleWindow(const LarkWxOleWindow&) = delete;
  LarkWxOleWindow& operator=(const LarkWxOleWindow&) = delete;

  bool SetClipboard(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured) override;
  LarkTransferData GetClipboard(bool contents) override;
  void DragCopy(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured) override;

  LarkWxOleDropTarget& DropTarget() const { return *m_pDropTarget; }

private:
  // The data's formats, and a picture of the objects where the data has none.
  wxDataObjectComposite* MakeDataObject(const LarkTransferData& data, const std::vector<CLarkOb*>& pictured);

  wxWindow& m_window;
  CLarkOleView& m_view;
  LarkWxOleDropTarget* m_pDropTarget;  // owned by the window
};
