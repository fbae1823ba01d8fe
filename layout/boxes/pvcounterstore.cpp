/*
 * Counts named counters over a box tree. The store keeps a stack of scopes for each name, filled
 * as element boxes are entered and cut back as their owners close. Two visitors drive it in
 * document order through forEachChildList: one writes the counts into counter boxes and collects
 * those that changed, the other tests whether content depends on a scope outside it. A box has to
 * be entered before its content is walked and closed after it. pvTouchesCounters needs no store,
 * as it looks only for boxes that show or change a counter.
 */
#include "layout/boxes/pvcounterstore.h"

#include "layout/boxes/pvfloatbox.h"
#include "layout/boxes/pvlayoutboxes.h"
#include "model/nodes/pvnode.h"
#include "style/pvstyle.h"

#include <algorithm>
#include <initializer_list>

namespace {

const PVLayoutBox& outermost(const PVLayoutBox& box) {
  const PVLayoutBox* top = &box;
  while (top->GetParent()) top = top->GetParent();
  return *top;
}

const PVStyleCounterValue* counterPairs(const PVStylePropValue* value) {
  return pvStyleValueAs<PVStyleCounterValue>(value);
}

// The boxes whose counter-reset and counter-increment the builders apply:
// element boxes, a floated element laid out from its content among them.
bool appliesCounters(const PVLayoutBox& box) {
  switch (box.GetKind()) {
    case kBoxObjectElement:
    case kBoxInline:
    case kBoxBlock:
    case kBoxListItem: return true;
    case kBoxFloat: return !static_cast<const PVFloatBox&>(box).GetObject();
    default: return false;
  }
}

// A generated text that shows a counter's value or a counter's values.
bool showsCounter(PVLayoutBox& box) {
  return dynamic_cast<const PVCounterBox*>(&box) || dynamic_cast<const PVCountersBox*>(&box);
}

// Tests for pairs, not amounts: an increment by 0 still counts as a change, while a value with no
// pairs does not.
bool changesCounters(const PVStyle& style) {
  const auto* resets = counterPairs(style.GetCounterReset());
  const auto* increments = counterPairs(style.GetCounterIncrement());
  return (resets && !resets->GetPairs().empty()) || (increments && !increments->GetPairs().empty());
}

// The element a table's list of boxes begins with, when it has one.
const PVNode* firstNodeOf(const PVBoxListHead* list) {
  const PVNode* node = list->First()->GetNode();
  return node ? node : list->GetListNode();
}

// Calls `visit` on each child list of a box in document order: a table's
// caption, header, rows and footer in the order the markup gives them (a
// footer may come before the rows).
template <class Visit>
void forEachChildList(PVLayoutBox& box, Visit visit) {
  if (box.HasLetContentGo()) return;  // passed by: neither shows nor changes counters
  if (auto* table = dynamic_cast<PVTableBox*>(&box)) {
    std::vector<PVBoxListHead*> lists;
    // The First() of an empty list is the head itself, so empty lists are dropped here and
    // firstNodeOf reads a real box.
    for (PVBoxListHead* list : std::initializer_list<PVBoxListHead*>{&table->CaptionList(), &table->HeaderList(),
                                                                     table->GetChildList(), &table->FooterList()})
      if (list->First() != list) lists.push_back(list);
    // Sorted only when each list has a node to compare by; if one lacks it, the order stays
    // caption, header, rows, footer.
    if (std::all_of(lists.begin(), lists.end(), firstNodeOf))
      std::stable_sort(lists.begin(), lists.end(), [](const PVBoxListHead* a, const PVBoxListHead* b) {
        return pvComparePoints(firstNodeOf(a), 0, firstNodeOf(b), 0) < 0;
      });
    for (PVBoxListHead* list : lists) visit(*list);
  } else if (PVBoxListHead* children = box.GetChildList()) {
    visit(*children);
  }
}

}  // namespace

void PVCounterStore::EnterBox(const PVLayoutBox& box) { EnterStyle(box, box.GetStyle()); }

// Resets go first, so a style that resets c to 5 and increments it by 2 leaves 7 in the scope just
// reset.
void PVCounterStore::EnterStyle(const PVLayoutBox& box, const PVStyle& style) {
  if (const auto* resets = counterPairs(style.GetCounterReset()))
    for (const auto& pair : resets->GetPairs()) Reset(pair.name, pair.number, box);
  if (const auto* increments = counterPairs(style.GetCounterIncrement()))
    for (const auto& pair : increments->GetPairs()) Increment(pair.name, pair.number, box);
}

void PVCounterStore::Reset(const std::u16string& name, PVInt32 value, const PVLayoutBox& box) {
  std::vector<Scope>& scopes = counters_[name];
  // The parent owns the scope, so siblings that follow the box still see the counter; it ends when
  // the parent closes. A box without a parent owns its own.
  const PVLayoutBox* owner = box.GetParent() ? box.GetParent() : &box;
  // A second reset under the same parent overwrites the scope instead of nesting: siblings
  // resetting c to 0 share one value, while a reset one level deeper adds a second value to what
  // Values returns.
  if (!scopes.empty() && scopes.back().owner == owner)
    scopes.back().value = value;
  else
    scopes.push_back({owner, value});
}

void PVCounterStore::Increment(const std::u16string& name, PVInt32 amount, const PVLayoutBox& box) {
  std::vector<Scope>& scopes = counters_[name];
  // A counter incremented before any reset starts at 0 in a scope of the outermost box, so it
  // lasts until that box closes.
  if (scopes.empty()) scopes.push_back({&outermost(box), 0});
  // Added as unsigned because signed overflow is undefined; 2147483647 plus 1 wraps to
  // -2147483648.
  scopes.back().value = PVInt32(PVUInt32(scopes.back().value) + PVUInt32(amount));
}

void PVCounterStore::CloseBox(const PVLayoutBox& box) {
  // One pop for each name is enough, since Reset does not stack two scopes of one owner on top of
  // each other. The name stays in the map with an empty stack, which Value and ScopeCount treat
  // like a name never met.
  for (auto& [name, scopes] : counters_)
    if (!scopes.empty() && scopes.back().owner == &box) scopes.pop_back();
}

bool PVCounterStore::Value(const std::u16string& name, PVInt32* value) const {
  const auto found = counters_.find(name);
  const bool known = found != counters_.end() && !found->second.empty();
  *value = known ? found->second.back().value : 0;
  return known;
}

std::vector<PVInt32> PVCounterStore::Values(const std::u16string& name) const {
  std::vector<PVInt32> values;
  if (const auto found = counters_.find(name); found != counters_.end())
    for (const Scope& scope : found->second) values.push_back(scope.value);
  return values;
}

std::size_t PVCounterStore::ScopeCount(const std::u16string& name) const {
  const auto found = counters_.find(name);
  return found == counters_.end() ? 0 : found->second.size();
}

namespace {

// Enter box, leave box, counter box and counters box, in document order.
class CountersVisitor {
public:
  // Text boxes are leaves. An element is entered before its lists, so a counter box inside it
  // shows the element's own resets and increments.
  void Walk(PVLayoutBox& box) {
    if (box.GetKind() == kBoxText) {
      if (auto* counter = dynamic_cast<PVCounterBox*>(&box)) return VisitCounter(*counter);
      if (auto* counters = dynamic_cast<PVCountersBox*>(&box)) return VisitCounters(*counters);
      return;
    }
    const bool element = appliesCounters(box);
    if (element) store_.EnterBox(box);
    forEachChildList(box, [&](PVBoxListHead& list) { WalkList(list); });
    if (element) store_.CloseBox(box);
  }
  std::vector<PVLayoutBox*> changed;

private:
  void WalkList(PVBoxListHead& list) {
    for (PVLayoutBox* child = list.First(); child != &list; child = child->GetNext()) Walk(*child);
  }
  void VisitCounter(PVCounterBox& box) {
    PVInt32 value = 0;
    store_.Value(box.GetName(), &value);
    // A box without a value is set and reported even when the count is 0, so the first count fills
    // it.
    if (box.HasValue() && box.GetValue() == value) return;
    box.SetValue(value);
    changed.push_back(&box);
  }
  void VisitCounters(PVCountersBox& box) {
    std::vector<PVInt32> values = store_.Values(box.GetName());
    if (values == box.GetValues()) return;
    box.SetValues(std::move(values));
    changed.push_back(&box);
  }
  PVCounterStore store_;
};

// Walks a box's content with a store of the scopes reset inside it: a
// counter shown, or incremented where no such scope holds it, reaches
// outside. The values are never asked, so nothing is incremented.
class ScopeKeepingVisitor {
public:
  bool WalkContent(PVLayoutBox& box) {
    bool kept = true;
    // The visit cannot stop the loop over the lists, so once one list fails the short circuit
    // skips the others.
    forEachChildList(box, [&](PVBoxListHead& list) { kept = kept && WalkList(list); });
    return kept;
  }

private:
  bool WalkList(PVBoxListHead& list) {
    for (PVLayoutBox* child = list.First(); child != &list; child = child->GetNext())
      if (!Walk(*child)) return false;
    return true;
  }
  bool Walk(PVLayoutBox& box) {
    if (box.GetKind() == kBoxText) return !showsCounter(box);
    const bool element = appliesCounters(box);
    // Leaving here without CloseBox does no harm to the result: false ends the whole walk, and the
    // store is not asked again.
    if (element && !Enter(box)) return false;
    const bool kept = WalkContent(box);
    if (element) store_.CloseBox(box);
    return kept;
  }
  bool Enter(const PVLayoutBox& box) {
    const PVStyle& style = box.GetStyle();
    if (const auto* resets = counterPairs(style.GetCounterReset()))
      for (const auto& pair : resets->GetPairs()) store_.Reset(pair.name, pair.number, box);
    // Runs after the box's own resets, so a box that both resets and increments c passes, while
    // one that only increments it fails unless an earlier reset in the content still has its scope
    // open.
    if (const auto* increments = counterPairs(style.GetCounterIncrement()))
      for (const auto& pair : increments->GetPairs())
        if (store_.ScopeCount(pair.name) == 0) return false;
    return true;
  }
  PVCounterStore store_;
};

}  // namespace

// The style of the box itself is not looked at, only its content: a box that increments c around
// plain text still gives true.
bool pvKeepsCountersWithin(PVLayoutBox& box) { return ScopeKeepingVisitor().WalkContent(box); }

std::vector<PVLayoutBox*> pvRecountCounters(PVLayoutBox& root) {
  CountersVisitor visitor;
  visitor.Walk(root);
  // The move is spelled out because a member of a local object is not moved by itself on return.
  // The pointers lead into the tree and do not own their boxes.
  return std::move(visitor.changed);
}

bool pvTouchesCounters(PVLayoutBox& box) {
  if (box.GetKind() == kBoxText) return showsCounter(box);
  // Unlike in pvKeepsCountersWithin, the style of the box itself counts, and a reset whose scope
  // ends inside the box is enough for true.
  if (appliesCounters(box) && changesCounters(box.GetStyle())) return true;
  bool touches = false;
  forEachChildList(box, [&](PVBoxListHead& list) {
    if (!touches) touches = pvTouchesCounters(list.First(), &list);
  });
  return touches;
}

bool pvTouchesCounters(PVLayoutBox* first, const PVLayoutBox* end) {
  // Stops at null, at `end` or at any list head, so a range whose `end` is not met still finishes
  // with its list, and an empty range gives false.
  for (PVLayoutBox* box = first; box && box != end && box->GetKind() != kBoxListHead; box = box->GetNext())
    if (pvTouchesCounters(*box)) return true;
  return false;
}
