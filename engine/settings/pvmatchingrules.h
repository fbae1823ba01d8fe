#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// How a macro names one matching rule: by its place, from 0, or by its name.
using PVRuleIndex = std::variant<std::int32_t, std::u16string>;

// One rule of a rule set, as handed out to whoever asked for it.
class PVMatchingRule {
public:
  virtual ~PVMatchingRule() = default;
  virtual std::u16string GetName() = 0;
  virtual std::u16string GetValue() = 0;
  virtual void SetName(std::u16string_view name) = 0;
  virtual void SetValue(std::u16string_view value) = 0;
};

// The named rules that describe a document when its resources are chosen
// ("Top-Level Element Type", "SystemID", ...). With the content-server agent
// they live in the agent's own property list; without it in a PVRuleList.
class PVMatchingRules {
public:
  virtual ~PVMatchingRules() = default;
  virtual std::int32_t GetCount() = 0;
  // The rule the index selects, as a new wrapper owned by the caller; null
  // when it selects none.
  virtual std::unique_ptr<PVMatchingRule> GetItem(const PVRuleIndex& index) = 0;
  // Nothing when the name or the value is empty; otherwise the value of the
  // rule of that name is replaced, or a rule is added at the end.
  virtual void SetProperty(std::u16string_view name, std::u16string_view value) = 0;
  virtual void Remove(const PVRuleIndex& index) = 0;
};

// The rules the editor keeps itself: an ordered list of names and values,
// names compared without regard to case. The rules are shared with the
// wrappers handed out, so a wrapper of a removed rule stays sound.
class PVRuleList final : public PVMatchingRules {
public:
  std::int32_t GetCount() override { return static_cast<std::int32_t>(rules_.size()); }
  std::unique_ptr<PVMatchingRule> GetItem(const PVRuleIndex& index) override;
  void SetProperty(std::u16string_view name, std::u16string_view value) override;
  void Remove(const PVRuleIndex& index) override;

  struct Rule {
    std::u16string name;
    std::u16string value;
  };

private:
  // rules_.size() when the index selects none.
  std::size_t Find(const PVRuleIndex& index) const;

  std::vector<std::shared_ptr<Rule>> rules_;
};

class PVEngineHost;
struct PVDocTypeKey;

// The application's information: its name (from the host) and version, the
// user's login name, name, initials, role and organization.
void pvAddApplicationInfo(PVMatchingRules& rules, const PVEngineHost* host);
// The type's rules: its root, its identifiers by kind ("SystemID" and
// "PublicID" of a DTD, "Schema Location" and "Schema Namespace" of a
// schema) and the document's file path.
void pvDescribeDocType(const PVDocTypeKey& key, PVMatchingRules& rules);
// Lets the event macro On_Application_Set_Matching_Rules (in every
// application macro file that has it) and then the document-management
// observers read and change the rules, while gMatchingRules holds them.
void pvLetMacrosSetMatchingRules(PVMatchingRules& rules);

// The rules being built: set only while the event macro and the observers
// that may change them run; null otherwise.
extern PVMatchingRules* gMatchingRules;
// A number that changes every time gMatchingRules is set or cleared, so that
// an object kept from one run of the event can tell that its rules are gone.
std::uint64_t pvMatchingRulesGeneration();

// Makes the rules the ones being built for its lifetime, however it ends.
class PVMatchingRulesScope {
public:
  explicit PVMatchingRulesScope(PVMatchingRules& rules);
  PVMatchingRulesScope(const PVMatchingRulesScope&) = delete;
  PVMatchingRulesScope& operator=(const PVMatchingRulesScope&) = delete;
  ~PVMatchingRulesScope();

private:
  PVMatchingRules* previous_;
};
