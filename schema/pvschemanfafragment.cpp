#include "schema/pvschemanfafragment.h"

#include "schema/pvschemaelementparticle.h"
#include "schema/pvschemaerror.h"
#include "schema/pvschemagroupparticle.h"
#include "schema/pvschemalimits.h"
#include "schema/pvschemamessages.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// Nodes alive in the fragments of this thread: a content model is compiled
// on one thread at a time, so this is the size of the graph being built.
thread_local std::size_t tLiveNodes = 0;

}  // namespace

unsigned long long PVSchemaNfaFragment::NewStamp() {
  thread_local unsigned long long lastStamp = 0;
  return ++lastStamp;
}

PVSchemaNfaFragment::PVSchemaNfaFragment(PVSchemaNfaFragment&& other) noexcept
    : nodes_(std::move(other.nodes_)), head_(std::exchange(other.head_, nullptr)),
      tail_(std::exchange(other.tail_, nullptr)) {
  other.nodes_.clear();
}

PVSchemaNfaFragment& PVSchemaNfaFragment::operator=(PVSchemaNfaFragment&& other) noexcept {
  if (this == &other) return *this;
  tLiveNodes -= nodes_.size();
  nodes_ = std::move(other.nodes_);
  other.nodes_.clear();
  head_ = std::exchange(other.head_, nullptr);
  tail_ = std::exchange(other.tail_, nullptr);
  return *this;
}

PVSchemaNfaFragment::~PVSchemaNfaFragment() { tLiveNodes -= nodes_.size(); }

PVSchemaNfaNode* PVSchemaNfaFragment::NewNode() {
  if (tLiveNodes >= kPVSchemaMaxNodes) pvThrowSchemaError(kPVSchemaTooManyNodes);
  nodes_.push_back(std::make_unique<PVSchemaNfaNode>());
  ++tLiveNodes;
  return nodes_.back().get();
}

void PVSchemaNfaFragment::TakeNodes(PVSchemaNfaFragment& other) {
  for (auto& node : other.nodes_) nodes_.push_back(std::move(node));
  other.nodes_.clear();
  other.head_ = other.tail_ = nullptr;
}

void PVSchemaNfaFragment::CheckRoomForCopies(std::size_t copies) const {
  if (nodes_.size() > 0 && copies > (kPVSchemaMaxNodes - std::min(tLiveNodes, kPVSchemaMaxNodes)) / nodes_.size())
    pvThrowSchemaError(kPVSchemaTooManyNodes);
}

PVSchemaNfaFragment PVSchemaNfaFragment::ForElement(PVSchemaRef label) {
  PVSchemaNfaFragment fragment;
  fragment.head_ = fragment.NewNode();
  fragment.tail_ = fragment.NewNode();
  fragment.head_->edge1 = {fragment.tail_, label, true};
  return fragment;
}

void PVSchemaNfaFragment::Append(PVSchemaNfaFragment other, PVInt32 compositor) {
  if (other.IsEmpty()) return;
  if (IsEmpty()) {
    *this = std::move(other);
    return;
  }
  if (compositor == PVSchemaGroupParticle::kGroupReference) return;  // the other's nodes go with it
  if (compositor == PVSchemaGroupParticle::kChoice) {
    PVSchemaNfaNode* q = NewNode();
    PVSchemaNfaNode* s = NewNode();
    q->edge1 = {other.head_, kPVSchemaEpsilon, false};
    q->edge2 = {head_, kPVSchemaEpsilon, false};
    other.tail_->edge1 = {s, kPVSchemaEpsilon, false};
    tail_->edge1 = {s, kPVSchemaEpsilon, false};
    head_ = q;
    tail_ = s;
  } else {
    // The other's head is left out of the graph: nothing points at a head.
    tail_->edge1 = other.head_->edge1;
    tail_->edge2 = other.head_->edge2;
    tail_ = other.tail_;
  }
  TakeNodes(other);
}

// n 0, m 1: a way around the whole fragment.
void PVSchemaNfaFragment::MakeOptional() {
  PVSchemaNfaNode* q = NewNode();
  PVSchemaNfaNode* s = NewNode();
  q->edge1 = {head_, kPVSchemaEpsilon, false};
  q->edge2 = {s, kPVSchemaEpsilon, false};
  head_->edge1.required = false;
  tail_->edge1 = {s, kPVSchemaEpsilon, false};
  head_ = q;
  tail_ = s;
}

// n 0 or 1, m unbounded: a loop from the tail back to the head.
void PVSchemaNfaFragment::MakeRepeatable(bool optional) {
  PVSchemaNfaNode* q = NewNode();
  PVSchemaNfaNode* s = NewNode();
  q->edge1 = {head_, kPVSchemaEpsilon, !optional};
  tail_->edge1 = {s, kPVSchemaEpsilon, true};
  tail_->edge2 = {head_, kPVSchemaEpsilon, false};
  if (optional) {
    q->edge2 = {s, kPVSchemaEpsilon, false};
    head_->edge1.required = false;
  }
  head_ = q;
  tail_ = s;
}

// Optional copies of this fragment, each inside the one before, (x, (x,
// (x)?)?)?, all ending in one final node: each copy may be left for the end.
// Side by side, every copy could be skipped to reach any later one, so that
// each state of the automaton would hold every later copy and a range of n
// would cost n * n; nested, a state holds the next copy and the end.
PVSchemaNfaFragment PVSchemaNfaFragment::NestedOptionalCopies(std::size_t count) const {
  PVSchemaNfaFragment nested;
  PVSchemaNfaNode* end = nested.NewNode();
  PVSchemaNfaNode* previousTail = nullptr;
  for (std::size_t k = 0; k < count; ++k) {
    PVSchemaNfaFragment copy = Clone();
    PVSchemaNfaNode* q = nested.NewNode();
    q->edge1 = {copy.head_, kPVSchemaEpsilon, false};
    q->edge2 = {end, kPVSchemaEpsilon, false};
    copy.head_->edge1.required = false;
    if (previousTail) previousTail->edge1 = {q, kPVSchemaEpsilon, false};
    else nested.head_ = q;
    previousTail = copy.tail_;
    nested.TakeNodes(copy);
  }
  if (previousTail) previousTail->edge1 = {end, kPVSchemaEpsilon, false};
  nested.tail_ = end;
  return nested;
}

void PVSchemaNfaFragment::AppendCopies(const PVSchemaNfaFragment& source, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) Append(source.Clone(), PVSchemaGroupParticle::kSequence);
}

void PVSchemaNfaFragment::ApplyOccurs(PVInt32 n, PVInt32 m) {
  if (m == 0 || IsEmpty()) return;
  if (n < 0) n = 1;
  if (m < 0) m = PVSchemaParticle::kUnbounded;
  if (m > 0 && m < n) m = n;  // the reader refuses a maximum below the minimum
  constexpr PVInt32 kSequence = PVSchemaGroupParticle::kSequence;
  if (n <= 1) {
    if (m == PVSchemaParticle::kUnbounded) return MakeRepeatable(n == 0);
    if (m == 1) {
      if (n == 0) MakeOptional();
      return;
    }
    CheckRoomForCopies(std::size_t(m) + 1);
    PVSchemaNfaFragment optional = NestedOptionalCopies(std::size_t(m) - 1);
    if (n == 0) MakeOptional();
    Append(std::move(optional), kSequence);
    return;
  }
  CheckRoomForCopies(std::size_t(m == PVSchemaParticle::kUnbounded ? n : m) + 1);
  if (m == PVSchemaParticle::kUnbounded) {
    PVSchemaNfaFragment first = Clone();
    if (n > 2) {
      first.AppendCopies(*this, std::size_t(n) - 3);
      PVSchemaNfaFragment loop = Clone();
      loop.ApplyOccurs(1, PVSchemaParticle::kUnbounded);
      Append(std::move(first), kSequence);
      Append(std::move(loop), kSequence);
    } else {
      first.ApplyOccurs(1, PVSchemaParticle::kUnbounded);
      Append(std::move(first), kSequence);
    }
    return;
  }
  PVSchemaNfaFragment required = Clone();
  required.AppendCopies(*this, std::size_t(n) - 2);
  if (m == n) {
    Append(std::move(required), kSequence);
    return;
  }
  PVSchemaNfaFragment optional = NestedOptionalCopies(std::size_t(m - n));
  Append(std::move(required), kSequence);
  Append(std::move(optional), kSequence);
}

PVSchemaNfaFragment PVSchemaNfaFragment::Clone() const {
  PVSchemaNfaFragment copy;
  if (IsEmpty()) return copy;
  std::unordered_map<const PVSchemaNfaNode*, PVSchemaNfaNode*> copies;
  auto copyOf = [&](const PVSchemaNfaNode* node) {
    auto [it, added] = copies.try_emplace(node, nullptr);
    if (added) it->second = copy.NewNode();
    return it->second;
  };
  copy.head_ = copyOf(head_);
  copy.tail_ = copyOf(tail_);
  Walk(head_, [&](PVSchemaNfaNode* node, PVSchemaRef, bool) {
    PVSchemaNfaNode* target = copyOf(node);
    for (auto edge : {&PVSchemaNfaNode::edge1, &PVSchemaNfaNode::edge2}) {
      const PVSchemaNfaEdge& source = node->*edge;
      if (source.target) target->*edge = {copyOf(source.target), source.label, source.required};
    }
    return true;
  });
  return copy;
}

// Groups are built after their children, with a stack of the groups under way.
void PVSchemaNfaFragment::BuildFromParticle(const PVSchemaGroupParticle& root) {
  struct Frame {
    explicit Frame(const PVSchemaGroupParticle* particle) : group(particle) {}
    const PVSchemaGroupParticle* group;
    std::size_t next = 0;
    PVSchemaNfaFragment fragment;
  };
  std::vector<Frame> frames;
  frames.emplace_back(&root);
  while (true) {
    Frame& frame = frames.back();
    const auto& children = frame.group->GetChildren();
    if (frame.next < children.size()) {
      const PVSchemaParticle& child = *children[frame.next++];
      if (child.maxOccurs == 0) continue;  // a particle that may not occur adds nothing
      if (child.IsGroup()) {
        frames.emplace_back(static_cast<const PVSchemaGroupParticle*>(&child));
        continue;
      }
      PVSchemaNfaFragment element = ForElement(static_cast<const PVSchemaElementParticle&>(child).element);
      element.ApplyOccurs(child.minOccurs, child.maxOccurs);
      frame.fragment.Append(std::move(element), frame.group->compositor);
      continue;
    }
    PVSchemaNfaFragment done = std::move(frame.fragment);
    done.ApplyOccurs(frame.group->minOccurs, frame.group->maxOccurs);
    frames.pop_back();
    if (frames.empty()) {
      Append(std::move(done), PVSchemaGroupParticle::kSequence);
      return;
    }
    frames.back().fragment.Append(std::move(done), frames.back().group->compositor);
  }
}
