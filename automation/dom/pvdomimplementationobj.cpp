#include "automation/dom/pvdomimplementationobj.h"

#include "automation/pvmemberkinds.h"
#include "platform/com/pvbstr.h"

#include <algorithm>

namespace {

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

bool PVDOMImplementationObj::HasFeature(std::u16string_view feature, std::u16string_view version) {
  return equalsIgnoringCase(feature, u"XML") && (version.empty() || equalsIgnoringCase(version, u"1.0"));
}

std::span<const PVMember<PVDOMImplementationObj>> PVDOMImplementationObj::Members() {
  static constexpr PVMember<PVDOMImplementationObj> kMembers[] = {
      {0, kMethod,
       [](PVDOMImplementationObj&, PVInvokeArgs& args) {
         const bool has = HasFeature(pvBstrView(args.String(0)), pvBstrView(args.String(1)));
         return args.GiveBool(S_OK, has ? VARIANT_TRUE : VARIANT_FALSE);
       }},
  };
  return kMembers;
}
