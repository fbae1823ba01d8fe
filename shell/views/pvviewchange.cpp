/*
 * Lets a document's macros refuse a view change or replace a preview address: a value is set, the
 * macro runs, and the value is read back.
 */
#include "shell/views/pvviewchange.h"

#include "engine/editor/pvdoceditor.h"
#include "automation/document/pvcustomproperties.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kViewChangeIsOK = u"PVViewChangeIsOK";

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

}  // namespace

bool pvViewChangeAllowed(PVCustomProperties* properties, const PVMacroRun& runMacro) {
  if (!properties) return true;
  properties->Set(kViewChangeIsOK, u"true");
  if (runMacro) runMacro(u"On_Before_View_Change");
  // A macro that removed the property has not refused; the change is allowed as if "true" were
  // still there.
  const std::u16string answer = properties->Find(kViewChangeIsOK).value_or(u"true");
  properties->Remove(kViewChangeIsOK);
  return !equalsIgnoringCase(answer, u"no") && !equalsIgnoringCase(answer, u"false");
}

std::u16string pvPreviewAddress(PVDocEditor& editor, std::u16string written, const PVMacroRun& runMacro) {
  if (written.empty()) return written;
  editor.SetPreviewAddress(written);
  editor.SetPreviewSecondValue({});
  // Without a macro of that name the address goes back as written, and the editor is not asked for
  // it.
  if (!runMacro || !runMacro(u"On_Before_Document_Preview")) return written;
  return editor.GetPreviewAddress();
}
