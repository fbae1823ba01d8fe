// The matching rules of a document: built when its resources are chosen,
// open to the event macro and the observers while they are built.
#include "engine/settings/pvcustomization.h"

#include "base/encoding/pvqname.h"
#include "base/memory/pvheap.h"
#include "engine/host/pvengineservices.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/settings/pvmatchingrules.h"
#include "engine/settings/pvresourceserver.h"
#include "model/document/pvdoctarget.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvdoctype.h"
#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/nodes/pvextraattrs.h"

#include <vector>

namespace {

constexpr char16_t kSetMatchingRulesEvent[] = u"On_Application_Set_Matching_Rules";

std::u16string_view textOf(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// The schema a document names: the one it was made from, else its root's
// xsi:noNamespaceSchemaLocation, else the location paired in its root's
// xsi:schemaLocation with the root's namespace (the first pair's when none
// is).
std::u16string schemaLocationOf(const PVDocument& document, PVNode* root, std::u16string_view rootNamespace) {
  if (const PVWChar* made = document.GetSchemaPath()) return made;
  const PVExtraAttrs* extra = root && root->IsElement() ? static_cast<const PVElement*>(root)->PeekExtraAttrs() : nullptr;
  if (!extra) return {};
  if (const PVWChar* location = extra->ValueOfClass(PVExtraAttrs::kXsiNoNamespaceSchemaLocation, nullptr))
    return location;
  const std::u16string_view pairs = textOf(extra->ValueOfClass(PVExtraAttrs::kXsiSchemaLocation, nullptr));
  std::vector<std::u16string_view> words;
  for (std::size_t start = pairs.find_first_not_of(u" \t\r\n"); start != std::u16string_view::npos;) {
    const std::size_t end = pairs.find_first_of(u" \t\r\n", start);
    words.push_back(pairs.substr(start, end - start));
    start = end == std::u16string_view::npos ? end : pairs.find_first_not_of(u" \t\r\n", end);
  }
  for (std::size_t i = 0; i + 1 < words.size(); i += 2)
    if (words[i] == rootNamespace) return std::u16string(words[i + 1]);
  return words.size() > 1 ? std::u16string(words[1]) : std::u16string();
}

// The rules in their order; the list leaves out every empty value.
void describeDocument(const PVDocTarget& target, PVMatchingRules& rules) {
  const PVDocument& document = *target.GetDocument();
  PVNode* root = document.GetRoot() ? document.GetRoot()->FirstElementChild() : nullptr;
  const std::unique_ptr<PVWChar, PVFreeDeleter> rootName(root ? document.GetElementName(root) : nullptr);
  rules.SetProperty(u"Top-Level Element Type", textOf(rootName.get()));
  const PVDocType* docType = document.GetDocType();
  if (docType && docType->GetKind() == PVDocType::kSchema) {
    PVQName name;
    if (root) docType->ElementQNameAt(name, root->GetElementId(), root);
    rules.SetProperty(u"Schema Location", schemaLocationOf(document, root, name.GetNamespace()));
    rules.SetProperty(u"Schema Namespace", name.GetNamespace());
  } else if (document.IsDoctypePresent()) {
    rules.SetProperty(u"SystemID", textOf(document.GetSystemId()));
    rules.SetProperty(u"PublicID", textOf(document.GetPublicId()));
  }
  rules.SetProperty(u"Document Path", textOf(target.GetFileName()));
}

}  // namespace

void PVCustomization::SetMatchingRules(PVDocTarget& document) {
  if (!document.GetDocument()) return;
  std::unique_ptr<PVMatchingRules> rules = server_ ? server_->NewMatchingRules() : nullptr;
  if (!rules) rules = std::make_unique<PVRuleList>();
  describeDocument(document, *rules);
  {
    const PVMatchingRulesScope building(*rules);
    if (PVEngineMacros* macros = pvEngineMacros()) macros->RunMacro(kSetMatchingRulesEvent, 1);
    if (auto* engine = dynamic_cast<PVEngineServices*>(gEngine))
      engine->NotifyDocMgmtObservers(
          [&](DocMgmtObserver& observer) { return observer.OnSetMatchingRules(*engine, *rules); });
  }
}
