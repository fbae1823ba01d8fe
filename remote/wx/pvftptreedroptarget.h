#pragma once

#include <wx/dnd.h>

// The FTP tree's own handlers of a drag over it.
class PVFtpTreeDropHandlers {
public:
  virtual ~PVFtpTreeDropHandlers() = default;
  // The effect a drop at the point would have; the data is read from the target.
  virtual wxDragResult OnTreeDragOver(wxDropTarget& target, wxCoord x, wxCoord y, wxDragResult suggested) = 0;
  virtual wxDragResult OnTreeDrop(wxDropTarget& target, wxCoord x, wxCoord y, wxDragResult suggested) = 0;
  virtual void OnTreeDragLeave() = 0;
};

// The drop target of the FTP tree: hands drag-over, drop and leave to the
// tree's handlers; entering keeps the toolkit's behaviour.
class PVFtpTreeDropTarget : public wxDropTarget {
public:
  PVFtpTreeDropTarget(PVFtpTreeDropHandlers& tree, wxDataObject* data) : wxDropTarget(data), tree_(tree) {}

  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override {
    return tree_.OnTreeDragOver(*this, x, y, suggested);
  }
  wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override {
    return tree_.OnTreeDrop(*this, x, y, suggested);
  }
  void OnLeave() override { tree_.OnTreeDragLeave(); }

private:
  PVFtpTreeDropHandlers& tree_;
};
