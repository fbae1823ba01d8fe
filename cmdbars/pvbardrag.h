#pragma once

class PVCustomToolBar;
class PVToolBarManager;
struct PVKitButton;

// Where a dragged button is let go: on a bar before a button position, on
// a dock area outside the bars, or anywhere else.
struct PVBarDrop {
  enum Kind { kOnBar, kOnDockArea, kElsewhere };
  Kind kind = kElsewhere;
  PVCustomToolBar* bar = nullptr;
  int position = 0;
};

// A button dragged between the bars: in customize mode, or with the quick
// drag (Alt held) outside it, a press on a button starts the drag; the drop
// moves the button to another bar (or the same one), onto a new bar of the
// author's, or off every bar; from a category bar it copies the button.
class PVBarDrag {
public:
  explicit PVBarDrag(PVToolBarManager& manager) : manager_(manager) {}

  // A press on the button at the position: true when the drag starts (the
  // window then holds the mouse until the drop). Nothing starts when
  // customizing is switched off or the bar is locked.
  bool Press(PVCustomToolBar& bar, int position, bool quickDragHeld);
  bool IsDragging() const { return source_ != nullptr; }
  PVCustomToolBar* GetSourceBar() const { return source_; }
  int GetSourcePosition() const { return position_; }
  void Drop(const PVBarDrop& drop);
  // The drag ends without change (Escape, the capture lost); also when the
  // source bar goes.
  void Cancel();

private:
  // The button goes onto the target before the position, or onto a new bar
  // of the author's for a drop on a dock area.
  void Place(const PVKitButton& button, PVCustomToolBar* target, int at, PVBarDrop::Kind kind);
  void Finish();

  PVToolBarManager& manager_;
  PVCustomToolBar* source_ = nullptr;  // not owned
  int position_ = -1;
};
