#pragma once

#include "forms/runtime/hosted/ole/larkoletransfer.h"

#include <memory>

#include <wx/dnd.h>

class CLarkOleView;
class wxDataObjectComposite;
class wxWindow;

// The drop target of a form view that exchanges objects: it offers the
// view the private format, pictures and text, and hands the view the drag
// at each stage. The toolkit delivers the data only at the drop; before it
// the view learns the formats, and the objects of a drag this program runs
// itself (LarkWxOleDragScope).
class LarkWxOleDropTarget final : public wxDropTarget {
public:
  // The window is the view's, which takes the focus after a drop of objects.
  LarkWxOleDropTarget(CLarkOleView& view, wxWindow& window);

  wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult suggested) override;
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
  // The toolkit says the drag left just before it drops: the view hears of
  // the leave after the current event, unless a drop came first.
  void OnLeave() override;
  bool OnDrop(wxCoord x, wxCoord y) override;
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

  // What the toolkit delivered into the data object, dropped at the point.
  wxDragResult Deliver(wxCoord x, wxCoord y, wxDragResult suggested);
  wxDataObjectComposite& Data();

private:
  LarkTransferData Offered();
  wxDragResult ResultOf(int effect, wxDragResult suggested) const;

  struct Leave {
    CLarkOleView& view;
    bool pending = false;
  };

  CLarkOleView& m_view;
  wxWindow& m_window;
  std::shared_ptr<Leave> m_leave;  // what a posted leave finds, while the target lives
};

// While it lives, a drag this program runs of the data: its drop targets
// read the objects before the drop.
class LarkWxOleDragScope {
public:
  explicit LarkWxOleDragScope(const LarkTransferData& data);
  ~LarkWxOleDragScope();
  LarkWxOleDragScope(const LarkWxOleDragScope&) = delete;
  LarkWxOleDragScope& operator=(const LarkWxOleDragScope&) = delete;
  // The data of the drag under way; null when none is.
  static const LarkTransferData* Current();

private:
  const LarkTransferData* m_pBefore;
};
