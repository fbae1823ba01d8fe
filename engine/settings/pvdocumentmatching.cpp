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

namespace {

constexpr char16_t kSetMatchingRulesEvent[] = u"On_Application_Set_Matching_Rules";

std::u16string_view textOf(const PVWChar* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// The rules in their order; the list leaves out every empty value.
void describeDocument(const PVDocTarget& target, PVMatchingRules& rules) {
  const PVDocument& document = *target.GetDocument();
  PVNode* root = document.GetRoot() ? document.GetRoot()->FirstElementChild() : nullptr;
  const std::unique_ptr<PVWChar, PVFreeDeleter> rootName(root ? document.GetElementName(root) : nullptr);
  rules.SetProperty(u"Top-Level Element Type", textOf(rootName.get()));
  const PVDocType* docType = document.GetDocType();
  if (docType && docType->GetKind() == PVDocType::kSchema) {
    rules.SetProperty(u"Schema Location", textOf(document.GetSchemaPath()));
    PVQName name;
    if (root) docType->ElementQNameAt(name, root->GetElementId(), root);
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
