/*
 * Edits the shapes of an image map and turns them into markup. shapes_ owns them in drawing order,
 * the last on top, and selection_ refers to them by plain pointer, so it must be cleared before a
 * shape is destroyed. Mouse input feeds a new shape in building_, drags the selection or stretches
 * band_, and Enter reuses the same mouse methods at the pointer's position. Changes to the map end
 * in Commit, which writes the markup and sends the record to the view.
 */
#include "panes/imagemap/pvimagemapeditor.h"

#include "panes/imagemap/pvmapmarkup.h"

#include <algorithm>

int pvImageMapToolCommand(char letter) {
  switch (letter) {
    case 'c': return 20808;
    case 'h': return 20811;
    case 'p': return 20812;
    case 'r': return 20813;
    default: return 20814;
  }
}

PVImageMapEditor::PVImageMapEditor(PVImageMapView& view, const PVMapBox& client) : view_(view), client_(client) {}

PVImageMapEditor::~PVImageMapEditor() = default;

bool PVImageMapEditor::LoadShape(int kind, const std::vector<int>& values) {
  std::unique_ptr<PVMapShape> shape = PVMapShape::Make(kind, client_);
  if (!shape || !shape->LoadCoords(values)) return false;
  // A loaded shape must not count as changed, or merely clicking it would make MouseUp commit the
  // map.
  shape->ClearModified();
  AddShape(std::move(shape));
  return true;
}

PVMapShape& PVImageMapEditor::AddShape(std::unique_ptr<PVMapShape> shape) {
  shapes_.push_back(std::move(shape));
  // The reference is to the heap object, so it stays valid when the vector grows, but not once the
  // shape is deleted.
  return *shapes_.back();
}

bool PVImageMapEditor::IsIdle() const {
  // A negative band_.left means that no rubber band is open; MouseUp restores that mark.
  return !building_ && selection_.Empty() && !keyboardDrag_ && tool_ == kSelectTool && band_.left < 0;
}

std::optional<PVMapBox> PVImageMapEditor::GetRubberBand() const {
  if (band_.left < 0) return std::nullopt;
  return band_;
}

// ---- Selection ----

void PVImageMapEditor::Select(PVMapShape* shape, int keys) {
  // A shape already selected changes nothing, even without Shift, so pressing one of several
  // selected shapes keeps the group together for a drag.
  if (selection_.Holds(shape)) return;
  if (!(keys & kShift)) {
    for (PVMapShape* other : selection_.Selected()) view_.Repaint(&other->GetBox());
    selection_.Clear();
  }
  selection_.Add(shape);
  view_.Repaint(&shape->GetBox());
}

void PVImageMapEditor::ClearSelection() {
  for (PVMapShape* shape : selection_.Selected()) view_.Repaint(&shape->GetBox());
  selection_.Clear();
}

void PVImageMapEditor::SelectAll() {
  if (selection_.Selected().size() == shapes_.size()) return;
  for (const auto& shape : shapes_) selection_.Add(shape.get());
  view_.Repaint(nullptr);
}

int PVImageMapEditor::IndexOf(const PVMapShape* shape) const {
  for (std::size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].get() == shape) return static_cast<int>(i);
  return -1;
}

// Tab goes back through the drawing order, Shift+Tab forward, each
// wrapping round.
void PVImageMapEditor::CycleSelection(bool forward) {
  if (shapes_.empty()) return;
  const auto& selected = selection_.Selected();
  // From a multiple selection the first key only clears it; the next one starts at the topmost
  // shape.
  if (selected.size() > 1) {
    selection_.Clear();
    view_.Repaint(nullptr);
    return;
  }
  const int count = static_cast<int>(shapes_.size());
  int next = count - 1;
  if (selected.size() == 1) {
    const int i = IndexOf(selected.front());
    // Adding count - 1 steps back without going negative: with three shapes, index 0 gives (0 + 2)
    // % 3 = 2.
    next = forward ? (i + 1) % count : (i + count - 1) % count;
  }
  Select(shapes_[std::size_t(next)].get(), 0);
}

void PVImageMapEditor::DeleteSelected() {
  if (selection_.Empty()) return;
  // The copy outlives the Clear below, which has to come before the erase so that selection_ never
  // holds pointers to destroyed shapes.
  const std::vector<PVMapShape*> doomed = selection_.Selected();
  selection_.Clear();
  std::erase_if(shapes_, [&](const std::unique_ptr<PVMapShape>& s) {
    return std::find(doomed.begin(), doomed.end(), s.get()) != doomed.end();
  });
  view_.Repaint(nullptr);
  Commit();
}

void PVImageMapEditor::CopySelected() {
  clipboard_.clear();
  // Clones keep the clipboard independent of later edits and let it survive the deletion that
  // follows in a cut. With nothing selected the clipboard ends up empty.
  for (const PVMapShape* shape : selection_.Selected()) clipboard_.push_back(shape->Clone());
}

void PVImageMapEditor::Paste() {
  ClearSelection();
  for (const auto& copied : clipboard_) {
    // Cloned again so that the clipboard can be pasted repeatedly. The offset is applied to the
    // new copy only, so a second paste lands on the same spot as the first.
    PVMapShape& shape = AddShape(copied->Clone());
    shape.MoveBy(5, 5);
    selection_.Add(&shape);
  }
  if (clipboard_.empty()) return;
  view_.Repaint(nullptr);
  Commit();
}

PVMapShape* PVImageMapEditor::TopmostAt(PVMapPoint p) const {
  // Searched from the back, since the shape drawn last lies on top.
  for (auto it = shapes_.rbegin(); it != shapes_.rend(); ++it)
    if ((*it)->HitTest(p)) return it->get();
  return nullptr;
}

// ---- Mouse ----

void PVImageMapEditor::MouseDown(PVMapPoint p, int keys) {
  view_.CaptureMouse(true);
  // A polygon stays in building_ over several presses, so a new shape is made only when none is in
  // progress.
  if (!building_ && (tool_ == kCircleTool || tool_ == kPolygonTool || tool_ == kRectTool))
    building_ = PVMapShape::Make(tool_ == kCircleTool ? PVMapShape::kCircle
                                 : tool_ == kRectTool ? PVMapShape::kRect
                                                      : PVMapShape::kPolygon,
                                 client_);
  if (building_) {
    ClearSelection();
    building_->OnMouseDown(p);
    view_.Repaint(&building_->GetBox());
    return;
  }
  // The current selection has first claim on the press; the shape under the pointer is looked up
  // only when BeginDrag refuses.
  if (tool_ != kHotspotTool && selection_.BeginDrag(p, keys)) return;
  PVMapShape* shape = TopmostAt(p);
  if (!shape) {
    view_.SetCursor(PVMapCursor::kArrow);
    ClearSelection();
    band_ = {p.x, p.y, p.x, p.y};
    return;
  }
  Select(shape, keys);
  // A shape pressed can be dragged at once.
  if (tool_ != kHotspotTool) selection_.BeginDrag(p, keys);
}

void PVImageMapEditor::MouseMove(PVMapPoint p, int keys) {
  if (tool_ == kHotspotTool) return;
  if (building_ && building_->IsTracking()) {
    // A copy, because the move changes the box and both the old and the new area need repainting.
    const PVMapBox before = building_->GetBox();
    building_->OnMouseMove(p);
    view_.Repaint(&before);
    view_.Repaint(&building_->GetBox());
    return;
  }
  if (!selection_.Empty()) {
    if (selection_.DragTo(p, keys)) view_.Repaint(nullptr);
    return;
  }
  const bool drawing = tool_ == kCircleTool || tool_ == kPolygonTool || tool_ == kRectTool;
  view_.SetCursor(drawing ? PVMapCursor::kCross : PVMapCursor::kArrow);
  if (tool_ == kSelectTool && (keys & kButton) && band_.left >= 0) {
    // band_.left and band_.top keep the point pressed, so the band may run backwards. Pressed at x
    // 50 and dragged to x 10, left is 50 and right is 10 until Normalized puts them in order.
    const PVMapBox before = band_.Normalized();
    band_.right = p.x;
    band_.bottom = p.y;
    view_.Repaint(&before);
    const PVMapBox after = band_.Normalized();
    view_.Repaint(&after);
  }
}

void PVImageMapEditor::MouseUp(PVMapPoint p, int keys) {
  if (tool_ == kHotspotTool) {
    view_.CaptureMouse(false);
    return;
  }
  if (!building_) {
    if (!selection_.Empty()) {
      selection_.EndDrag(p, keys);
      const auto& selected = selection_.Selected();
      // A click that only selects sends nothing. WriteMarkup clears the modified marks, so each
      // change is committed once.
      if (std::any_of(selected.begin(), selected.end(), [](const PVMapShape* s) { return s->IsModified(); }))
        Commit();
    } else if (band_.left >= 0) {
      band_.right = p.x;
      band_.bottom = p.y;
      const PVMapBox band = band_.Normalized();
      // Overlapping the band is enough; a shape need not lie wholly inside it.
      for (const auto& shape : shapes_)
        if (shape->GetBox().Normalized().Intersects(band)) selection_.Add(shape.get());
      band_ = {-1, 0, 0, 0};
      view_.Repaint(nullptr);
    }
  } else if (building_->IsTracking()) {
    building_->OnMouseUp(p);
    if (building_->IsComplete()) FinishBuilding(p);
    if (tool_ == kCircleTool || tool_ == kRectTool) view_.SelectTool(kSelectTool);
  }
  view_.CaptureMouse(false);
}

// The finished shape asks for its area; OK keeps it, selected, and commits.
void PVImageMapEditor::FinishBuilding(PVMapPoint) {
  // Taken out of building_ before the view is asked, so the editor is no longer building during
  // EditArea, and a refused shape is destroyed on return.
  std::unique_ptr<PVMapShape> shape = std::move(building_);
  if (!view_.EditArea(*shape)) {
    const PVMapBox box = shape->GetBox().Grown(4);
    view_.Repaint(&box);
    return;
  }
  PVMapShape& added = AddShape(std::move(shape));
  selection_.Clear();
  selection_.Add(&added);
  view_.Repaint(&added.GetBox());
  Commit();
}

bool PVImageMapEditor::EditAndCommit(PVMapShape& shape) {
  if (!view_.EditArea(shape)) return false;
  view_.Repaint(&shape.GetBox());
  Commit();
  return true;
}

bool PVImageMapEditor::DoubleClick(PVMapPoint p) {
  if (tool_ == kHotspotTool) return false;
  if (building_) {
    if (building_->IsTracking()) {
      building_->FinishAt(p);
      if (building_->IsComplete()) FinishBuilding(p);
    }
    // After FinishBuilding this is already null; otherwise it drops the shape that was left
    // incomplete.
    building_.reset();
  } else {
    PVMapShape* shape = TopmostAt(p);
    if (!shape) return false;
    // The result is ignored on purpose of the return value: a declined edit still counts as a
    // handled double click.
    EditAndCommit(*shape);
  }
  view_.SelectTool(kSelectTool);
  return true;
}

// ---- Keys ----

bool PVImageMapEditor::WantsKey(int code, bool ctrl, bool selectionEmpty, bool selectTool) {
  switch (code) {
    case kA: case kNumpad1: case kTab: case kClear: case kEscape: case kSelectKey: case kInsert: case kAdd:
    case kSubtract:
      return true;
    case kDelete: return !selectionEmpty;
    // Enter is left to the parent only when the select tool is active and nothing is selected.
    case kEnter: return !(selectionEmpty && selectTool);
    case kSpace: return !ctrl;
    default: return false;
  }
}

bool PVImageMapEditor::WantsChar(char16_t c) {
  switch (c) {
    case 1: case 3: case 22: case 24: case u'1': case u'2': case u'3': case u'4': case u'C': case u'H': case u'P':
    case u'R': case u'S': case u'd': case u'l': case u'r': case u'u':
      return true;
    default: return false;
  }
}

bool PVImageMapEditor::KeyDown(int code, bool shift, bool ctrl) {
  const bool wanted = !(code == kSpace && ctrl) && WantsKey(code, ctrl, selection_.Empty(), tool_ == kSelectTool);
  bool handled = false;
  if (wanted) {
    switch (code) {
      case kTab: case kSelectKey: CycleSelection(shift); handled = true; break;
      case kDelete: case kClear: case kSubtract: DeleteSelected(); handled = true; break;
      case kEnter: handled = Enter(shift); break;
      case kEscape: Escape(); handled = true; break;
      case kSpace: handled = SpaceKey(); break;
      case kInsert: case kAdd: Paste(); handled = true; break;
      case kA: case kNumpad1: SelectAll(); handled = true; break;
      default: break;
    }
  }
  // Reached also by a wanted key whose handler declined it, such as Space with no shape to edit.
  if (!handled) view_.PassKeyToParent(code);
  return handled;
}

bool PVImageMapEditor::Enter(bool shift) {
  const PVMapPoint p = view_.GetPointer();
  if ((tool_ == kCircleTool || tool_ == kRectTool) && building_) {
    // Stands for releasing the button on a circle or rectangle already begun.
    MouseUp(p, 0);
    return true;
  }
  if (tool_ == kPolygonTool) {
    if (shift) return DoubleClick(p);
    MouseDown(p, 0);
    MouseUp(p, 0);
    return true;
  }
  if (tool_ != kSelectTool && tool_ != kHotspotTool) return false;
  if (shapes_.empty()) return false;
  if (selection_.Empty()) {
    MouseDown(p, 0);
    return true;
  }
  int handle = 0;
  // A handle under the pointer is enough, even where the shape itself is not hit.
  PVMapShape* owner = selection_.HandleOwnerAt(p, &handle);
  const auto& selected = selection_.Selected();
  const bool under = owner || std::any_of(selected.begin(), selected.end(), [&](const PVMapShape* s) {
                       return s->HitTest(p);
                     });
  if (!under) {
    MouseDown(p, 0);
    return true;
  }
  // The second Enter drops what the first picked up. MovePointerBy has already committed each key
  // step on the way.
  if (keyboardDrag_) {
    keyboardDrag_ = 0;
    view_.SetCursor(PVMapCursor::kArrow);
    selection_.EndDrag(p, 0);
    return true;
  }
  // Either value marks a keyboard drag as running; 't' says it began on a handle, 'd' on the shape
  // itself.
  keyboardDrag_ = owner ? 't' : 'd';
  if (owner) view_.SetCursor(owner->HandleCursor(handle));
  selection_.BeginDrag(p, 0);
  return true;
}

void PVImageMapEditor::Escape() {
  if (building_) {
    const PVMapBox box = building_->GetBox().Grown(4);
    building_.reset();
    view_.Repaint(&box);
  }
  // Noted before the flag is cleared. The steps of the drag have already been sent, so the map is
  // committed again once CancelDrag has run.
  const bool cancelled = keyboardDrag_ != 0;
  keyboardDrag_ = 0;
  selection_.CancelDrag();
  ClearSelection();
  view_.SelectTool(kSelectTool);
  if (cancelled) Commit();
}

bool PVImageMapEditor::SpaceKey() {
  const auto& selected = selection_.Selected();
  PVMapShape* shape = nullptr;
  // A single selected shape is taken wherever the pointer is. Among several, exactly one must lie
  // under the pointer; two hits are ambiguous and refused.
  if (selected.size() == 1) {
    shape = selected.front();
  } else {
    const PVMapPoint p = view_.GetPointer();
    for (PVMapShape* s : selected)
      if (s->HitTest(p)) {
        if (shape) return false;
        shape = s;
      }
  }
  if (!shape) return false;
  EditAndCommit(*shape);
  return true;
}

void PVImageMapEditor::MovePointerBy(int dx, int dy) {
  const PVMapPoint p = view_.GetPointer();
  const PVMapPoint moved{p.x + dx, p.y + dy};
  view_.MovePointer(moved);
  if (keyboardDrag_ && !selection_.Empty()) {
    selection_.DragTo(moved, kButton);
    MouseMove(moved, 0);
    view_.Repaint(nullptr);
    Commit();
  }
}

bool PVImageMapEditor::Char(char16_t c) {
  switch (c) {
    // 1, 3, 22 and 24 are the control characters of Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X.
    case 1: SelectAll(); return true;
    case 3: CopySelected(); return true;
    case 22: Paste(); return true;
    case 24:
      CopySelected();
      DeleteSelected();
      return true;
    case u'1': view_.MovePointer({client_.left, client_.top}); return true;
    case u'2': view_.MovePointer({client_.Width(), client_.top}); return true;
    case u'3': view_.MovePointer({client_.left, client_.Height()}); return true;
    case u'4': view_.MovePointer({client_.Width(), client_.Height()}); return true;
    // Case matters here: 'R' selects the tool 'r', while a lower-case 'r' moves the pointer right.
    case u'C': case u'H': case u'P': case u'R': case u'S': view_.SelectTool(char(c - u'A' + 'a')); return true;
    case u'l': MovePointerBy(-1, 0); return true;
    case u'r': MovePointerBy(1, 0); return true;
    case u'u': MovePointerBy(0, -1); return true;
    case u'd': MovePointerBy(0, 1); return true;
    default: return false;
  }
}

// ---- Markup ----

std::u16string PVImageMapEditor::WriteMarkup() {
  std::vector<PVMapAreaText> areas;
  // Written topmost first, because in HTML the earlier area wins where two overlap.
  for (auto it = shapes_.rbegin(); it != shapes_.rend(); ++it) {
    PVMapShape& shape = **it;
    shape.ClearModified();
    areas.push_back({shape.ShapeName(), shape.GetCoords(), shape.GetHref(), shape.GetAlt(), shape.GetTarget(),
                     shape.GetComment(), shape.GetExtra()});
  }
  return pvMapMarkup(mapName_, areas, xml_);
}

void PVImageMapEditor::Commit() {
  // Also clears the modified marks of all shapes. The text is stored only after AskMapLink has had
  // the record, so the new markup is what gets sent whatever the view does to it.
  const std::u16string markup = WriteMarkup();
  if (!record_.name && !record_.file) view_.AskMapLink(record_);
  record_.markup = markup;
  view_.SendMap(record_);
}
