// The matching rules a document type is described by to the content
// server: the application's information and the type's key, open to the
// event macro and the observers before they go to the server.
#include "engine/settings/pvmatchingrules.h"

#include "base/memory/pvheap.h"
#include "base/urls/pvurlpaths.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvengineservices.h"
#include "engine/host/pvloginname.h"
#include "engine/macros/pvenginemacros.h"
#include "engine/settings/pvstartupsettings.h"
#include "parser/builders/pvdoctypekey.h"

namespace {

constexpr char16_t kSetMatchingRulesEvent[] = u"On_Application_Set_Matching_Rules";
constexpr int kEveryApplicationFile = 2;

std::u16string_view settingTextOf(const PVSettingText& text) { return text ? std::u16string_view(*text) : std::u16string_view(); }

std::u16string documentPathOf(std::u16string_view url) {
  if (url.empty()) return {};
  const std::u16string text(url);
  const std::unique_ptr<PVWChar, PVFreeDeleter> path(pvUrlToFilePath(text.c_str()));
  return path ? std::u16string(path.get()) : text;
}

}  // namespace

void pvAddApplicationInfo(PVMatchingRules& rules, const PVEngineHost* host) {
  if (host) rules.SetProperty(u"Application Name", host->GetProductText(PVEngineHost::kProductName));
  rules.SetProperty(u"Application Version", u"4.0");
  const PVStartupSettings& settings = pvSettings();
  rules.SetProperty(u"User Login Name", pvLoginName());
  rules.SetProperty(u"User Name", settingTextOf(settings.user_name));
  rules.SetProperty(u"User Initials", settingTextOf(settings.user_initials));
  rules.SetProperty(u"Client User Role", settingTextOf(settings.user_role));
  rules.SetProperty(u"Organization", settingTextOf(settings.organization));
}

void pvDescribeDocType(const PVDocTypeKey& key, PVMatchingRules& rules) {
  rules.SetProperty(u"Top-Level Element Type", key.rootName);
  if (key.kind == PVDocTypeKey::kDtd) {
    rules.SetProperty(u"SystemID", key.systemId);
    rules.SetProperty(u"PublicID", key.publicId);
  } else if (key.kind == PVDocTypeKey::kSchema) {
    rules.SetProperty(u"Schema Location", key.systemId);
    rules.SetProperty(u"Schema Namespace", key.publicId);
  }
  rules.SetProperty(u"Document Path", documentPathOf(key.documentUrl));
}

void pvLetMacrosSetMatchingRules(PVMatchingRules& rules) {
  const PVMatchingRulesScope building(rules);
  if (PVEngineMacros* macros = pvEngineMacros()) macros->RunMacro(kSetMatchingRulesEvent, kEveryApplicationFile);
  if (auto* engine = dynamic_cast<PVEngineServices*>(gEngine))
    engine->NotifyDocMgmtObservers([&](DocMgmtObserver& observer) { return observer.OnSetMatchingRules(*engine, rules); });
}
