#pragma once

#include "engine/html/pvimagemaprecord.h"
#include "panes/imagemap/pvmapselection.h"
#include "panes/imagemap/pvmapshape.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the map editor asks of its window and of the program around it.
class PVImageMapView {
public:
  virtual ~PVImageMapView() = default;
  // Repaints a part of the window (null: all of it) from the editor's state.
  virtual void Repaint(const PVMapBox* box) = 0;
  virtual void SetCursor(PVMapCursor cursor) = 0;
  virtual PVMapPoint GetPointer() const = 0;
  virtual void MovePointer(PVMapPoint p) = 0;
  virtual void CaptureMouse(bool capture) = 0;
  // A key the editor leaves goes to the window the map lies over.
  virtual void PassKeyToParent(int code) = 0;
  // The area dialog over the shape: true when it ended with OK.
  virtual bool EditArea(PVMapShape& shape) = 0;
  // The tool command of the letter (20808 'c', 20811 'h', 20812 'p', 20813 'r', 20814 else).
  virtual void SelectTool(char letter) = 0;
  // Asks for the map's name or file when the record has neither.
  virtual void AskMapLink(PVImageMapRecord& record) = 0;
  // Command 93 with the record.
  virtual void SendMap(const PVImageMapRecord& record) = 0;
};

// The tool command of a letter.
int pvImageMapToolCommand(char letter);

// The client-side image-map editor over one image: the shapes drawn with
// the rectangle, circle and polygon tools, selected, moved, resized, copied
// and edited with the select tool, or shown filled in the hotspot view;
// every completed change writes the whole MAP and commits it. Keys use
// the key codes of the window system below (Tab 9, Enter 13, Escape 27,
// Space 32, Delete 46 ...); the window maps its own to them.
class PVImageMapEditor {
public:
  static constexpr char kCircleTool = 'c', kPolygonTool = 'p', kRectTool = 'r', kSelectTool = 's', kHotspotTool = 'h';
  static constexpr int kShift = 4, kButton = 1;  // key states of the mouse messages
  enum Key : int {
    kTab = 9, kClear = 12, kEnter = 13, kEscape = 27, kSpace = 32, kSelectKey = 41, kInsert = 45, kDelete = 46,
    kA = 65, kNumpad1 = 97, kAdd = 107, kSubtract = 109
  };

  PVImageMapEditor(PVImageMapView& view, const PVMapBox& client);
  ~PVImageMapEditor();

  void SetClient(const PVMapBox& client) { client_ = client; }
  const PVMapBox& GetClient() const { return client_; }
  void SetRecord(const PVImageMapRecord& record) { record_ = record; }
  const PVImageMapRecord& GetRecord() const { return record_; }
  void SetMapName(std::optional<std::u16string> name) { mapName_ = std::move(name); }
  void SetTool(char tool) { tool_ = tool; }
  // The markup of an XML page: lower-case names, empty AREA tags.
  void SetXmlSyntax(bool xml) { xml_ = xml; }
  char GetTool() const { return tool_; }
  // A shape of the kind from COORDS values, appended; false when they do not fit.
  bool LoadShape(int kind, const std::vector<int>& values);
  PVMapShape& AddShape(std::unique_ptr<PVMapShape> shape);

  const std::vector<std::unique_ptr<PVMapShape>>& GetShapes() const { return shapes_; }
  const PVMapShape* GetShapeUnderConstruction() const { return building_.get(); }
  const std::vector<PVMapShape*>& GetSelected() const { return selection_.Selected(); }
  bool IsSelected(const PVMapShape* shape) const { return selection_.Holds(shape); }
  // Nothing drawn, selected or dragged, with the select tool: Escape has
  // nothing left to cancel.
  bool IsIdle() const;
  // The rubber band being dragged; none when none.
  std::optional<PVMapBox> GetRubberBand() const;

  // The mouse, in client coordinates, with the key state (kShift, kButton).
  void MouseDown(PVMapPoint p, int keys);
  void MouseUp(PVMapPoint p, int keys);
  void MouseMove(PVMapPoint p, int keys);
  // False when the double click is not the editor's (the parent gets it).
  bool DoubleClick(PVMapPoint p);
  // A key pressed; false when it goes to the parent window.
  bool KeyDown(int code, bool shift, bool ctrl);
  // A character typed; false when it is not the editor's.
  bool Char(char16_t c);
  static bool WantsKey(int code, bool ctrl, bool selectionEmpty, bool selectTool);
  static bool WantsChar(char16_t c);

  // The MAP of the shapes, last drawn first; the modified flags are cleared.
  std::u16string WriteMarkup();
  // Writes the markup into the record and sends it.
  void Commit();

private:
  void Select(PVMapShape* shape, int keys);
  void ClearSelection();
  void SelectAll();
  void CycleSelection(bool forward);
  void DeleteSelected();
  void CopySelected();
  void Paste();
  void FinishBuilding(PVMapPoint p);
  bool EditAndCommit(PVMapShape& shape);
  PVMapShape* TopmostAt(PVMapPoint p) const;
  int IndexOf(const PVMapShape* shape) const;
  void Escape();
  bool Enter(bool shift);
  bool SpaceKey();
  void MovePointerBy(int dx, int dy);

  PVImageMapView& view_;
  PVMapBox client_;
  PVImageMapRecord record_;
  std::optional<std::u16string> mapName_;
  char tool_ = kSelectTool;
  char keyboardDrag_ = 0;  // 'd' moving, 't' dragging a handle
  std::unique_ptr<PVMapShape> building_;
  std::vector<std::unique_ptr<PVMapShape>> shapes_;
  PVMapSelection selection_;
  std::vector<std::unique_ptr<PVMapShape>> clipboard_;
  PVMapBox band_{-1, 0, 0, 0};  // left -1: no rubber band
  bool xml_ = false;
};
