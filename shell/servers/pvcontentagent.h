#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The agent of the content-management server: an outside program that, when
// installed, offers the user's profile folder, the application resources
// matching a document's properties and the server's rule sets. These are the
// calls the editor makes of it; every call answers a result code (negative
// means failure) and may leave error information for the caller to take.
// No such agent exists for this platform, so the program's finder finds
// none; tests give a fake agent.

using PVAgentResult = std::int32_t;
inline constexpr PVAgentResult kAgentOk = 0;
inline constexpr PVAgentResult kAgentNoInterface = std::int32_t(0x80004002u);
inline constexpr PVAgentResult kAgentFailed = std::int32_t(0x80004005u);
inline bool pvAgentFailed(PVAgentResult result) { return result < 0; }

// What a failing call may leave behind: the agent's own description and a
// help context that classifies the error.
struct PVAgentErrorInfo {
  std::u16string description;
  std::uint32_t helpContext = 0;
};
// The error information of this thread; taking it clears it.
void pvSetAgentErrorInfo(std::optional<PVAgentErrorInfo> info);
std::optional<PVAgentErrorInfo> pvTakeAgentErrorInfo();

class PVAgentObject;

// A list of texts (answered by resource slots 14 and 17).
class PVAgentTextList {
public:
  virtual ~PVAgentTextList() = default;
  virtual PVAgentResult Count(std::int32_t* count) = 0;
  virtual PVAgentResult Item(std::int32_t index, std::u16string* text) = 0;
};

// A name and a value.
class PVAgentPair {
public:
  virtual ~PVAgentPair() = default;
  virtual PVAgentResult First(std::u16string* text) = 0;
  virtual PVAgentResult Second(std::u16string* text) = 0;
};

class PVAgentRule {
public:
  virtual ~PVAgentRule() = default;
  virtual PVAgentResult GetValue(std::u16string* value) = 0;
  virtual PVAgentResult SetValue(std::u16string_view value) = 0;
  virtual PVAgentResult GetName(std::u16string* name) = 0;
  virtual PVAgentResult SetName(std::u16string_view name) = 0;
};

class PVAgentRuleSet {
public:
  virtual ~PVAgentRuleSet() = default;
  virtual PVAgentResult Item(std::int32_t index, std::shared_ptr<PVAgentObject>* rule) = 0;
  virtual PVAgentResult Add(std::u16string_view name, std::u16string_view value) = 0;
  virtual PVAgentResult Remove(std::int32_t index) = 0;
  virtual PVAgentResult Count(std::int32_t* count) = 0;
};

class PVAgentResource {
public:
  virtual ~PVAgentResource() = default;
  virtual PVAgentResult PairAt(std::int32_t index, std::shared_ptr<PVAgentPair>* pair) = 0;
  virtual PVAgentResult Text(std::u16string* text) = 0;
  virtual PVAgentResult PairCount(std::int32_t* count) = 0;
  virtual PVAgentResult Texts(std::u16string_view name, std::shared_ptr<PVAgentTextList>* list) = 0;
  virtual PVAgentResult PairAt2(std::int32_t index, std::shared_ptr<PVAgentPair>* pair) = 0;
  virtual PVAgentResult PairCount2(std::int32_t* count) = 0;
  virtual PVAgentResult Texts2(std::u16string_view name, std::shared_ptr<PVAgentTextList>* list) = 0;
  virtual PVAgentResult Name(std::u16string* text) = 0;
};

class PVAgentCollection {
public:
  virtual ~PVAgentCollection() = default;
  virtual PVAgentResult Item(std::int32_t index, std::shared_ptr<PVAgentObject>* resource) = 0;
  virtual PVAgentResult Count(std::int32_t* count) = 0;
};

// The agent itself.
class PVAgentMain {
public:
  virtual ~PVAgentMain() = default;
  virtual PVAgentResult GetState(std::int32_t* state) = 0;
  virtual PVAgentResult GetAgentText(std::u16string* text) = 0;
  virtual PVAgentResult Start(void* ownerWindow) = 0;
  virtual PVAgentResult FindResources(PVAgentObject* properties, void* ownerWindow,
                                      std::shared_ptr<PVAgentObject>* resources) = 0;
  virtual PVAgentResult FindResourcesVariant(PVAgentObject* properties,
                                             std::shared_ptr<PVAgentObject>* resources) = 0;
  virtual PVAgentResult GetProfileFolder(std::u16string* folder) = 0;
  virtual PVAgentResult Shutdown() = 0;
  virtual PVAgentResult IsActive(bool* active) = 0;
};

// An object of the agent: it answers the interfaces it has, null for the others.
class PVAgentObject {
public:
  virtual ~PVAgentObject() = default;
  virtual PVAgentMain* AsMain() { return nullptr; }
  virtual PVAgentRuleSet* AsRuleSet() { return nullptr; }
  virtual PVAgentRule* AsRule() { return nullptr; }
  virtual PVAgentResource* AsResource() { return nullptr; }
  virtual PVAgentCollection* AsCollection() { return nullptr; }
};

// Creates the agent and its in-process property list. The program's finder
// has neither; both answer a failure.
class PVAgentFinder {
public:
  virtual ~PVAgentFinder() = default;
  virtual PVAgentResult CreateAgent(std::shared_ptr<PVAgentObject>* agent) {
    agent->reset();
    return kAgentFailed;
  }
  virtual PVAgentResult CreatePropertyList(std::shared_ptr<PVAgentObject>* list) {
    list->reset();
    return kAgentFailed;
  }
};
