#pragma once

#include <functional>
#include <vector>

#include "parser/input/pvparsertypes.h"

// The nondeterministic automaton of one model group (Thompson's construction,
// one node per position) and its subset construction into the deterministic
// tables of the rule tables (DList, DTran, tagGroups).

// Edge symbol of an empty (epsilon) edge; the start node of a graph walk is
// reported with kWalkStartSymbol.
inline constexpr ElementId kEmptyEdge = -1;
inline constexpr ElementId kWalkStartSymbol = -10;
inline constexpr PVInt32 kNoNode = -1;

struct NfaEdge {
  PVInt32 target = kNoNode;
  ElementId symbol = kEmptyEdge;
  bool mandatory = false;  // the edge lies on every way through its construct
};

// A node is final without a first edge, an epsilon node when its first edge is
// empty, and otherwise a position (a place where a symbol is read).
struct NfaNode {
  NfaEdge first, second;
  bool isFinal() const { return first.target == kNoNode; }
  bool isEpsilon() const { return !isFinal() && first.symbol == kEmptyEdge; }
  bool isPosition() const { return !isFinal() && first.symbol != kEmptyEdge; }
};

// One sub-automaton: its head and tail in the pool and its node count (which
// bounds the number of DFA states the subset construction may make).
struct Nfa {
  PVInt32 head = kNoNode;
  PVInt32 tail = kNoNode;
  PVInt32 count = 0;
  bool empty() const { return head == kNoNode; }
};

// The nodes of every automaton of one content specification. Nodes joined
// away stay in the pool unreachable; the pool is dropped with the
// specification.
class NfaPool {
public:
  PVInt32 newNode();
  NfaNode& operator[](PVInt32 node) { return nodes_[static_cast<std::size_t>(node)]; }
  const NfaNode& operator[](PVInt32 node) const { return nodes_[static_cast<std::size_t>(node)]; }
  std::size_t size() const { return nodes_.size(); }

private:
  std::vector<NfaNode> nodes_;
};

// One symbol: a head whose mandatory edge reads it into a new tail.
Nfa nfaSymbol(NfaPool& pool, ElementId symbol);
// Applies an occurrence indicator: '?', '*', '+' (0 leaves the automaton as it is).
Nfa nfaRepeat(NfaPool& pool, Nfa x, PVInt32 occurrence);
// Combines x and y with ',' or '|'; an empty x gives y. '&' never gets here.
Nfa nfaJoin(NfaPool& pool, Nfa x, Nfa y, PVInt32 connector);

// The nodes reachable from the head, the head first.
std::vector<PVInt32> nfaBuildGraph(const NfaPool& pool, const Nfa& nfa);

// Depth-first walk from a node, calling visit(node, symbol of the edge it was
// reached by, reached along mandatory edges only). The start node comes with
// kWalkStartSymbol and the flag set. A node already walked through is reported
// again but not walked again; visit returns false to stop at a node.
void nfaWalk(const NfaPool& pool, PVInt32 start,
             const std::function<bool(PVInt32, ElementId, bool)>& visit);

// Appends the deterministic automaton of the NFA to the rule tables and returns
// the DList index of its start state. Ambiguous states give warning 116.
PVInt32 nfaToDfa(const NfaPool& pool, const Nfa& nfa);

// Per parse: the ambiguity warnings count and the shared tag groups seen so far.
void resetDfaCompiler();
void dfaInitTables();
// After the whole DTD: the DFA tables take only the room they use.
void dfaShrinkTables();
void dfaFreeTables();
