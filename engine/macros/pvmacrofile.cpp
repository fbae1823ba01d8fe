#include "engine/macros/pvmacrofile.h"

#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlnode.h"

#include "platform/text/pvcase.h"

namespace {

const PVXmlElement* asElement(const PVXmlNode* node) {
  return node && node->IsElement() ? static_cast<const PVXmlElement*>(node) : nullptr;
}

}  // namespace

std::u16string_view pvMacroAttribute(const PVXmlElement& macro, std::u16string_view name) {
  const PVWChar* value = macro.GetAttribute(name);
  return value ? std::u16string_view(value) : std::u16string_view();
}

PVMacroFile::PVMacroFile(std::u16string path, std::u16string owner, bool flag)
    : path_(std::move(path)), owner_(std::move(owner)), flag_(flag) {
  Reload();
}

void PVMacroFile::Reload() {
  changed_ = false;
  if (!document_.ParseFile(path_.c_str())) document_.ParseText(u"");
}

bool PVMacroFile::Save() {
  if (!document_.WriteFile(path_.c_str())) return false;
  changed_ = false;
  return true;
}

void PVMacroFile::ForEachMacro(const std::function<void(const PVXmlElement&)>& visit) const {
  for (const PVXmlNode* node = document_.FirstChild(); node; node = node->GetNext()) {
    const PVXmlElement* element = asElement(node);
    if (!element) continue;
    if (element->GetName() == u"Macro") visit(*element);
    if (element->GetName() != u"Macros") continue;
    for (const PVXmlNode* inner = element->FirstChild(); inner; inner = inner->GetNext())
      if (const PVXmlElement* macro = asElement(inner); macro && macro->GetName() == u"Macro") visit(*macro);
  }
}

const PVXmlElement* PVMacroFile::FindMacro(std::u16string_view name) const {
  const PVXmlElement* found = nullptr;
  ForEachMacro([&](const PVXmlElement& macro) {
    if (!found && pvMacroAttribute(macro, u"name") == name) found = &macro;
  });
  return found;
}

const PVXmlElement* PVMacroFile::FindMacroForKey(std::u16string_view key) const {
  const PVXmlElement* found = nullptr;
  if (key.empty()) return nullptr;
  ForEachMacro([&](const PVXmlElement& macro) {
    if (!found && pvEqualNoCase(pvMacroAttribute(macro, u"key"), key)) found = &macro;
  });
  return found;
}
