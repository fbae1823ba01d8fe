/*
 * Keeps a document's messages in reporting order and ties each one to its place in the tree. Add
 * builds a message, gives it its own registered copy of the place span and counts it as error or
 * other; Remove and the destructor undo this. Message and span point at each other, so whichever
 * goes first has to break the link.
 */
#include "model/doctype/pvvalidationerrors.h"

#include "model/document/pvspan.h"

#include <atomic>

namespace {

// The place of a message: registered with the document's root so that it
// follows edits. The root deletes it when the tree goes; the span then
// clears the message's pointer to it.
class PVMessageSpan : public PVSpan {
public:
  PVMessageSpan(const PVSpan& place, PVValidationError* message) : PVSpan(place), message_(message) {}
  ~PVMessageSpan() override {
    if (message_) message_->place = nullptr;
  }
  void Detach() { message_ = nullptr; }

private:
  PVValidationError* message_;
};

void ReleasePlace(PVValidationError& message) {
  auto* place = static_cast<PVMessageSpan*>(message.place);
  if (!place) return;
  place->Detach();
  // The root deletes the spans registered with it, so the span leaves the root before the delete
  // here; otherwise it would be deleted twice.
  place->SetRoot(nullptr);
  delete place;
  message.place = nullptr;
}

void AttachPlace(PVValidationError& message, const PVSpan* place) {
  // A span outside any tree has nothing to follow, so the message is kept with a null place.
  if (!place || !place->GetRootNode()) return;
  auto* span = new PVMessageSpan(*place, &message);
  // Read before the pointer is cleared below, since the copy holds it only until then.
  PVDocRoot* root = span->GetRootNode();
  // The copied root pointer is not a registration yet.
  span->SetRoot(nullptr);
  span->SetRoot(root);
  message.place = span;
}

}  // namespace

PVValidationErrors::PVValidationErrors() : serial_([] {
  static std::atomic<PVUInt64> made{0};
  // The first list gets 1; the atomic increment keeps serials distinct when lists are made on
  // several threads.
  return ++made;
}()) {}

PVValidationErrors::~PVValidationErrors() {
  for (auto& item : items_) ReleasePlace(*item);
}

void PVValidationErrors::Add(PVInt32 type, PVInt32 level, PVInt32 code, const PVWChar* text,
                             const PVSpan* place, const PVWChar* message) {
  auto item = std::make_unique<PVValidationError>();
  item->type = type;
  item->level = level;
  item->code = code;
  item->text = text ? text : u"";
  item->message = message ? message : u"";
  AttachPlace(*item, place);
  (item->IsError() ? errorCount_ : otherCount_)++;
  items_.push_back(std::move(item));
}

void PVValidationErrors::AddCopy(const PVValidationError& message) {
  Add(message.type, message.level, message.code, message.text.c_str(), message.place,
      message.message.c_str());
}

void PVValidationErrors::Remove(PVInt32 i) {
  if (i < 0 || i >= Count()) return;
  // The counters and the span need the message, so both are dealt with before erase destroys it.
  PVValidationError& item = *items_[std::size_t(i)];
  (item.IsError() ? errorCount_ : otherCount_)--;
  ReleasePlace(item);
  items_.erase(items_.begin() + i);
}

PVValidationError* PVValidationErrors::Item(PVInt32 i) const {
  return i >= 0 && i < Count() ? items_[std::size_t(i)].get() : nullptr;
}

PVValidationError* PVValidationErrors::First() {
  cursor_ = 0;
  return Item(0);
}

PVValidationError* PVValidationErrors::Next() {
  // The cursor starts at -1, so Next without First gives message 0. It stops at Count(), where
  // Item returns null, so further calls at the end stay null.
  if (cursor_ < Count()) ++cursor_;
  return Item(cursor_);
}
