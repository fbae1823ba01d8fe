#pragma once

#include "panes/imagemap/pvimagemapeditor.h"

#include <wx/window.h>

#include <functional>

class wxDC;

// The window of the image-map editor, laid over the image in the document
// window: it paints what lies under it (the painter the host gives) and
// then the shapes from the editor's state, outlines 3 pixels wide in a
// colour that stands out from the image, handles as 7x7 squares, the
// rubber band dotted. Mouse and keys go to the editor; keys it leaves go on
// to the window below. Escape with nothing left to cancel closes it.
class PVWxImageMapWindow : public wxWindow, public PVImageMapView {
public:
  struct Host {
    // Paints the part of the window below that the map window covers.
    std::function<void(wxDC& dc, const wxRect& below)> paintBelow;
    // A command for the page (the tool commands and 93 with the record).
    std::function<void(PVInt32 command, void* pointer)> dispatch;
    // The link dialog when the record names no map.
    std::function<void(PVImageMapRecord& record)> askMapLink;
  };

  PVWxImageMapWindow(wxWindow* parent, const wxRect& rect, Host host);
  ~PVWxImageMapWindow() override;

  PVImageMapEditor& GetEditor() { return editor_; }
  // The area dialog in use (pvWxEditMapArea unless replaced).
  void SetAreaEditor(std::function<bool(PVMapShape&)> editArea) { editArea_ = std::move(editArea); }
  // The editor key code of a key event, 0 for one it does not know.
  static int EditorKeyOf(const wxKeyEvent& event);
  // Whether the focused window is a map window that takes the key: the
  // main frame's key hook lets such keys through to it first.
  static bool TakesKey(const wxKeyEvent& event);

  // PVImageMapView
  void Repaint(const PVMapBox* box) override;
  void SetCursor(PVMapCursor cursor) override;
  PVMapPoint GetPointer() const override;
  void MovePointer(PVMapPoint p) override;
  void CaptureMouse(bool capture) override;
  void PassKeyToParent(int) override {}
  bool EditArea(PVMapShape& shape) override;
  void SelectTool(char letter) override;
  void AskMapLink(PVImageMapRecord& record) override;
  void SendMap(const PVImageMapRecord& record) override;

private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void PaintShape(wxDC& dc, const PVMapShape& shape, bool filled) const;

  Host host_;
  PVImageMapEditor editor_;
  std::function<bool(PVMapShape&)> editArea_;
};

// The area dialog ("Mapper"): the link target (1001), comment (1005),
// alternative text (1007) and frame target (1008) of one shape, 79
// characters each; OK copies them into the shape.
bool pvWxEditMapArea(wxWindow* parent, PVMapShape& shape);
