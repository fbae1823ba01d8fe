#pragma once

#include "forms/framework/larkgeometry.h"
#include "platform/com/pvdispatch.h"

#include <memory>
#include <string_view>

class CLarkOb;
class SLEventArgs;

// The arguments a view hands an object's event handlers: a mouse event's
// button, shift state and point in the object's own coordinates; a drop's
// data (as text), effect, buttons, shift state and point; one value; one object.
std::unique_ptr<SLEventArgs> LarkMouseEventArgs(CLarkOb* object, int button, int keyState, LarkPoint point);
std::unique_ptr<SLEventArgs> LarkDragEventArgs(CLarkOb* object, int keyState, LarkPoint point, LONG* effect,
                                               std::u16string_view data = {});
std::unique_ptr<SLEventArgs> LarkVariantEventArgs(const VARIANT& value);
std::unique_ptr<SLEventArgs> LarkDispatchEventArgs(IDispatch* object);
