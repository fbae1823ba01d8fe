/*
 * Keeps a command message's single value in a union, with kind_ telling which member is in use.
 * Each change of value passes through Store, which frees an owned list or name before the new kind
 * is set. Args and the Add methods turn the message into the holder of an argument list when first
 * needed. The input event is only pointed to, so it must stay alive as long as the message may
 * read it.
 */
#include "base/commands/pvcommand.h"

#include "base/commands/pvcommandargs.h"
#include "base/core/pvfailure.h"
#include "base/commands/pvinputevent.h"
#include "base/encoding/pvqname.h"

#include <new>

PVCommand::PVCommand(PVInt32 commandId, const PVInputEvent* event) { Init(commandId, event); }

PVCommand::PVCommand(PVInt32 commandId, void* pointer, const PVInputEvent* event) {
  Init(commandId, event);
  SetPointer(pointer);
}

PVCommand::~PVCommand() { ClearValue(); }

void PVCommand::Init(PVInt32 commandId, const PVInputEvent* event) {
  // During construction kind_ is already kNone from its initializer, so nothing is freed; on later
  // calls this releases the value held before.
  ClearValue();
  commandId_ = commandId;
  event_ = event;
  flag_ = 0;
  if (commandId == kTypedCharacter && event) SetChar(event->charCode);
}

// The value counts as set on return although it is still zero, so the caller fills it at once.
// Pointers into the old list or name are dead after this call.
PVCommand::Value& PVCommand::Store(PVInt32 kind) {
  if (kind_ == kArgs) delete value_.args;
  if (kind_ == kQName) delete value_.name;
  value_ = Value{};
  kind_ = kind;
  valueSet_ = kind != kNone;
  return value_;
}

void PVCommand::SetPointer(void* pointer) { Store(kPointer).pointer = pointer; }
void PVCommand::SetChar(PVWChar c) { Store(kChar).character = c; }
void PVCommand::SetUShort(PVUInt16 value) { Store(kUShort).ushort = value; }
void PVCommand::SetInt(PVInt32 value) { Store(kInt).integer = value; }
void PVCommand::SetByte(PVUInt8 value) { Store(kByte).byte = value; }
void PVCommand::SetString(const PVWChar* text) { Store(kString).string = text; }

void PVCommand::SetArgs(std::unique_ptr<PVCommandArgs> args) {
  // Store would delete the held list and then keep a pointer to it. Letting go of the second claim
  // leaves one owner.
  if (args && args.get() == GetArgs()) {
    args.release();  // already ours
    return;
  }
  if (!args) {
    ClearValue();
    return;
  }
  Store(kArgs).args = args.release();
}

void PVCommand::SetQName(const PVQName& name) {
  // Copied before the old value goes, in case the name is the one held.
  PVQName* copy = pvCheckAlloc(new (std::nothrow) PVQName(name));
  // The copy was checked before this point, so a failed allocation leaves the old value in place.
  Store(kQName).name = copy;
}

void PVCommand::SetQNameFromText(const PVWChar* qualifiedName) {
  SetQName(PVQName::FromQualified(qualifiedName ? qualifiedName : u""));
}

void PVCommand::ClearValue() { Store(kNone); }

void PVCommand::CopyFrom(const PVCommand& other) {
  if (&other == this) return;
  commandId_ = other.commandId_;
  event_ = other.event_;
  flag_ = other.flag_;
  switch (other.kind_) {
    // Sharing the pointer would give the list two owners and free it twice.
    case kArgs: return;  // lists are not copied
    case kNone: ClearValue(); return;
    case kChar: SetChar(other.GetChar()); return;
    case kQName: SetQName(*other.value_.name); return;
    default:
      // The remaining kinds own nothing, so the union is copied whole; a pointer or string then
      // refers to the same memory in both messages.
      Store(other.kind_) = other.value_;
      valueSet_ = other.valueSet_;
  }
}

PVWChar PVCommand::GetChar() const {
  if (kind_ == kChar) return value_.character;
  if (event_ && event_->kind == PVInputEvent::kTypedCharacter) return event_->charCode;
  return 0;
}

PVInt32 PVCommand::GetEventKind() const { return event_ ? event_->kind : kNoEventKind; }

bool PVCommand::HasModifier(PVUInt16 flag) const { return event_ && event_->HasModifier(flag); }
bool PVCommand::IsShiftDown() const { return HasModifier(PVInputEvent::kShift); }
bool PVCommand::IsCtrlDown() const { return HasModifier(PVInputEvent::kCtrl); }
bool PVCommand::IsAltDown() const { return HasModifier(PVInputEvent::kAlt); }
bool PVCommand::HasEventFlag64() const { return HasModifier(PVInputEvent::kFlag64); }

PVCommandArgs& PVCommand::Args() {
  if (HasArgs()) return *value_.args;
  PVCommandArgs* args = pvCheckAlloc(new (std::nothrow) PVCommandArgs());
  Store(kArgs).args = args;
  return *args;
}

// After SetInt(5), AddIntArg(7) drops the 5: the message holds a list with 7, and GetInt gives 0.
// A further call appends to that list.
void PVCommand::AddIntArg(PVInt32 value) { Args().Append(PVCommandArg::MakeInt(value)); }
void PVCommand::AddStringArg(const PVWChar* text) { Args().Append(PVCommandArg::MakeString(text)); }
void PVCommand::AddBoolArg(bool value) { Args().Append(PVCommandArg::MakeBool(value)); }
void PVCommand::AddObjectArg(void* object) { Args().Append(PVCommandArg::MakeObject(object)); }
void PVCommand::AddQNameArg(const PVQName& name) { Args().Append(PVCommandArg::MakeQName(name)); }
