#pragma once

#include "base/core/pvtypes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PVQName;

// One typed argument of a command. A string is not owned; a name is an owned copy.
class PVCommandArg {
public:
  enum Kind : PVInt32 {
    kObject = 1,
    kInteger = 4,
    kBoolean = 5,
    kString = 6,
    kQName = 8,
  };

  static std::unique_ptr<PVCommandArg> MakeObject(void* object);
  static std::unique_ptr<PVCommandArg> MakeInt(PVInt32 value);
  static std::unique_ptr<PVCommandArg> MakeBool(bool value);
  static std::unique_ptr<PVCommandArg> MakeString(const PVWChar* text);
  static std::unique_ptr<PVCommandArg> MakeQName(const PVQName& name);

  PVCommandArg(const PVCommandArg&) = delete;
  PVCommandArg& operator=(const PVCommandArg&) = delete;
  ~PVCommandArg();

  PVInt32 GetKind() const { return kind_; }
  // The value when the argument is of that kind; otherwise 0, false or null.
  void* GetObject() const { return kind_ == kObject ? value_.object : nullptr; }
  PVInt32 GetInt() const { return kind_ == kInteger ? value_.integer : 0; }
  bool GetBool() const { return kind_ == kBoolean && value_.boolean; }
  const PVWChar* GetString() const { return kind_ == kString ? value_.string : nullptr; }
  const PVQName* GetQName() const { return kind_ == kQName ? value_.name : nullptr; }
  // The argument after this one in its list, or null.
  const PVCommandArg* GetNext() const { return next_.get(); }

private:
  friend class PVCommandArgs;
  explicit PVCommandArg(PVInt32 kind) : kind_(kind) {}

  union Value {
    void* object;
    PVInt32 integer;
    bool boolean;
    const PVWChar* string;
    PVQName* name;
  };
  Value value_{};
  PVInt32 kind_;
  std::unique_ptr<PVCommandArg> next_;
};

// The named argument list of a command, read once, in order, by its handler:
// Rewind, the typed Next operations, then ExpectEnd.
class PVCommandArgs {
public:
  // Copies the name when one is given.
  explicit PVCommandArgs(const PVWChar* name = nullptr);
  PVCommandArgs(const PVCommandArgs&) = delete;
  PVCommandArgs& operator=(const PVCommandArgs&) = delete;
  virtual ~PVCommandArgs();

  // Adds the argument at the end; an argument that could not be made (null)
  // raises the out-of-memory failure.
  void Append(std::unique_ptr<PVCommandArg> argument);
  // The cursor back to the first argument; clears the handler word.
  void Rewind();

  // The argument at the cursor, moving the cursor on; null at the end.
  const PVCommandArg* NextArg();
  // NextArg, then its value when it is of that kind, else 0, null or false.
  // The cursor moves on in either case.
  PVInt32 NextInt();
  const PVWChar* NextString();
  bool NextBool();
  void* NextObject();
  const PVQName* NextQName();

  bool IsNextInt() const { return IsNext(PVCommandArg::kInteger); }
  bool IsNextString() const { return IsNext(PVCommandArg::kString); }
  bool AtEnd() const { return *cursor_ == nullptr; }
  // Raises the silent default failure when arguments remain unread.
  void ExpectEnd() const;

  const PVWChar* GetName() const { return name_ ? name_->c_str() : nullptr; }
  const PVCommandArg* First() const { return first_.get(); }
  // A word of the handler's own; construction and Rewind set it to 0.
  PVInt32 GetHandlerWord() const { return handlerWord_; }
  void SetHandlerWord(PVInt32 word) { handlerWord_ = word; }

private:
  bool IsNext(PVInt32 kind) const { return *cursor_ && (*cursor_)->GetKind() == kind; }

  std::optional<std::u16string> name_;
  std::unique_ptr<PVCommandArg> first_;
  // The link that holds the next argument to read, so that appending after
  // the last read argument is seen by the reader.
  std::unique_ptr<PVCommandArg>* cursor_ = &first_;
  std::unique_ptr<PVCommandArg>* tail_ = &first_;  // the empty link after the last argument
  PVInt32 handlerWord_ = 0;
};
