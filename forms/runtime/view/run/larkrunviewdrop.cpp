// Text dropped on a running form: its drag events on the object under the
// point, or on the form itself. Anything but text is refused.
#include "forms/framework/objects/larkchildwindow.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"

namespace {

// The drop text the scripts read for the duration of an event.
class DropTextScope {
public:
  DropTextScope(const std::u16string*& slot, const std::u16string* text) : slot_(slot), before_(slot) { slot = text; }
  ~DropTextScope() { slot_ = before_; }

private:
  const std::u16string*& slot_;
  const std::u16string* before_;
};

// The drag-over events' effect objects for the duration of the events.
class DragOverScope {
public:
  explicit DragOverScope(bool& flag) : flag_(flag) { flag = true; }
  ~DragOverScope() { flag_ = false; }

private:
  bool& flag_;
};

}  // namespace

void CLarkRunView::DetachDragEffect() {
  if (!m_dragEffect) return;
  m_dragEffect->Detach();
  m_dragEffect.Reset();
}

int LarkDropEffect(const std::u16string* text, int keyState) {
  if (!text) return 0;
  return keyState & int(kLarkMkControl) ? 1 : 2;
}

int CLarkRunView::OnDragEnter(const std::u16string* text, PVUInt32 keyState, LarkPoint device) {
  const int effect = LarkDropEffect(text, int(keyState));
  if (IsDesignMode() || !effect) return 0;
  DropTextScope scope(m_pDropText, text);
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  if (m_pViewOb) m_pViewOb->FireDragEnter(nullptr, int(keyState), {at.left, at.top});
  return effect;
}

int CLarkRunView::OnDragOver(const std::u16string* text, PVUInt32 keyState, LarkPoint device) {
  const int effect = LarkDropEffect(text, int(keyState));
  if (IsDesignMode() || !effect) return 0;
  DropTextScope scope(m_pDropText, text);
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  bool taken = false;
  DragOverScope over(m_bDragOver);
  if (CLarkOb* object = HitObject(device, kLarkMsgMouseMove))
    taken = object->FireDragOver(nullptr, int(keyState), at.left, at.top);
  else if (m_pViewOb)
    taken = m_pViewOb->FireDragOver(nullptr, int(keyState), {at.left, at.top});
  return taken ? effect : 0;
}

bool CLarkRunView::OnDrop(const std::u16string* text, int effect, LarkPoint device) {
  if (IsDesignMode() || !text) return false;
  DropTextScope scope(m_pDropText, text);
  const LarkRect at = DeviceToLogical(LarkRect{device.x, device.y, device.x, device.y});
  // A drop gives no key state: Button 0 and Shift 0.
  if (CLarkOb* object = HitObject(device, kLarkMsgMouseMove))
    return object->FireDragDrop(nullptr, effect, 0, at.left, at.top);
  return m_pViewOb && m_pViewOb->FireDragDrop(nullptr, 0, {at.left, at.top});
}
