#pragma once

#include "base/core/pvobject.h"
#include "base/core/pvtypes.h"

#include <memory>

class PVCommandArgs;
class PVQName;
struct PVInputEvent;

// A command message: a command number with at most one typed value, a flag
// byte for the sender and the input event that triggered it (not owned). It
// owns an argument list or a name held as its value; every change of value
// frees the owned one.
class PVCommand : public PVObject {
public:
  static constexpr PVInt32 kTypedCharacter = -2;

  enum ValueKind : PVInt32 {
    kNone = 0,
    kPointer = 1,   // not owned
    kChar = 2,
    kUShort = 3,
    kInt = 4,
    kByte = 5,
    kString = 6,    // not owned
    kArgs = 7,      // owned
    kQName = 8,     // owned
  };

  // The event kind reported for a message without an event.
  static constexpr PVInt32 kNoEventKind = 23;

  PVCommand(PVInt32 commandId, const PVInputEvent* event);
  // A message holding a pointer value.
  PVCommand(PVInt32 commandId, void* pointer, const PVInputEvent* event);
  PVCommand(const PVCommand&) = delete;
  PVCommand& operator=(const PVCommand&) = delete;
  ~PVCommand() override;

  // Copies the id, the event, the flag and the value; an argument list is not
  // copied, and this message then keeps the value it held.
  virtual void CopyFrom(const PVCommand& other);

  // Sets the id and the event and clears the value and the flag. A typed
  // character (-2) with an event takes the event's character as its value.
  void Init(PVInt32 commandId, const PVInputEvent* event);

  void SetPointer(void* pointer);
  void SetChar(PVWChar c);
  void SetUShort(PVUInt16 value);
  void SetInt(PVInt32 value);
  void SetByte(PVUInt8 value);
  void SetString(const PVWChar* text);
  // The message owns the list; a null list clears the value.
  void SetArgs(std::unique_ptr<PVCommandArgs> args);
  void SetQName(const PVQName& name);
  void SetQNameFromText(const PVWChar* qualifiedName);
  // No value. ResetValue does the same; both free an owned value.
  void ClearValue();
  void ResetValue() { ClearValue(); }

  PVInt32 GetCommandId() const { return commandId_; }
  void SetCommandId(PVInt32 commandId) { commandId_ = commandId; }
  const PVInputEvent* GetEvent() const { return event_; }
  PVInt32 GetValueKind() const { return kind_; }
  bool HasValue() const { return valueSet_ != 0; }

  // The value when it is of that kind; otherwise 0 or null.
  void* GetPointer() const { return kind_ == kPointer ? value_.pointer : nullptr; }
  PVUInt16 GetUShort() const { return kind_ == kUShort ? value_.ushort : 0; }
  PVInt32 GetInt() const { return kind_ == kInt ? value_.integer : 0; }
  PVUInt8 GetByte() const { return kind_ == kByte ? value_.byte : 0; }
  const PVWChar* GetString() const { return kind_ == kString ? value_.string : nullptr; }
  const PVQName* GetQName() const { return kind_ == kQName ? value_.name : nullptr; }
  // The character value; else the character of a typed-character event; else 0.
  PVWChar GetChar() const;

  PVInt32 GetEventKind() const;
  bool IsShiftDown() const;
  bool IsCtrlDown() const;
  bool IsAltDown() const;
  bool HasEventFlag64() const;

  bool HasArgs() const { return kind_ == kArgs; }
  PVCommandArgs* GetArgs() const { return HasArgs() ? value_.args : nullptr; }
  // The argument list, made empty on first use; making it replaces any other
  // value. Raises the out-of-memory failure when it cannot be made.
  PVCommandArgs& Args();
  void AddIntArg(PVInt32 value);
  void AddStringArg(const PVWChar* text);
  void AddBoolArg(bool value);
  void AddObjectArg(void* object);
  void AddQNameArg(const PVQName& name);

  PVUInt8 GetFlag() const { return flag_; }
  void SetFlag(PVUInt8 flag) { flag_ = flag; }

private:
  union Value {
    void* pointer;
    PVWChar character;
    PVUInt16 ushort;
    PVInt32 integer;
    PVUInt8 byte;
    const PVWChar* string;
    PVCommandArgs* args;
    PVQName* name;
  };

  // Frees an owned value and sets the new kind; the caller stores the value.
  Value& Store(PVInt32 kind);
  bool HasModifier(PVUInt16 flag) const;

  PVInt32 commandId_ = 0;
  Value value_{};
  PVUInt8 flag_ = 0;
  PVUInt8 valueSet_ = 0;
  PVInt32 kind_ = kNone;
  const PVInputEvent* event_ = nullptr;
};
