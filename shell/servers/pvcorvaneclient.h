#pragma once

#include "shell/servers/pvcontentagent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What every caller of the content-server agent keeps of its last call, and
// how it reports a failure: the agent's own description when it gave one,
// else messages 7084 or 7085. Help contexts 14, 201 and 202 are never shown;
// 201 and 202 mean the agent has gone and silence every later report of the
// process.
class PVAgentCaller {
public:
  static constexpr std::uint32_t kContextQuiet = 14;
  static constexpr std::uint32_t kContextGone = 201;
  static constexpr std::uint32_t kContextStopStartup = 202;

  PVAgentResult GetLastResult() const { return lastResult_; }
  bool HasErrorInfo() const { return errorInfo_; }
  std::uint32_t GetErrorCode() const { return errorCode_; }
  void SetOwnerWindow(void* window) { owner_ = window; }
  void* GetOwnerWindow() const { return owner_; }

  // The process-wide flag set once the agent has gone.
  static bool IsAgentGone();
  static void SetAgentGone(bool gone);

protected:
  explicit PVAgentCaller(void* owner) : owner_(owner) {}
  void ClearError();
  // Reports a failing result; true when the result succeeded.
  bool Check(PVAgentResult result);
  void ReportError(PVAgentResult result);

private:
  PVAgentResult lastResult_ = kAgentOk;
  bool errorInfo_ = false;
  std::uint32_t errorCode_ = 0;
  void* owner_ = nullptr;
};

// One object of the agent (a rule set, a rule, a resource or a collection of
// resources) and the calls made on it. A call on an object that lacks the
// interface fails like any other.
class PVPropertyBag : public PVAgentCaller {
public:
  PVPropertyBag(std::shared_ptr<PVAgentObject> object, void* owner)
      : PVAgentCaller(owner), object_(std::move(object)) {}
  // A new property list that travels to the agent; it holds no object when
  // the agent's list cannot be made.
  static std::unique_ptr<PVPropertyBag> NewPropertyList(PVAgentFinder& finder, void* owner);

  PVAgentObject* GetObject() const { return object_.get(); }

  // A resource collection.
  std::int32_t ResourceCount();
  std::unique_ptr<PVPropertyBag> ResourceAt(std::int32_t index);
  std::vector<std::u16string> CollectResourceTexts(std::u16string_view name);
  std::u16string FindResourceText(std::u16string_view name);

  // A resource.
  std::vector<std::u16string> ResourceTexts(std::u16string_view name);
  std::vector<std::u16string> ResourceTexts2(std::u16string_view name);
  std::u16string FirstResourceText(std::u16string_view name);
  std::u16string FirstResourceText2(std::u16string_view name);
  std::int32_t PairCount();
  std::int32_t PairCount2();
  std::optional<std::pair<std::u16string, std::u16string>> PairAt(std::int32_t index);
  std::optional<std::pair<std::u16string, std::u16string>> PairAt2(std::int32_t index);
  std::u16string ResourceName();
  std::u16string ResourceText();

  // A rule set.
  std::int32_t RuleSetCount();
  void RuleSetRemove(std::int32_t index);
  std::unique_ptr<PVPropertyBag> RuleSetItem(std::int32_t index);
  // Ignored when the name is empty or the value is.
  void SetProperty(std::u16string_view name, std::u16string_view value);

  // A rule.
  std::u16string RuleName();
  void SetRuleName(std::u16string_view name);
  std::u16string RuleValue();
  void SetRuleValue(std::u16string_view value);

private:
  template <class I> I* Query(I* (PVAgentObject::*as)());
  std::vector<std::u16string> ListTexts(bool second, std::u16string_view name);
  std::optional<std::pair<std::u16string, std::u16string>> Pair(bool second, std::int32_t index);
  std::vector<std::u16string> ReadList(PVAgentTextList& list);

  std::shared_ptr<PVAgentObject> object_;
};

// The editor's side of the connection to the content-server agent: the agent
// is asked for once; without one every call answers its empty result and the
// editor works on without the server, saying nothing.
class PVCorvaneClient : public PVAgentCaller {
public:
  // `finder` must outlive the client.
  PVCorvaneClient(PVAgentFinder& finder, void* owner) : PVAgentCaller(owner), finder_(finder) {}

  // Whether an agent is held; the agent is asked for only once.
  bool Connect();
  // The agent text, the profile folder and the agent's start, stopping at the
  // first failure (reported, and the agent counts as gone); no agent at all
  // marks it gone quietly.
  void Initialize();
  bool IsActive(bool reportFailures);
  std::int32_t GetState(bool reportFailures);
  void Shutdown(bool reportFailures);

  // The resources matching the properties of the bag; null on failure.
  std::unique_ptr<PVPropertyBag> FindResources(const PVPropertyBag& properties);
  std::unique_ptr<PVPropertyBag> FindResourcesVariant(const PVPropertyBag& properties);

  // Start-up stops when the agent said so while starting.
  bool StopsStartup() const { return HasErrorInfo() && GetErrorCode() == kContextStopStartup; }
  bool HasAgent() const { return agent_ != nullptr; }
  const std::u16string& GetProfileFolder() const { return profileFolder_; }
  const std::u16string& GetAgentText() const { return agentText_; }
  PVAgentFinder& GetFinder() { return finder_; }

private:
  PVAgentMain* Main();

  PVAgentFinder& finder_;
  std::shared_ptr<PVAgentObject> agent_;
  std::u16string profileFolder_;
  std::u16string agentText_;
  bool connectTried_ = false;
};
