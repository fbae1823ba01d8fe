/*
 * Makes typed command arguments and keeps them in a singly linked list in which each argument owns
 * the next. tail_ points at the empty link where Append stores, and cursor_ at the link that
 * NextArg reads, so arguments come back in the order they were added. A handler reads them with
 * the typed Next methods, may call ExpectEnd to reject leftovers, and can start again after
 * Rewind.
 */
#include "base/commands/pvcommandargs.h"

#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"

#include <new>

namespace {

// Raises the failure on a null allocation, so the Make functions can write to the argument without
// testing it.
std::unique_ptr<PVCommandArg> checked(PVCommandArg* argument) {
  return std::unique_ptr<PVCommandArg>(pvCheckAlloc(argument));
}

}  // namespace

std::unique_ptr<PVCommandArg> PVCommandArg::MakeObject(void* object) {
  auto argument = checked(new (std::nothrow) PVCommandArg(kObject));
  argument->value_.object = object;
  return argument;
}

std::unique_ptr<PVCommandArg> PVCommandArg::MakeInt(PVInt32 value) {
  auto argument = checked(new (std::nothrow) PVCommandArg(kInteger));
  argument->value_.integer = value;
  return argument;
}

std::unique_ptr<PVCommandArg> PVCommandArg::MakeBool(bool value) {
  auto argument = checked(new (std::nothrow) PVCommandArg(kBoolean));
  argument->value_.boolean = value;
  return argument;
}

std::unique_ptr<PVCommandArg> PVCommandArg::MakeString(const PVWChar* text) {
  auto argument = checked(new (std::nothrow) PVCommandArg(kString));
  // Only the pointer is kept, so the text must outlive the argument; a name, by contrast, is
  // copied and freed with it.
  argument->value_.string = text;
  return argument;
}

std::unique_ptr<PVCommandArg> PVCommandArg::MakeQName(const PVQName& name) {
  auto argument = checked(new (std::nothrow) PVCommandArg(kQName));
  argument->value_.name = pvCheckAlloc(new (std::nothrow) PVQName(name));
  return argument;
}

PVCommandArg::~PVCommandArg() {
  if (kind_ == kQName) delete value_.name;
  // Unchain iteratively, so that a long list does not recurse once per argument.
  while (next_) next_ = std::move(next_->next_);
}

PVCommandArgs::PVCommandArgs(const PVWChar* name) {
  if (name) name_.emplace(name);
}

PVCommandArgs::~PVCommandArgs() = default;

void PVCommandArgs::Append(std::unique_ptr<PVCommandArg> argument) {
  pvCheckAlloc(argument.get());
  *tail_ = std::move(argument);
  // After the first Append this moves from first_ to that argument's own next_ link.
  tail_ = &(*tail_)->next_;
}

void PVCommandArgs::Rewind() {
  cursor_ = &first_;
  handlerWord_ = 0;
}

const PVCommandArg* PVCommandArgs::NextArg() {
  const PVCommandArg* argument = cursor_->get();
  // At the end the cursor stays on the empty link, so an argument appended later is still read.
  if (argument) cursor_ = &(*cursor_)->next_;
  return argument;
}

PVInt32 PVCommandArgs::NextInt() {
  const PVCommandArg* argument = NextArg();
  // A used-up list gives 0, just like a stored 0; AtEnd tells them apart.
  return argument ? argument->GetInt() : 0;
}

const PVWChar* PVCommandArgs::NextString() {
  const PVCommandArg* argument = NextArg();
  return argument ? argument->GetString() : nullptr;
}

bool PVCommandArgs::NextBool() {
  const PVCommandArg* argument = NextArg();
  return argument && argument->GetBool();
}

void* PVCommandArgs::NextObject() {
  const PVCommandArg* argument = NextArg();
  return argument ? argument->GetObject() : nullptr;
}

const PVQName* PVCommandArgs::NextQName() {
  const PVCommandArg* argument = NextArg();
  return argument ? argument->GetQName() : nullptr;
}

void PVCommandArgs::ExpectEnd() const {
  if (!AtEnd()) pvThrowFailure(&gDefaultFailure);
}
