#include "parser/pvcontentmodel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parser/pvinput.h"
#include "parser/pvnames.h"
#include "parser/pvparserstate.h"
#include "parser/pvreport.h"
#include "parser/pvruletables.h"
#include "parser/pvsgmldecl.h"

namespace {

// A model larger than this many automaton states is refused rather than
// letting a hostile DTD grow the tables without bound.
constexpr std::size_t kMaxStates = 4000;
constexpr int kMaxGroupDepth = 64;

using Positions = std::set<int>;

struct Node {
  enum Kind { kLeaf, kSeq, kOr } kind = kLeaf;
  ElementId symbol = kNoElement;
  char occurrence = 0;  // 0, '?', '*', '+'
  std::vector<std::unique_ptr<Node>> children;
  // Computed by analyse().
  bool nullable = false;
  Positions first, last;
};

struct Glushkov {
  std::vector<ElementId> symbols;  // per position
  std::vector<Positions> follow;
};

bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }

void skipModelSeparators() {
  while (skipSeparators() != 0) {
  }
}

char readOccurrence() {
  PVInt32 c = peekChar();
  if (c == u'?' || c == u'*' || c == u'+') {
    (void)getChar();
    return static_cast<char>(c);
  }
  return 0;
}

std::unique_ptr<Node> readGroup(Glushkov& g, bool& hasPcdata, int depth);

std::unique_ptr<Node> readItem(Glushkov& g, bool& hasPcdata, int depth) {
  skipModelSeparators();
  PVInt32 c = peekChar();
  if (c == u'(') return readGroup(g, hasPcdata, depth + 1);
  auto leaf = std::make_unique<Node>();
  if (c == u'#') {
    (void)getChar();
    if (readKeyword(gSgmlKeyword) == 0 || std::u16string_view(gSgmlKeyword) != u"PCDATA")
      sgmlFatalError(202, sgmlFormatAux(127, u"#PCDATA", gSgmlKeyword).c_str());
    leaf->symbol = kPcdataSymbol;
    hasPcdata = true;
  } else {
    PVInt32 length = readName(gName, foldGeneral());
    if (length == 0) {
      std::u16string found(1, static_cast<PVWChar>(c < 0 ? u' ' : c));
      sgmlFatalError(202, sgmlFormatAux(127, u"(", found.c_str()).c_str());
    }
    leaf->symbol = findOrAddElement(std::u16string_view(gName, static_cast<std::size_t>(length)));
  }
  leaf->occurrence = readOccurrence();
  // #PCDATA stands for any number of data runs, "(#PCDATA)" included.
  if (leaf->symbol == kPcdataSymbol) leaf->occurrence = '*';
  g.symbols.push_back(leaf->symbol);
  g.follow.emplace_back();
  return leaf;
}

std::unique_ptr<Node> readGroup(Glushkov& g, bool& hasPcdata, int depth) {
  if (depth > kMaxGroupDepth) sgmlFatalError(202, sgmlAuxText(32));
  if (getChar() != u'(') sgmlFatalError(202, sgmlFormatAux(127, u"(", u"").c_str());
  auto group = std::make_unique<Node>();
  group->kind = Node::kSeq;
  PVInt32 connector = 0;
  bool andGroup = false;
  for (;;) {
    group->children.push_back(readItem(g, hasPcdata, depth));
    skipModelSeparators();
    PVInt32 c = getChar();
    if (c == u')') break;
    if (c != u',' && c != u'|' && c != u'&') {
      std::u16string found(1, static_cast<PVWChar>(c < 0 ? u' ' : c));
      sgmlFatalError(202, sgmlFormatAux(127, u")", found.c_str()).c_str());
    }
    if (connector && connector != c) sgmlFatalError(202, sgmlFormatAux(127, u")", u"&").c_str());
    connector = c;
    andGroup = c == u'&';
  }
  group->kind = connector == u',' || connector == 0 ? Node::kSeq : Node::kOr;
  group->occurrence = readOccurrence();
  if (andGroup && group->occurrence != '*') group->occurrence = '*';
  return group;
}

void unite(Positions& into, const Positions& from) { into.insert(from.begin(), from.end()); }

void analyse(Node& node, Glushkov& g, int& nextPosition) {
  if (node.kind == Node::kLeaf) {
    int p = nextPosition++;
    node.nullable = false;
    node.first = node.last = Positions{p};
  } else if (node.kind == Node::kOr) {
    node.nullable = false;
    for (auto& child : node.children) {
      analyse(*child, g, nextPosition);
      node.nullable = node.nullable || child->nullable;
      unite(node.first, child->first);
      unite(node.last, child->last);
    }
  } else {
    node.nullable = true;
    for (auto& child : node.children) {
      analyse(*child, g, nextPosition);
      for (int p : node.last) unite(g.follow[p], child->first);
      if (node.nullable) unite(node.first, child->first);
      if (child->nullable) {
        unite(node.last, child->last);
      } else {
        node.last = child->last;
      }
      node.nullable = node.nullable && child->nullable;
    }
  }
  if (node.occurrence == '*' || node.occurrence == '+')
    for (int p : node.last) unite(g.follow[p], node.first);
  if (node.occurrence == '*' || node.occurrence == '?') node.nullable = true;
}

}  // namespace

PVInt32 compileContentModel() {
  Glushkov g;
  bool hasPcdata = false;
  std::unique_ptr<Node> root = readGroup(g, hasPcdata, 0);
  int nextPosition = 0;
  analyse(*root, g, nextPosition);

  // Subset construction; state 0 is the start (no position read yet).
  std::vector<Positions> states{Positions{-1}};
  std::map<Positions, int> index{{states[0], 0}};
  struct Move {
    ElementId symbol;
    int target;
  };
  std::vector<std::vector<Move>> moves;
  for (std::size_t s = 0; s < states.size(); ++s) {
    Positions reachable;
    for (int p : states[s]) unite(reachable, p < 0 ? root->first : g.follow[p]);
    std::vector<ElementId> order;
    std::map<ElementId, Positions> bySymbol;
    for (int q : reachable) {
      if (!bySymbol.count(g.symbols[q])) order.push_back(g.symbols[q]);
      bySymbol[g.symbols[q]].insert(q);
    }
    std::vector<Move> stateMoves;
    for (ElementId symbol : order) {
      const Positions& target = bySymbol[symbol];
      auto found = index.find(target);
      int t;
      if (found == index.end()) {
        if (states.size() >= kMaxStates) sgmlFatalError(202, sgmlAuxText(32));
        t = static_cast<int>(states.size());
        index.emplace(target, t);
        states.push_back(target);
      } else {
        t = found->second;
      }
      stateMoves.push_back({symbol, t});
    }
    moves.push_back(std::move(stateMoves));
  }

  auto base = static_cast<PVInt32>(gRuleTables.dList.size());
  if (base + states.size() > 0x7FFF) sgmlFatalError(198, u"DList");
  for (std::size_t s = 0; s < states.size(); ++s) {
    DListState state;
    state.firstTransition = static_cast<PVUInt16>(gRuleTables.dTran.size());
    bool accepting = s == 0 ? root->nullable : false;
    for (int p : states[s])
      if (p >= 0 && root->last.count(p)) accepting = true;
    state.accepting = accepting ? 1 : 0;
    std::vector<ElementId> elements;
    for (const Move& m : moves[s])
      if (m.symbol >= 0) elements.push_back(m.symbol);
    state.reqTrans = (!accepting && elements.size() == 1 && moves[s].size() == 1) ? elements[0] : kNoElement;
    for (const Move& m : moves[s])
      gRuleTables.dTran.push_back(DTranRecord{m.symbol, static_cast<PVUInt16>(base + m.target)});
    gRuleTables.dTran.push_back(DTranRecord{-1, 0});
    if (gRuleTables.dTran.size() > 0xFFFF) sgmlFatalError(198, u"DTran");
    gRuleTables.dList.push_back(state);
  }
  return hasPcdata ? kContentMixed : kContentElement;
}
