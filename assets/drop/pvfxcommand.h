#pragma once

#include "engine/settings/pvnamevaluelist.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PVDocEditor;
class PVFxAction;
class PVSpan;

// One asset drop command: a name of the form PV.FX. and a verb, its named
// text arguments, and the action made for the verb when it is built for a
// document. Names are compared ignoring case; the first argument of a name
// is the one looked up.
class PVFxCommand {
public:
  PVFxCommand();
  explicit PVFxCommand(std::u16string_view name);
  ~PVFxCommand();
  PVFxCommand(const PVFxCommand&) = delete;
  PVFxCommand& operator=(const PVFxCommand&) = delete;

  // A copy of the name; null clears it.
  void SetName(const PVWChar* name);
  // Null until set.
  const PVWChar* GetName() const { return name_ ? name_->c_str() : nullptr; }
  PVFxVariables& Arguments() { return arguments_; }
  const PVFxVariables& Arguments() const { return arguments_; }
  void AddArgument(std::u16string_view name, std::u16string_view value);
  // The argument's value, empty when it was given without one; null when not given.
  const PVWChar* Argument(const PVWChar* name) const { return arguments_.Lookup(name); }

  // Makes the verb's action for the target (some verbs read their arguments
  // and the context's variables now); false without a name or for a name
  // that is no verb.
  bool Build(PVDocEditor* target, PVFxVariables& contextVariables);
  // False without a name; true without an action; else the action's answer.
  bool Run(PVSpan& span);
  // The action's answer; false without a name or an action.
  bool CanRun(PVSpan& span);

  // Reads one command at the cursor (verb, then NAME=VALUE arguments joined
  // by "&"), builds it and leaves the cursor after it; true when a verb was read.
  bool ParseFrom(std::u16string_view& cursor, PVDocEditor* target, PVFxVariables& contextVariables);

private:
  std::optional<std::u16string> name_;
  PVFxVariables arguments_;
  std::unique_ptr<PVFxAction> action_;
  PVDocEditor* target_ = nullptr;  // not owned
};
