/*
 * Resolves the self-reference in a script expression and finds the form scripts behind a view.
 */
#include "forms/designer/script/larkscriptcontext.h"

#include "forms/designer/view/larkdesignview.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larktext.h"
#include "forms/runtime/script/larkformscripts.h"
#include "script/slcharclass.h"

namespace {

constexpr PVUInt32 kStrThisName = 27361;

}  // namespace

std::u16string LarkResolveThis(std::u16string_view expression, std::u16string_view objectName) {
  const std::size_t dot = expression.find(u'.');
  // Without a dot the whole expression is the first segment. For an object Edit1, "this.Value"
  // becomes "Edit1.Value".
  if (slCompareNoCase(expression.substr(0, dot), LarkToUtf16(LarkString(kStrThisName))) != 0)
    return std::u16string(expression);
  std::u16string resolved(objectName);
  if (dot != std::u16string_view::npos) resolved += expression.substr(dot);
  return resolved;
}

CLarkFormScripts* LarkFormScriptsOf(const CLarkView* view) {
  // The cast also gives null when the view's scripts are of another type.
  return view ? dynamic_cast<CLarkFormScripts*>(view->GetScripts()) : nullptr;
}
