/*
 * Keeps a node's tracked insertions and deletions as reference-counted marks in a doubly linked
 * list, which hangs on the node as a property. An insertion mark spans content still in the node,
 * while a deletion mark keeps only a point there and carries the removed content in a document of
 * its own. Shifting, cloning and changing the container follow active marks only, so an inactive
 * mark stays linked with the offsets it had.
 */
#include "model/revisions/pvrevisionmark.h"

#include "base/core/pvfailure.h"
#include "base/memory/pvheap.h"
#include "base/pvrc/pvrc.h"
#include "base/memory/pvwcs.h"
#include "model/nodes/pvdocroot.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvformatinfo.h"
#include "model/nodes/pvnode.h"
#include "model/document/pvspan.h"
#include "model/revisions/pvtimestamp.h"
#include "platform/text/pvutf.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr PVInt32 kKeptLayoutKind = 8;

std::u16string& userNameSetting() {
  static std::u16string name;
  return name;
}

bool& userNameKnown() {
  static bool known = false;
  return known;
}

// The login name, or "user" without one, is the answer before the configuration is initialised and
// the default handed to getrc afterwards. An empty configured value gives way to it too.
std::u16string defaultUserName() {
  const char* login = std::getenv("USER");
  std::u16string fallback = login ? pvFromUtf8(login) : std::u16string(u"user");
  if (!rcIsInitialised()) return fallback;
  PVWChar* configured = getrc(u"user_name", fallback.c_str());
  std::u16string name = configured && *configured ? std::u16string(configured) : fallback;
  pvFree(configured);
  return name;
}

// Layout records follow the deleted nodes into the held document, so that
// showing the deletion needs no new layout.
void moveLayoutRecord(PVNode* source, PVNode* copy) {
  auto* property = static_cast<PVFormatInfoProperty*>(source->FindProperty(kFormatInfoName));
  if (!property || !property->GetInfo() || property->GetInfo()->GetRecordKind() == kKeptLayoutKind) return;
  // The pointer is taken out before the property is deleted, so the copy receives the record
  // itself and the source node is left without one.
  void* info = property->ExchangeData(nullptr);
  source->DeleteProperty(kFormatInfoName);
  copy->SetPropertyData(kFormatInfoName, info);
}

// The copied children and their copies, walked in step.
void moveLayoutRecords(PVNode* sourceParent, PVUInt32 a, PVUInt32 b, PVNode* copyRoot) {
  PVNode* copyTop = copyRoot->GetFirstChild();
  // Nodes are matched to their copies by position alone, so both trees must have the same shape.
  // With b at 20, a top child at 19 still takes part and one at 20 does not.
  for (PVNode* top = sourceParent->FirstChildAtOrAfter(a); top && copyTop && top->GetAnchor() < b;
       top = top->GetNext(), copyTop = copyTop->GetNext()) {
    for (PVNode *s = top, *c = copyTop; s && c; s = s->NextInSubtree(top), c = c->NextInSubtree(copyTop))
      moveLayoutRecord(s, c);
  }
}

// A deletion's own range is empty, so its size has to come from the held document. An insertion
// over 10..15 gives 5; a deletion holding 5 units gives -5.
class DeltaProbe : public PVRevisionMarkVisitor {
public:
  void VisitInsertion(PVInsertionMark& mark) override { delta = PVInt32(mark.GetLength()); }
  void VisitDeletion(PVDeletionMark& mark) override { delta = -PVInt32(mark.HeldLength()); }
  PVInt32 delta = 0;
};

class KindProbe : public PVRevisionMarkVisitor {
public:
  void VisitInsertion(PVInsertionMark&) override { insertion = true; }
  void VisitDeletion(PVDeletionMark&) override { insertion = false; }
  bool insertion = false;
};

}  // namespace

// ---- PVRevisionMark ----

PVRevisionMark::PVRevisionMark(const PVWChar* author, std::time_t time)
    : time_(time ? time : std::time(nullptr)) {
  // Only a null author falls back to the user name; an empty one stays empty. Longer names are cut
  // to 127 units to leave room for the terminator.
  std::u16string_view name(author ? author : UserName());
  const std::size_t n = std::min(name.size(), kAuthorUnits - 1);
  std::copy_n(name.data(), n, author_);
  author_[n] = 0;
}

// Links, reference count and state keep their defaults: the copy starts outside any list,
// unreferenced and in state kNew. The place is duplicated, so moving one mark leaves the other
// alone.
PVRevisionMark::PVRevisionMark(const PVRevisionMark& other)
    : PVObject(other), place_(other.place_ ? new PVSpan(*other.place_) : nullptr), time_(other.time_) {
  std::copy_n(other.author_, kAuthorUnits, author_);
}

PVRevisionMark::~PVRevisionMark() = default;

void PVRevisionMark::Release() {
  // The count starts at 0, so Release on a mark that nobody has referenced deletes it as well.
  if (--references_ <= 0) delete this;
}

PVNode* PVRevisionMark::GetContainer() const { return place_ ? place_->GetContainerNode() : nullptr; }
PVUInt32 PVRevisionMark::GetStart() const { return place_ ? place_->GetStart() : 0; }
PVUInt32 PVRevisionMark::GetEnd() const { return place_ ? place_->GetEnd() : 0; }

void PVRevisionMark::SetRange(PVUInt32 start, PVUInt32 end) {
  // An end before the start is raised to it, because GetLength subtracts unsigned values and would
  // wrap.
  if (place_) place_->Set(start, std::max(start, end), place_->GetContainerNode());
}

void PVRevisionMark::SetContainer(PVNode* node) {
  if (place_) place_->Set(place_->GetStart(), place_->GetEnd(), node);
}

PVWChar* PVRevisionMark::GetTimeText() const {
  PVTimeStamp stamp;
  stamp.SetFromTime(time_);
  const std::u16string& tm = stamp.Format();
  return pvCheckAlloc(pvWcsDup(tm.c_str()));
}

PVInt32 PVRevisionMark::LengthDelta() {
  DeltaProbe probe;
  Accept(probe);
  return probe.delta;
}

void PVRevisionMark::Shift(PVInt32 delta) {
  if (!IsActive() || !place_) return;
  // The sum is taken in 64 bits so that a negative result can be seen and held at 0. The length
  // survives this: 3..7 shifted by -5 becomes 0..4.
  const PVInt64 start = std::max<PVInt64>(0, PVInt64(GetStart()) + delta);
  SetRange(PVUInt32(start), PVUInt32(start + GetLength()));
}

const PVWChar* PVRevisionMark::UserName() {
  // The name is looked up once and then kept, so later configuration changes go unnoticed. The
  // returned pointer is good only until the setting is next assigned.
  if (!userNameKnown()) {
    userNameSetting() = defaultUserName();
    userNameKnown() = true;
  }
  return userNameSetting().c_str();
}

void PVRevisionMark::SetUserName(const PVWChar* name) {
  // Null makes the next UserName call look the name up afresh; an empty string counts as known and
  // stays.
  userNameKnown() = name != nullptr;
  userNameSetting() = name ? name : u"";
}

// ---- Insertions and deletions ----

PVInsertionMark::PVInsertionMark(const PVSpan& span, const PVWChar* author, std::time_t time)
    : PVRevisionMark(author, time) {
  place_.reset(new PVSpan(span.GetContainerNode(), span.GetStart(), span.GetEnd()));
}

PVInsertionMark::PVInsertionMark(const PVInsertionMark& other) = default;

// Building this mark alters the source, since layout records leave the nodes in the span. For a
// span 10..15 the place becomes 10..10.
PVDeletionMark::PVDeletionMark(const PVSpan& span, const PVWChar* author, std::time_t time)
    : PVRevisionMark(author, time), held_(pvCopySpanToNewDocument(span)) {
  place_.reset(new PVSpan(span.GetContainerNode(), span.GetStart(), span.GetStart()));
}

PVDeletionMark::PVDeletionMark(const PVSpan& position, std::unique_ptr<PVDocument> held, const PVWChar* author,
                               std::time_t time)
    : PVRevisionMark(author, time), held_(std::move(held)) {
  place_.reset(new PVSpan(position.GetContainerNode(), position.GetStart(), position.GetStart()));
}

PVDeletionMark::PVDeletionMark(const PVDeletionMark& other)
    : PVRevisionMark(other), held_(other.held_ ? pvCopyHeldDocument(*other.held_) : nullptr) {}

PVDeletionMark::~PVDeletionMark() = default;

PVUInt32 PVDeletionMark::HeldLength() const { return held_ ? held_->GetRoot()->GetLength() : 0; }

bool pvIsInsertionMark(PVRevisionMark* mark) {
  if (!mark) return false;
  KindProbe probe;
  mark->Accept(probe);
  return probe.insertion;
}

bool pvIsDeletionMark(PVRevisionMark* mark) { return mark && !pvIsInsertionMark(mark); }

std::unique_ptr<PVDocument> pvCopySpanToNewDocument(const PVSpan& span) {
  PVNode* container = span.GetContainerNode();
  PVDocRoot* sourceRoot = container ? container->GetDocRoot() : nullptr;
  PVDocument* source = sourceRoot ? sourceRoot->GetDocument() : nullptr;
  auto held = source && source->GetRules() ? std::make_unique<PVDocument>(source->GetRules())
                                           : std::make_unique<PVDocument>();
  if (source) held->SetOutputEncoding(source->GetOutputEncoding());
  // A missing container or an empty span still gives a document, just one without copied content,
  // so callers never get null.
  if (!container || span.IsCollapsed()) return held;
  held->GetRoot()->CopyRangeFrom(container, span.GetStart(), span.GetEnd());
  moveLayoutRecords(container, span.GetStart(), span.GetEnd(), held->GetRoot());
  return held;
}

std::unique_ptr<PVDocument> pvCopyHeldDocument(const PVDocument& held) {
  PVDocRoot* root = held.GetRoot();
  PVSpan whole(root, 0, root->GetLength());
  auto copy = held.GetRules() ? std::make_unique<PVDocument>(held.GetRules()) : std::make_unique<PVDocument>();
  copy->SetOutputEncoding(held.GetOutputEncoding());
  if (root->GetLength()) copy->GetRoot()->CopyRangeFrom(root, 0, root->GetLength());
  return copy;
}

// ---- PVMarkList ----

PVMarkList::~PVMarkList() {
  for (PVRevisionMark* m = First(); m;) {
    // The successor is read first because Release may delete the mark. A mark that others still
    // reference lives on, and cleared links keep it from pointing at neighbours that are gone.
    PVRevisionMark* next = m->next_;
    m->next_ = m->previous_ = nullptr;
    m->Release();
    m = next;
  }
}

// Takes no reference and updates no list head. With a null predecessor the mark becomes a chain of
// one.
void PVMarkList::LinkAfter(PVRevisionMark* mark, PVRevisionMark* after) {
  mark->previous_ = after;
  mark->next_ = after ? after->next_ : nullptr;
  if (after) {
    if (after->next_) after->next_->previous_ = mark;
    after->next_ = mark;
  }
}

void PVMarkList::InsertAfter(PVRevisionMark* mark, PVRevisionMark* after) {
  mark->AddRef();
  if (after) {
    LinkAfter(mark, after);
    return;
  }
  mark->previous_ = nullptr;
  // The old head has to be read before data_ changes, since First() reads that same field.
  mark->next_ = First();
  if (mark->next_) mark->next_->previous_ = mark;
  data_ = mark;
}

PVRevisionMark* PVMarkList::FirstActive() const {
  PVRevisionMark* m = First();
  return m && !m->IsActive() ? NextActive(m) : m;
}

PVRevisionMark* PVMarkList::NextActive(PVRevisionMark* mark) {
  for (PVRevisionMark* m = mark ? mark->next_ : nullptr; m; m = m->next_)
    if (m->IsActive()) return m;
  return nullptr;
}

PVRevisionMark* PVMarkList::PrevActive(PVRevisionMark* mark) {
  for (PVRevisionMark* m = mark ? mark->previous_ : nullptr; m; m = m->previous_)
    if (m->IsActive()) return m;
  return nullptr;
}

PVRevisionMark* PVMarkList::LastActive() const {
  PVRevisionMark* last = nullptr;
  for (PVRevisionMark* m = FirstActive(); m; m = NextActive(m)) last = m;
  return last;
}

void PVMarkList::ToggleState(PVRevisionMark* mark) {
  // Marks in state kNew or kAddedAndRemoved pass through unchanged.
  if (mark->state_ == PVRevisionMark::kActive) mark->state_ = PVRevisionMark::kInactive;
  else if (mark->state_ == PVRevisionMark::kInactive) mark->state_ = PVRevisionMark::kActive;
}

void PVMarkList::SetContainerOfActive(PVNode* node) {
  for (PVRevisionMark* m = FirstActive(); m; m = NextActive(m)) m->SetContainer(node);
}

void PVMarkList::ShiftFrom(PVRevisionMark* mark, PVInt32 delta) {
  if (!mark) {
    ShiftFromIncluding(FirstActive(), delta);
    return;
  }
  ShiftFromIncluding(NextActive(mark), delta);
}

void PVMarkList::ShiftFromIncluding(PVRevisionMark* mark, PVInt32 delta) {
  if (mark && !mark->IsActive()) mark = NextActive(mark);
  for (PVRevisionMark* m = mark; m; m = NextActive(m)) m->Shift(delta);
}

PVMarkList* PVMarkList::CloneList() const {
  auto* list = new PVMarkList;
  PVRevisionMark* last = nullptr;
  for (PVRevisionMark* m = FirstActive(); m; m = NextActive(m)) {
    PVRevisionMark* copy = m->Clone();
    // A clone arrives as kNew and would be passed over by the active walks. Handing the last copy
    // to InsertAfter keeps the order without a search for the tail.
    copy->SetState(PVRevisionMark::kActive);
    list->InsertAfter(copy, last);
    last = copy;
  }
  return list;
}

bool PVMarkList::Contains(const PVRevisionMark* mark) const {
  for (PVRevisionMark* m = First(); m; m = m->next_)
    if (m == mark) return true;
  return false;
}

PVMarkList* PVMarkList::Of(const PVNode* node) {
  return node ? static_cast<PVMarkList*>(node->FindProperty(kRevisionMarksName)) : nullptr;
}

PVMarkList* PVMarkList::Ensure(PVNode* node) {
  if (PVMarkList* list = Of(node)) return list;
  auto* list = new PVMarkList;
  node->PushProperty(list);
  return list;
}
