#include "panes/inspector/pvattrname.h"

#include "base/core/pvmessages.h"
#include "base/xml/pvxmlnamechars.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

constexpr PVUInt16 kBadNameMessage = 63716;
constexpr PVUInt16 kInspectorCaption = 3403;

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

bool pvIsDeclarableAttrName(std::u16string_view name) {
  if (name.empty() || name.front() == u':' || name.back() == u':') return false;
  if (name.find(u':') != name.rfind(u':')) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (isSurrogate(c)) continue;  // names outside the BMP pass
    if (!(i == 0 ? isXmlNameStart(c) : isXmlNameChar(c))) return false;
  }
  return true;
}

bool pvCheckAttrName(std::u16string_view name) {
  if (pvIsDeclarableAttrName(name)) return true;
  pvUserInterface().ShowMessageBox(pvLoadMessage(kBadNameMessage), pvLoadMessage(kInspectorCaption),
                                   pvmb::kOk | pvmb::kIconWarning);
  return false;
}
