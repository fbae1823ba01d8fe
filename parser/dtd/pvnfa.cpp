#include "parser/dtd/pvnfa.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"

namespace {

constexpr std::size_t kInitialStates = 1000;
constexpr std::size_t kInitialTransitions = 1000;
constexpr std::size_t kInitialTagGroups = 500;
// DList and DTran indices and group symbols are signed 16-bit in the tables.
constexpr std::size_t kTableLimit = 0x7FFF;
constexpr int kMaxAmbiguityWarnings = 5;

// Start indices in tagGroups of the groups made so far, so that a model with
// the same group of elements shares it.
std::vector<PVInt32> gTagGroupStarts;
int gAmbiguityWarnings = 0;

// The depth-first walk of nfaWalk, keeping its work areas between walks:
// a walk marks the nodes it went through with its own number.
class NfaWalker {
public:
  explicit NfaWalker(const NfaPool& pool) : pool_(pool), walkedIn_(pool.size(), 0) {}

  template <class Visit>
  void walk(PVInt32 start, Visit&& visit) {
    beginWalks();
    walkOn(start, visit);
  }

  // Walks that share their marks: a node one of them went through is not
  // gone through again by the next.
  void beginWalks() { ++walk_; }

  template <class Visit>
  void walkOn(PVInt32 start, Visit&& visit) {
    stack_.assign(1, Step{start, kWalkStartSymbol, true});
    while (!stack_.empty()) {
      Step step = stack_.back();
      stack_.pop_back();
      bool goOn = visit(step.node, step.symbol, step.mandatory);
      auto at = static_cast<std::size_t>(step.node);
      if (!goOn || walkedIn_[at] == walk_) continue;
      walkedIn_[at] = walk_;
      // Second edges go first on the stack, so that a first edge is walked to
      // its end before the second, as a recursive walk would.
      const NfaNode& node = pool_[step.node];
      if (node.second.target != kNoNode)
        stack_.push_back({node.second.target, node.second.symbol, step.mandatory && node.second.mandatory});
      if (node.first.target != kNoNode)
        stack_.push_back({node.first.target, node.first.symbol, step.mandatory && node.first.mandatory});
    }
  }

private:
  struct Step {
    PVInt32 node;
    ElementId symbol;
    bool mandatory;
  };
  const NfaPool& pool_;
  std::vector<unsigned> walkedIn_;
  unsigned walk_ = 0;
  std::vector<Step> stack_;
};

PVInt16 groupSymbol(std::size_t start) { return static_cast<PVInt16>(-static_cast<PVInt32>(start) - 10); }

// One DFA state while it is built: its NFA nodes (sorted, no epsilon nodes)
// and what its DList entry says.
struct StateSet {
  std::vector<PVInt32> nodes;
  bool accepting = false;
  ElementId required = kNoElement;
};

class SubsetBuilder {
public:
  SubsetBuilder(const NfaPool& pool, const Nfa& nfa)
      : pool_(pool), walker_(pool), limit_(static_cast<std::size_t>(nfa.count) + 1),
        start_(gRuleTables.dList.size()), inSet_(pool.size(), -1), movedIn_(pool.size(), 0) {
    addState(closure({nfa.head}));
  }

  PVInt32 run() {
    const auto start = static_cast<PVInt32>(start_);
    for (std::size_t i = 0; i < states_.size(); ++i) emitState(start, i);
    DListState terminator;
    terminator.firstTransition = static_cast<PVUInt16>(-1);
    gRuleTables.dList.push_back(terminator);
    return start;
  }

private:
  // The members and every non-epsilon node reached from them by empty edges.
  // A node joins marked with whether it was reached along mandatory edges only.
  StateSet closure(std::vector<PVInt32> members) {
    std::vector<char> mandatory;
    for (PVInt32 m : members) {
      inSet_[m] = 1;
      mandatory.push_back(1);
    }
    // Only epsilon nodes lead anywhere by empty edges: the walks from the
    // positions and final nodes that join would add nothing. The walks share
    // their marks: what an earlier walk went through, it added already (each
    // node with the flag of the first walk that reached it), so the closure
    // costs one pass over the model however many members it starts from.
    std::size_t given = members.size();
    walker_.beginWalks();
    for (std::size_t i = 0; i < given; ++i) {
      if (!pool_[members[i]].isEpsilon()) continue;
      walker_.walkOn(members[i], [&](PVInt32 node, ElementId symbol, bool flag) {
        if (symbol == kWalkStartSymbol) return true;
        if (symbol != kEmptyEdge) return false;
        if (!pool_[node].isEpsilon() && inSet_[node] < 0) {
          if (members.size() >= limit_) sgmlFatalError(198, u"Too many states in epsilon closure.");
          inSet_[node] = flag ? 1 : 0;
          members.push_back(node);
          mandatory.push_back(flag ? 1 : 0);
        }
        return true;
      });
    }
    StateSet set;
    int requiredCount = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
      PVInt32 node = members[i];
      inSet_[node] = -1;
      if (pool_[node].isEpsilon()) continue;
      set.nodes.push_back(node);
      if (pool_[node].isFinal()) set.accepting = true;
      if (pool_[node].isPosition() && mandatory[i]) {
        set.required = pool_[node].first.symbol;
        ++requiredCount;
      }
    }
    // An accepting state needs nothing more.
    if (requiredCount != 1 || set.accepting) set.required = kNoElement;
    std::sort(set.nodes.begin(), set.nodes.end());
    return set;
  }

  // The state a move set closes to. A set met before (in any order) closes
  // to the state it closed to then: a model of many optional elements moves
  // to each of them from every state before it.
  PVInt32 stateAfterMove(std::vector<PVInt32> targets) {
    std::vector<PVInt32> key = targets;
    std::sort(key.begin(), key.end());
    const auto known = closedMoves_.find(key);
    if (known != closedMoves_.end()) return known->second;
    const PVInt32 number = addState(closure(std::move(targets)));
    closedMoves_.emplace(std::move(key), number);
    return number;
  }

  PVInt32 addState(StateSet set) {
    auto found = index_.find(set.nodes);
    if (found != index_.end()) return found->second;
    if (states_.size() >= limit_) sgmlFatalError(198, u"Too many states in DFA.");
    // The model's states and its terminator follow the states before it in DList.
    if (start_ + states_.size() + 2 > kTableLimit) sgmlTableLimit(u"DList", kTableLimit);
    auto number = static_cast<PVInt32>(states_.size());
    index_.emplace(set.nodes, number);
    states_.push_back(std::move(set));
    return number;
  }

  // The targets of the state's edges by symbol, in alphabet order, each
  // target once (a target is marked with the number of its symbol's set).
  std::map<ElementId, std::vector<PVInt32>> moveSets(const StateSet& from) {
    std::map<ElementId, std::vector<PVInt32>> moves;
    std::map<ElementId, unsigned> setNumbers;
    for (PVInt32 node : from.nodes)
      for (const NfaEdge* edge : {&pool_[node].first, &pool_[node].second}) {
        if (edge->target == kNoNode || edge->symbol == kEmptyEdge) continue;
        auto [numbered, added] = setNumbers.try_emplace(edge->symbol, 0);
        if (added) numbered->second = ++moveSet_;
        unsigned& mark = movedIn_[static_cast<std::size_t>(edge->target)];
        if (mark == numbered->second) continue;
        mark = numbered->second;
        moves[edge->symbol].push_back(edge->target);
      }
    return moves;
  }

  void warnAmbiguous(const StateSet& set) {
    if (gAmbiguityWarnings >= kMaxAmbiguityWarnings) return;
    std::unordered_set<ElementId> seen;
    for (PVInt32 node : set.nodes) {
      if (!pool_[node].isPosition()) continue;
      ElementId symbol = pool_[node].first.symbol;
      if (seen.insert(symbol).second) continue;
      ++gAmbiguityWarnings;
      std::u16string text = symbol == kPcdataSymbol ? sgmlFormatAux(193)
                                                    : sgmlFormatAux(168, ruleElementName(symbol));
      sgmlReport(116, text.c_str(), kWarning);
      return;
    }
  }

  void emitState(PVInt32 start, std::size_t i) {
    warnAmbiguous(states_[i]);
    DListState entry;
    entry.firstTransition = static_cast<PVUInt16>(gRuleTables.dTran.size());
    entry.accepting = states_[i].accepting ? 3 : 0;
    entry.reqTrans = states_[i].required;
    gRuleTables.dList.push_back(entry);
    TransitionEmitter emitter;
    for (auto& [symbol, targets] : moveSets(states_[i])) {
      PVInt32 number = stateAfterMove(std::move(targets));
      emitter.add(symbol, start + number);
    }
    emitter.finish();
  }

  // Writes one state's transitions; neighbours that go to the same state share
  // one group symbol. #PCDATA always keeps a transition of its own.
  class TransitionEmitter {
  public:
    void add(ElementId symbol, PVInt32 target) {
      auto& tran = gRuleTables.dTran;
      bool joinable = symbol != kPcdataSymbol && hasPrevious_ && previousTarget_ == target &&
                      tran.back().symbol != kPcdataSymbol;
      if (joinable) {
        if (groupStart_ < 0) {
          if (gRuleTables.tagGroups.size() >= kTableLimit - 10) sgmlTableLimit(u"tagGroups", kTableLimit - 10);
          groupStart_ = static_cast<PVInt32>(gRuleTables.tagGroups.size());
          gRuleTables.tagGroups.push_back(tran.back().symbol);
          tran.back().symbol = groupSymbol(static_cast<std::size_t>(groupStart_));
        }
        gRuleTables.tagGroups.push_back(symbol);
        return;
      }
      closeGroup();
      if (tran.size() >= kTableLimit) sgmlTableLimit(u"DTran", kTableLimit);
      tran.push_back(DTranRecord{symbol, static_cast<PVUInt16>(target)});
      hasPrevious_ = true;
      previousTarget_ = target;
    }

    void finish() {
      closeGroup();
      gRuleTables.dTran.push_back(DTranRecord{-1, static_cast<PVUInt16>(-1)});
    }

  private:
    void closeGroup() {
      if (groupStart_ < 0) return;
      auto& groups = gRuleTables.tagGroups;
      groups.push_back(-1);
      auto newStart = static_cast<std::size_t>(groupStart_);
      std::size_t length = groups.size() - newStart;
      groupStart_ = -1;
      for (PVInt32 earlier : gTagGroupStarts) {
        auto at = static_cast<std::size_t>(earlier);
        if (at + length > newStart ||
            !std::equal(groups.begin() + static_cast<std::ptrdiff_t>(at),
                        groups.begin() + static_cast<std::ptrdiff_t>(at + length),
                        groups.begin() + static_cast<std::ptrdiff_t>(newStart)))
          continue;
        groups.resize(newStart);
        gRuleTables.dTran.back().symbol = groupSymbol(at);
        return;
      }
      gTagGroupStarts.push_back(static_cast<PVInt32>(newStart));
    }

    bool hasPrevious_ = false;
    PVInt32 previousTarget_ = -1;
    PVInt32 groupStart_ = -1;
  };

  const NfaPool& pool_;
  NfaWalker walker_;
  std::size_t limit_;
  std::vector<StateSet> states_;
  std::size_t start_;  // the DList entry of the model's first state
  std::map<std::vector<PVInt32>, PVInt32> index_;
  std::map<std::vector<PVInt32>, PVInt32> closedMoves_;  // sorted move sets and the states they closed to
  std::vector<PVInt32> inSet_;  // closure work marks: -1 out, else the mandatory flag
  std::vector<unsigned> movedIn_;  // move-set work marks: the number of the set a target joined
  unsigned moveSet_ = 0;
};

}  // namespace

PVInt32 NfaPool::newNode() {
  nodes_.emplace_back();
  return static_cast<PVInt32>(nodes_.size() - 1);
}

Nfa nfaSymbol(NfaPool& pool, ElementId symbol) {
  Nfa nfa;
  nfa.head = pool.newNode();
  nfa.tail = pool.newNode();
  pool[nfa.head].first = NfaEdge{nfa.tail, symbol, true};
  nfa.count = 2;
  return nfa;
}

Nfa nfaRepeat(NfaPool& pool, Nfa x, PVInt32 occurrence) {
  if (x.empty() || (occurrence != u'?' && occurrence != u'*' && occurrence != u'+')) return x;
  PVInt32 head = pool.newNode();
  if (occurrence == u'?') {
    pool[head].first = NfaEdge{x.head, kEmptyEdge, false};
    pool[head].second = NfaEdge{x.tail, kEmptyEdge, true};
    return Nfa{head, x.tail, x.count + 1};
  }
  PVInt32 tail = pool.newNode();
  if (occurrence == u'*') {
    pool[head].first = NfaEdge{x.head, kEmptyEdge, false};
    pool[head].second = NfaEdge{tail, kEmptyEdge, true};
  } else {
    pool[head].first = NfaEdge{x.head, kEmptyEdge, true};
  }
  pool[x.tail].first = NfaEdge{x.head, kEmptyEdge, false};
  pool[x.tail].second = NfaEdge{tail, kEmptyEdge, true};
  return Nfa{head, tail, x.count + 2};
}

Nfa nfaJoin(NfaPool& pool, Nfa x, Nfa y, PVInt32 connector) {
  if (x.empty()) return y;
  if (y.empty()) return x;
  if (connector == u',') {
    // x's tail takes y's head's place.
    pool[x.tail] = pool[y.head];
    return Nfa{x.head, y.tail, x.count + y.count - 1};
  }
  if (connector != u'|') sgmlFatalError(202, u"AND connector in NFAcat: Should never happen.");
  PVInt32 head = pool.newNode();
  PVInt32 tail = pool.newNode();
  // Every way through an OR group goes through one of its alternatives, so
  // its edges keep the mandatory flag: the first positions of the
  // alternatives count as candidates (two or more of them leave no required
  // element), and a position after a group whose alternatives may be empty,
  // such as TBODY after "(COL*|COLGROUP*)", stays required.
  pool[head].first = NfaEdge{y.head, kEmptyEdge, true};
  pool[head].second = NfaEdge{x.head, kEmptyEdge, true};
  pool[x.tail].first = NfaEdge{tail, kEmptyEdge, true};
  pool[y.tail].first = NfaEdge{tail, kEmptyEdge, true};
  return Nfa{head, tail, x.count + y.count + 2};
}

std::vector<PVInt32> nfaBuildGraph(const NfaPool& pool, const Nfa& nfa) {
  std::vector<PVInt32> graph;
  if (nfa.empty()) return graph;
  std::vector<char> seen(pool.size(), 0);
  std::vector<PVInt32> stack{nfa.head};
  seen[static_cast<std::size_t>(nfa.head)] = 1;
  while (!stack.empty()) {
    PVInt32 node = stack.back();
    stack.pop_back();
    graph.push_back(node);
    for (const NfaEdge* edge : {&pool[node].second, &pool[node].first}) {
      if (edge->target == kNoNode || seen[static_cast<std::size_t>(edge->target)]) continue;
      seen[static_cast<std::size_t>(edge->target)] = 1;
      stack.push_back(edge->target);
    }
  }
  return graph;
}

void nfaWalk(const NfaPool& pool, PVInt32 start,
             const std::function<bool(PVInt32, ElementId, bool)>& visit) {
  NfaWalker(pool).walk(start, visit);
}

PVInt32 nfaToDfa(const NfaPool& pool, const Nfa& nfa) {
  if (gRuleTables.dList.empty()) dfaInitTables();
  SubsetBuilder builder(pool, nfa);
  return builder.run();
}

void resetDfaCompiler() {
  gTagGroupStarts.clear();
  gAmbiguityWarnings = 0;
}

void dfaInitTables() {
  gRuleTables.dList.reserve(kInitialStates);
  gRuleTables.dTran.reserve(kInitialTransitions);
  gRuleTables.tagGroups.reserve(kInitialTagGroups);
}

void dfaShrinkTables() {
  gRuleTables.dList.shrink_to_fit();
  gRuleTables.dTran.shrink_to_fit();
  gRuleTables.tagGroups.shrink_to_fit();
}

void dfaFreeTables() {
  gRuleTables.dList = {};
  gRuleTables.dTran = {};
  gRuleTables.tagGroups = {};
  gTagGroupStarts.clear();
}
