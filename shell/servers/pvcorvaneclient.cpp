#include "shell/servers/pvcorvaneclient.h"

#include "platform/text/pvmsgformat.h"
#include "platform/ui/pvmessageboxes.h"
#include "platform/ui/pvmsgbox.h"
#include "resources/pvresources.h"

#include <cstdio>

namespace {

constexpr std::uint16_t kMsgAgentError = 7084;
constexpr std::uint16_t kMsgAgentUnreachable = 7085;
constexpr char16_t kServerTitle[] = u"Quenta - Corvane";
constexpr char16_t kCaption[] = u"Quenta";

bool agentGone = false;
thread_local std::optional<PVAgentErrorInfo> threadErrorInfo;

std::u16string hexText(PVAgentResult result) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(result));
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::u16string formatted(std::uint16_t number, std::initializer_list<PVFormatArg> inserts) {
  std::u16string text;
  const std::u16string_view format = pvResourceString(number).value_or(u"%1");
  pvFormatInserts(text, format, std::span<const PVFormatArg>(inserts.begin(), inserts.size()));
  return text;
}

}  // namespace

void pvSetAgentErrorInfo(std::optional<PVAgentErrorInfo> info) { threadErrorInfo = std::move(info); }

std::optional<PVAgentErrorInfo> pvTakeAgentErrorInfo() {
  std::optional<PVAgentErrorInfo> info = std::move(threadErrorInfo);
  threadErrorInfo.reset();
  return info;
}

// ---- PVAgentCaller ----

bool PVAgentCaller::IsAgentGone() { return agentGone; }
void PVAgentCaller::SetAgentGone(bool gone) { agentGone = gone; }

void PVAgentCaller::ClearError() {
  lastResult_ = kAgentOk;
  errorInfo_ = false;
  errorCode_ = 0;
}

bool PVAgentCaller::Check(PVAgentResult result) {
  if (!pvAgentFailed(result)) return true;
  ReportError(result);
  return false;
}

void PVAgentCaller::ReportError(PVAgentResult result) {
  lastResult_ = result;
  const std::optional<PVAgentErrorInfo> info = pvTakeAgentErrorInfo();
  if (info && info->helpContext != 0) {
    errorInfo_ = true;
    errorCode_ = info->helpContext;
    if (errorCode_ == kContextQuiet) return;
    if (errorCode_ == kContextGone || errorCode_ == kContextStopStartup) {
      agentGone = true;
      return;
    }
  }
  if (agentGone) return;
  std::u16string text;
  if (info) text = info->description;
  else if (result != 0) text = formatted(kMsgAgentError, {PVFormatArg(hexText(result)), PVFormatArg(kServerTitle),
                                                          PVFormatArg(kServerTitle)});
  else text = formatted(kMsgAgentUnreachable, {PVFormatArg(kServerTitle), PVFormatArg(kServerTitle)});
  pvMessageBox(text.c_str(), pvmb::kOk, kCaption);
}

// ---- PVPropertyBag ----

std::unique_ptr<PVPropertyBag> PVPropertyBag::NewPropertyList(PVAgentFinder& finder, void* owner) {
  std::shared_ptr<PVAgentObject> list;
  if (pvAgentFailed(finder.CreatePropertyList(&list)) || !list || !list->AsRuleSet()) list.reset();
  return std::make_unique<PVPropertyBag>(std::move(list), owner);
}

template <class I> I* PVPropertyBag::Query(I* (PVAgentObject::*as)()) {
  ClearError();
  I* const face = object_ ? ((*object_).*as)() : nullptr;
  if (!face && object_) ReportError(kAgentNoInterface);
  return face;
}

std::int32_t PVPropertyBag::ResourceCount() {
  PVAgentCollection* const collection = Query(&PVAgentObject::AsCollection);
  std::int32_t count = 0;
  if (!collection || !Check(collection->Count(&count))) return 0;
  return count < 0 ? 0 : count;
}

std::unique_ptr<PVPropertyBag> PVPropertyBag::ResourceAt(std::int32_t index) {
  if (index < 0 || index >= ResourceCount()) return nullptr;
  PVAgentCollection* const collection = Query(&PVAgentObject::AsCollection);
  std::shared_ptr<PVAgentObject> resource;
  if (!collection || !Check(collection->Item(index, &resource)) || !resource) return nullptr;
  return std::make_unique<PVPropertyBag>(std::move(resource), GetOwnerWindow());
}

std::vector<std::u16string> PVPropertyBag::ReadList(PVAgentTextList& list) {
  std::vector<std::u16string> texts;
  std::int32_t count = 0;
  if (!Check(list.Count(&count))) return texts;
  for (std::int32_t i = 0; i < count; ++i) {
    std::u16string text;
    if (!Check(list.Item(i, &text))) break;
    texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::u16string> PVPropertyBag::ListTexts(bool second, std::u16string_view name) {
  PVAgentResource* const resource = Query(&PVAgentObject::AsResource);
  std::shared_ptr<PVAgentTextList> list;
  if (!resource) return {};
  if (!Check(second ? resource->Texts2(name, &list) : resource->Texts(name, &list)) || !list) return {};
  return ReadList(*list);
}

std::vector<std::u16string> PVPropertyBag::ResourceTexts(std::u16string_view name) { return ListTexts(false, name); }
std::vector<std::u16string> PVPropertyBag::ResourceTexts2(std::u16string_view name) { return ListTexts(true, name); }

std::u16string PVPropertyBag::FirstResourceText(std::u16string_view name) {
  std::vector<std::u16string> texts = ResourceTexts(name);
  return texts.empty() ? std::u16string() : std::move(texts.front());
}

std::u16string PVPropertyBag::FirstResourceText2(std::u16string_view name) {
  std::vector<std::u16string> texts = ResourceTexts2(name);
  return texts.empty() ? std::u16string() : std::move(texts.front());
}

std::vector<std::u16string> PVPropertyBag::CollectResourceTexts(std::u16string_view name) {
  std::vector<std::u16string> all;
  const std::int32_t count = ResourceCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::unique_ptr<PVPropertyBag> resource = ResourceAt(i);
    if (!resource) continue;
    for (std::u16string& text : resource->ResourceTexts(name)) all.push_back(std::move(text));
  }
  return all;
}

std::u16string PVPropertyBag::FindResourceText(std::u16string_view name) {
  const std::int32_t count = ResourceCount();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::unique_ptr<PVPropertyBag> resource = ResourceAt(i);
    std::u16string text = resource ? resource->FirstResourceText(name) : std::u16string();
    if (!text.empty()) return text;
  }
  return {};
}

std::int32_t PVPropertyBag::PairCount() {
  PVAgentResource* const resource = Query(&PVAgentObject::AsResource);
  std::int32_t count = 0;
  return resource && Check(resource->PairCount(&count)) && count > 0 ? count : 0;
}

std::int32_t PVPropertyBag::PairCount2() {
  PVAgentResource* const resource = Query(&PVAgentObject::AsResource);
  std::int32_t count = 0;
  return resource && Check(resource->PairCount2(&count)) && count > 0 ? count : 0;
}

std::optional<std::pair<std::u16string, std::u16string>> PVPropertyBag::Pair(bool second, std::int32_t index) {
  if (index < 0 || index >= (second ? PairCount2() : PairCount())) return std::nullopt;
  PVAgentResource* const resource = Query(&PVAgentObject::AsResource);
  std::shared_ptr<PVAgentPair> pair;
  if (!resource || !Check(second ? resource->PairAt2(index, &pair) : resource->PairAt(index, &pair)) || !pair)
    return std::nullopt;
  std::pair<std::u16string, std::u16string> texts;
  if (!Check(pair->First(&texts.first)) || !Check(pair->Second(&texts.second))) return std::nullopt;
  return texts;
}

std::optional<std::pair<std::u16string, std::u16string>> PVPropertyBag::PairAt(std::int32_t index) {
  return Pair(false, index);
}
std::optional<std::pair<std::u16string, std::u16string>> PVPropertyBag::PairAt2(std::int32_t index) {
  return Pair(true, index);
}

std::u16string PVPropertyBag::ResourceName() {
  PVAgentResource* const resource = Query(&PVAgentObject::AsResource);
  std::u16string text;
  return resource && Check(resource->Name(&text)) ? text : std::u16string();
}

std::u16string PVPropertyBag::ResourceText() {
  PVAgentResource* const resource = Query(&PVAgentObject::AsResource);
  std::u16string text;
  return resource && Check(resource->Text(&text)) ? text : std::u16string();
}

std::int32_t PVPropertyBag::RuleSetCount() {
  PVAgentRuleSet* const rules = Query(&PVAgentObject::AsRuleSet);
  std::int32_t count = 0;
  return rules && Check(rules->Count(&count)) && count > 0 ? count : 0;
}

void PVPropertyBag::RuleSetRemove(std::int32_t index) {
  if (PVAgentRuleSet* const rules = Query(&PVAgentObject::AsRuleSet)) Check(rules->Remove(index));
}

std::unique_ptr<PVPropertyBag> PVPropertyBag::RuleSetItem(std::int32_t index) {
  PVAgentRuleSet* const rules = Query(&PVAgentObject::AsRuleSet);
  std::shared_ptr<PVAgentObject> rule;
  if (!rules || !Check(rules->Item(index, &rule)) || !rule) return nullptr;
  return std::make_unique<PVPropertyBag>(std::move(rule), GetOwnerWindow());
}

void PVPropertyBag::SetProperty(std::u16string_view name, std::u16string_view value) {
  if (name.empty() || value.empty()) return;
  if (PVAgentRuleSet* const rules = Query(&PVAgentObject::AsRuleSet)) Check(rules->Add(name, value));
}

std::u16string PVPropertyBag::RuleName() {
  PVAgentRule* const rule = Query(&PVAgentObject::AsRule);
  std::u16string text;
  return rule && Check(rule->GetName(&text)) ? text : std::u16string();
}

void PVPropertyBag::SetRuleName(std::u16string_view name) {
  if (PVAgentRule* const rule = Query(&PVAgentObject::AsRule)) Check(rule->SetName(name));
}

std::u16string PVPropertyBag::RuleValue() {
  PVAgentRule* const rule = Query(&PVAgentObject::AsRule);
  std::u16string text;
  return rule && Check(rule->GetValue(&text)) ? text : std::u16string();
}

void PVPropertyBag::SetRuleValue(std::u16string_view value) {
  if (PVAgentRule* const rule = Query(&PVAgentObject::AsRule)) Check(rule->SetValue(value));
}

// ---- PVCorvaneClient ----

bool PVCorvaneClient::Connect() {
  if (!connectTried_) {
    connectTried_ = true;
    std::shared_ptr<PVAgentObject> agent;
    if (!pvAgentFailed(finder_.CreateAgent(&agent)) && agent && agent->AsMain()) agent_ = std::move(agent);
  }
  return agent_ != nullptr;
}

PVAgentMain* PVCorvaneClient::Main() {
  ClearError();
  return Connect() ? agent_->AsMain() : nullptr;
}

void PVCorvaneClient::Initialize() {
  PVAgentMain* const agent = Main();
  if (!agent) {
    SetAgentGone(true);
    return;
  }
  const bool started = Check(agent->GetAgentText(&agentText_)) && Check(agent->GetProfileFolder(&profileFolder_)) &&
                       Check(agent->Start(GetOwnerWindow()));
  if (!started) SetAgentGone(true);
}

bool PVCorvaneClient::IsActive(bool reportFailures) {
  PVAgentMain* const agent = Main();
  bool active = false;
  if (!agent) return false;
  const PVAgentResult result = agent->IsActive(&active);
  if (!pvAgentFailed(result)) return active;
  if (reportFailures) ReportError(result);
  return false;
}

std::int32_t PVCorvaneClient::GetState(bool reportFailures) {
  PVAgentMain* const agent = Main();
  std::int32_t state = 0;
  if (!agent) return 0;
  const PVAgentResult result = agent->GetState(&state);
  if (!pvAgentFailed(result)) return state;
  if (reportFailures) ReportError(result);
  return 0;
}

void PVCorvaneClient::Shutdown(bool reportFailures) {
  PVAgentMain* const agent = Main();
  if (!agent) return;
  const PVAgentResult result = agent->Shutdown();
  if (pvAgentFailed(result) && reportFailures) ReportError(result);
}

std::unique_ptr<PVPropertyBag> PVCorvaneClient::FindResources(const PVPropertyBag& properties) {
  PVAgentMain* const agent = Main();
  std::shared_ptr<PVAgentObject> resources;
  if (!agent || !Check(agent->FindResources(properties.GetObject(), GetOwnerWindow(), &resources)) || !resources)
    return nullptr;
  return std::make_unique<PVPropertyBag>(std::move(resources), GetOwnerWindow());
}

std::unique_ptr<PVPropertyBag> PVCorvaneClient::FindResourcesVariant(const PVPropertyBag& properties) {
  PVAgentMain* const agent = Main();
  std::shared_ptr<PVAgentObject> resources;
  if (!agent || !Check(agent->FindResourcesVariant(properties.GetObject(), &resources)) || !resources) return nullptr;
  return std::make_unique<PVPropertyBag>(std::move(resources), GetOwnerWindow());
}
