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
// With an effect object the Effect argument is that object, not the effect's value.
std::unique_ptr<SLEventArgs> LarkDragEventArgs(CLarkOb* object, int keyState, LarkPoint point, LONG* effect,
                                               std::u16string_view data = {}, IDispatch* effectObject = nullptr);
std::unique_ptr<SLEventArgs> LarkVariantEventArgs(const VARIANT& value);
std::unique_ptr<SLEventArgs> LarkDispatchEventArgs(IDispatch* object);
