/*
 * Holds a drop command's name and arguments and gets from them the action that does the work.
 * ParseFrom reads the text and then calls Build, which asks the verb table for the action; Run and
 * CanRun only delegate to that action, so they come after Build.
 */
#include "assets/drop/pvfxcommand.h"

#include "assets/drop/pvfxaction.h"
#include "assets/drop/pvfxtext.h"
#include "assets/drop/pvfxverbs.h"

PVFxCommand::PVFxCommand() = default;
PVFxCommand::PVFxCommand(std::u16string_view name) : name_(name) {}
PVFxCommand::~PVFxCommand() = default;

void PVFxCommand::SetName(const PVWChar* name) {
  if (name)
    name_ = name;
  else
    name_.reset();
}

void PVFxCommand::AddArgument(std::u16string_view name, std::u16string_view value) {
  const std::u16string n(name), v(value);
  pvAppendStringPair(arguments_, n.c_str(), v.c_str());
}

bool PVFxCommand::Build(PVDocEditor* target, PVFxVariables& contextVariables) {
  target_ = target;
  if (!name_) return false;
  // The old action is destroyed before its successor is constructed, so the two never exist side
  // by side for one command.
  action_.reset();
  action_ = pvMakeFxAction(*name_, target, *this, contextVariables);
  return action_ != nullptr;
}

bool PVFxCommand::Run(PVSpan& span) {
  if (!name_) return false;
  return action_ ? action_->Run(span) : true;
}

bool PVFxCommand::CanRun(PVSpan& span) { return name_ && action_ && action_->CanRun(span); }

bool PVFxCommand::ParseFrom(std::u16string_view& cursor, PVDocEditor* target, PVFxVariables& contextVariables) {
  const std::optional<std::u16string> verb = pvFxReadName(cursor);
  pvFxSkip(cursor, u" \t\r\n=");
  pvFxSkip(cursor, u" \t\r\n&");
  if (verb) {
    SetName(verb->c_str());
    while (const std::optional<std::u16string> argument = pvFxReadName(cursor)) {
      pvFxSkip(cursor, u" \t\r\n=");
      const std::u16string value = pvFxReadValue(cursor);
      pvFxSkip(cursor, u" \t\r\n&");
      // An argument without a value is stored all the same, so that Argument() can tell "given but
      // empty" from "not given".
      pvAppendStringPair(arguments_, argument->c_str(), value.empty() ? nullptr : value.c_str());
    }
  }
  // Build's answer is dropped on purpose of the return value: an unknown verb stays in the list
  // without an action, and the caller learns only whether a verb was read.
  Build(target, contextVariables);
  return verb.has_value();
}

bool PVFxAction::Run(PVSpan&) { return false; }
bool PVFxAction::CanRun(PVSpan&) { return true; }
const PVWChar* PVFxAction::Argument(const PVWChar* name) const { return command_.Argument(name); }
