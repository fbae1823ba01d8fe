#include "forms/framework/larkeventargs.h"

#include "forms/framework/larkob.h"
#include "script/cmdtarget/sleventargs.h"

namespace {

constexpr int kKeyShift = 0x0004;
constexpr int kKeyControl = 0x0008;

// The script's shift argument: 1 for Shift, 2 for Control.
int shiftOf(int keyState) { return (keyState & kKeyShift ? 1 : 0) | (keyState & kKeyControl ? 2 : 0); }

LarkRect rectOf(CLarkOb* object) {
  LarkRect rect;
  if (object) object->GetRect(rect);
  return rect;
}

}  // namespace

std::unique_ptr<SLEventArgs> LarkMouseEventArgs(CLarkOb* object, int button, int keyState, LarkPoint point) {
  const LarkRect rect = rectOf(object);
  auto args = std::make_unique<SLEventArgs>();
  args->Long(button).Long(shiftOf(keyState)).Double(point.x - rect.left).Double(point.y - rect.top);
  return args;
}

std::unique_ptr<SLEventArgs> LarkDragEventArgs(CLarkOb* object, int keyState, LarkPoint point, LONG* effect,
                                               std::u16string_view data, IDispatch* effectObject) {
  const LarkRect rect = rectOf(object);
  auto args = std::make_unique<SLEventArgs>();
  args->String(data);
  if (effectObject)
    args->Dispatch(effectObject);
  else if (effect)
    args->Long(*effect);
  args->Long(keyState & 3).Long(shiftOf(keyState)).Double(point.x - rect.left).Double(point.y - rect.top);
  return args;
}

std::unique_ptr<SLEventArgs> LarkVariantEventArgs(const VARIANT& value) {
  auto args = std::make_unique<SLEventArgs>();
  args->Variant(value);
  return args;
}

std::unique_ptr<SLEventArgs> LarkDispatchEventArgs(IDispatch* object) {
  auto args = std::make_unique<SLEventArgs>();
  args->Dispatch(object);
  return args;
}
