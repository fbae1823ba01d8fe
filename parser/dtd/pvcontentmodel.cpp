#include "parser/dtd/pvcontentmodel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "parser/dtd/pvautomaton.h"
#include "parser/dtd/pvdtddecls.h"
#include "parser/input/pvinput.h"
#include "parser/input/pvnames.h"
#include "parser/dtd/pvnfa.h"
#include "parser/input/pvparserstate.h"
#include "parser/input/pvreport.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/instance/pvxmlsyntax.h"

namespace {

constexpr int kMaxNestedAndGroups = 32;

bool foldGeneral() { return gSGMLDec && gSGMLDec->namecaseGeneral; }

std::u16string charText(PVInt32 c) {
  return c < 0 ? std::u16string() : std::u16string(1, static_cast<PVWChar>(c > 0xFFFF ? u'?' : c));
}

std::u16string numberText(PVInt32 n) {
  std::u16string text;
  for (char c : std::to_string(n)) text += static_cast<PVWChar>(c);
  return text;
}

std::u16string keywordAfter() {
  if (readKeyword(gSgmlKeyword) == 0) return {};
  if (lastKeywordWasFolded()) noteSgmlForm(gSgmlKeyword);  // XML writes keywords in upper case
  return gSgmlKeyword;
}

CListRecord& recordOf(ElementId element) { return gRuleTables.cList[static_cast<std::size_t>(element)]; }

// The -1-terminated child list of one declaration: each symbol once.
class ChildList {
public:
  ChildList() : start_(static_cast<PVInt32>(gRuleTables.childLists.size())) {}
  void add(ElementId symbol) {
    auto& lists = gRuleTables.childLists;
    if (std::find(lists.begin() + start_, lists.end(), symbol) == lists.end()) lists.push_back(symbol);
  }
  // Ends the list and gives its start to every declared element.
  void finish(const std::vector<ElementId>& declared) {
    gRuleTables.childLists.push_back(-1);
    for (ElementId id : declared) recordOf(id).childList = start_;
  }

private:
  PVInt32 start_;
};

// One open parenthesis of a model group.
struct Group {
  Nfa nfa;
  PVInt32 connector = 0;  // the group's connector once the first one is read
  PVInt32 balance = 0;    // parameter entities begun and not yet ended inside the group
  bool andGroup = false;
  std::vector<PVInt32> andMembers;  // DList start states of the members closed so far
};

// Reads one content specification's model group into automata.
class ModelGroupCompiler {
public:
  ModelGroupCompiler(const std::vector<ElementId>& declared, ChildList& children)
      : declared_(declared), children_(children) {}

  // At "(": the whole group; returns the DList start state of its automaton.
  PVInt32 compile() {
    Nfa nfa = group();
    return nfaToDfa(pool_, nfa);
  }

  bool usedAnd() const { return usedAnd_; }

private:
  Nfa group() {
    if (depth_ >= gQuantity.grplvl) sgmlFatalError(34, sgmlFormatAux(38, numberText(gQuantity.grplvl).c_str()).c_str());
    ++depth_;
    Group g;
    (void)getChar();  // "("
    separators(g, u"'('.");
    // XML's mixed content is one outermost group (#PCDATA|a|b)* of names.
    const bool mixed = peekChar() == u'#';
    if (mixed && depth_ > 1) noteSgmlForm(u"(#PCDATA");
    int members = 1;
    item(g, u',', mixed);
    for (;;) {
      PVInt32 c = peekChar();
      if (c != u'&' && c != u',' && c != u'|') break;
      if (g.connector == 0) {
        g.connector = c;
        if (c == u'&') openAndGroup(g);
      } else if (c != g.connector) {
        sgmlFatalError(77, sgmlFormatAux(127, charText(g.connector).c_str(), charText(c).c_str()).c_str());
      }
      if (c == u'&' || (mixed && c != u'|')) noteSgmlForm(charText(c));
      (void)getChar();
      separators(g, u"connector.");
      if (peekChar() == u'#' || (mixed && peekChar() == u'(')) noteSgmlForm(charText(peekChar()));
      item(g, c, mixed);
      ++members;
    }
    if (getChar() != u')') {
      unnextChar(u' ');
      sgmlFatalError(26, sgmlAuxText(44));
    }
    if (g.balance > 0) nestingError(76, nullptr);
    if (g.andGroup) closeAndGroup(g);
    if (g.nfa.empty()) sgmlFatalError(35, nullptr);
    --depth_;
    PVInt32 repeat = occurrence();
    if (mixed && (members > 1 ? repeat != u'*' : repeat != 0 && repeat != u'*'))
      noteSgmlForm(repeat ? charText(repeat) : u")");
    return nfaRepeat(pool_, g.nfa, repeat);
  }

  // A content token or a nested group, joined with the connector; each member
  // of an AND group is closed as soon as it is read.
  void item(Group& g, PVInt32 connector, bool mixed) {
    Nfa token = peekChar() == u'(' ? group() : contentToken(mixed);
    g.nfa = nfaJoin(pool_, g.nfa, token, connector);
    if (g.andGroup) closeAndMember(g);
    separators(g, nullptr);
  }

  Nfa contentToken(bool mixed) {
    PVInt32 c = peekChar();
    if (c == u'#') {
      (void)getChar();
      std::u16string word = keywordAfter();
      if (word != u"PCDATA") sgmlFatalError(28, sgmlFormatAux(43, word.c_str()).c_str());
      children_.add(kPcdataSymbol);
      for (ElementId id : declared_) recordOf(id).contentKind = kContentMixed;
      return nfaRepeat(pool_, nfaSymbol(pool_, kPcdataSymbol), u'*');
    }
    if (c == u'[') sgmlFatalError(192, nullptr);
    PVInt32 length = readName(gName, foldGeneral());
    if (length == 0) sgmlFatalError(29, sgmlFormatAux(127, u"name", charText(c).c_str()).c_str());
    ElementId element = findOrAddElement(std::u16string_view(gName, static_cast<std::size_t>(length)));
    children_.add(element);
    PVInt32 repeat = occurrence();
    if (mixed && repeat) noteSgmlForm(charText(repeat));
    return nfaRepeat(pool_, nfaSymbol(pool_, element), repeat);
  }

  PVInt32 occurrence() {
    PVInt32 c = peekChar();
    if (c != u'?' && c != u'*' && c != u'+') return 0;
    (void)getChar();
    return c;
  }

  // Parameter separators, counting the entities begun and ended: a group
  // must end in the entity it began in.
  void separators(Group& g, const PVWChar* after) {
    for (;;) {
      if (peekChar() == kEntityEnd && g.balance == 0) {
        nestingError(74, after ? sgmlFormatAux(46, after).c_str() : sgmlAuxText(45));
        g.balance = 1;  // reported once; the entity's end is taken as the group's own
      }
      PVInt32 step = psOrCommentStep();
      if (step == kStepNone) return;
      if (step == kStepParameterEntity) ++g.balance;
      if (step == kStepEntityEnd) --g.balance;
    }
  }

  // In SGML a group and its entities must nest; in XML that is a validity
  // constraint, so the declaration goes on after the error.
  static void nestingError(PVInt32 code, const PVWChar* text) {
    if (!xmlSyntaxChecks()) sgmlFatalError(code, text);
    sgmlReport(code, text, kError);
  }

  // ---- AND groups: each member is a small automaton of its own ----

  void openAndGroup(Group& g) {
    if (andDepth_ >= kMaxNestedAndGroups)
      sgmlFatalError(202, (u"Nested AND groups excedes " + numberText(kMaxNestedAndGroups) + u".").c_str());
    ++andDepth_;
    usedAnd_ = true;
    g.andGroup = true;
    g.andMembers.reserve(10);
    closeAndMember(g);
  }

  void closeAndMember(Group& g) {
    g.andMembers.push_back(nfaToDfa(pool_, g.nfa));
    g.nfa = Nfa{};
  }

  // The group becomes a generated element of content kind 7 whose DList
  // entries list the members' start states; its symbol is the group's content.
  void closeAndGroup(Group& g) {
    --andDepth_;
    checkAndMembersDiffer(g.andMembers);
    ElementId element = addElement(u"");
    auto& dList = gRuleTables.dList;
    auto start = static_cast<PVInt32>(dList.size());
    recordOf(element).contentKind = kContentAndGroup;
    recordOf(element).startState = static_cast<PVInt16>(start);
    ElementId required = kNoElement;
    int withRequired = 0;
    bool allOptional = true;
    for (PVInt32 member : g.andMembers) {
      DListState entry;
      entry.firstTransition = static_cast<PVUInt16>(member);
      entry.reqTrans = dList[static_cast<std::size_t>(member)].reqTrans;
      if (entry.reqTrans != kNoElement) {
        required = entry.reqTrans;
        ++withRequired;
      }
      allOptional = allOptional && dList[static_cast<std::size_t>(member)].accepting != 0;
      dList.push_back(entry);
    }
    DListState terminator;
    terminator.firstTransition = static_cast<PVUInt16>(-1);
    dList.push_back(terminator);
    dList[static_cast<std::size_t>(start)].reqTrans = withRequired == 1 ? required : kNoElement;
    // The group as a whole may be left out only when every member may be empty.
    g.nfa = nfaRepeat(pool_, nfaSymbol(pool_, element), allOptional ? u'?' : 0);
  }

  static void checkAndMembersDiffer(const std::vector<PVInt32>& members) {
    std::vector<ElementId> first;
    for (PVInt32 member : members) collectFirstSymbols(member, first);
    reportRepeat(first);
  }

  const std::vector<ElementId>& declared_;
  ChildList& children_;
  NfaPool pool_;
  PVInt32 depth_ = 0;
  int andDepth_ = 0;
  bool usedAnd_ = false;

public:
  // The symbols a state reads, a generated AND element standing for the first
  // symbols of all its members.
  static void collectFirstSymbols(PVInt32 state, std::vector<ElementId>& out) {
    walkTransitions(state, [&](PVInt32, ElementId symbol) {
      if (isAndGroupElement(symbol)) {
        for (PVInt32 member : andGroupMembers(symbol)) collectFirstSymbols(member, out);
      } else {
        out.push_back(symbol);
      }
      return true;
    });
  }

  static void reportRepeat(std::vector<ElementId> symbols) {
    std::sort(symbols.begin(), symbols.end());
    auto repeat = std::adjacent_find(symbols.begin(), symbols.end());
    if (repeat == symbols.end()) return;
    sgmlFatalError(91, *repeat == kPcdataSymbol ? sgmlAuxText(193)
                                               : sgmlFormatAux(168, ruleElementName(*repeat)).c_str());
  }
};

// Every state of a model that holds an AND group: an AND member may not begin
// with a symbol that the state can also read another way.
void checkAndAmbiguity(PVInt32 start) {
  for (auto state = static_cast<std::size_t>(start); state < gRuleTables.dList.size(); ++state) {
    if (static_cast<PVInt16>(gRuleTables.dList[state].firstTransition) == -1) break;
    std::vector<ElementId> symbols;
    ModelGroupCompiler::collectFirstSymbols(static_cast<PVInt32>(state), symbols);
    ModelGroupCompiler::reportRepeat(std::move(symbols));
  }
}

void setModel(const std::vector<ElementId>& declared, PVInt32 start) {
  for (ElementId id : declared) recordOf(id).startState = static_cast<PVInt16>(start);
}

void setContentKind(const std::vector<ElementId>& declared, PVInt32 kind, PVInt32 start) {
  for (ElementId id : declared) {
    recordOf(id).contentKind = static_cast<PVUInt8>(kind);
    recordOf(id).startState = static_cast<PVInt16>(start);
  }
}

// The model group or ANY (the keyword, when one was read, is given), and
// the exceptions when asked for.
void contentSpec(const std::vector<ElementId>& declared, const std::u16string* keyword, bool exceptions) {
  ChildList children;
  if (keyword) {
    if (*keyword != u"ANY") sgmlFatalError(28, sgmlAuxText(47));
    children.add(kStateAny);
    setContentKind(declared, kContentAny, kStateAny);
    children.finish(declared);
    if (exceptions) parseExceptions(declared);
    return;
  }
  for (ElementId id : declared) recordOf(id).contentKind = kContentElement;
  ModelGroupCompiler compiler(declared, children);
  PVInt32 start = compiler.compile();
  setModel(declared, start);
  children.finish(declared);
  if (exceptions) parseExceptions(declared);
  if (compiler.usedAnd() && !declared.empty()) checkAndAmbiguity(start);
}

void declaredContent(const std::vector<ElementId>& declared, const std::u16string& keyword) {
  ChildList children;
  if (keyword == u"EMPTY") {
    setContentKind(declared, kContentEmpty, kStateEmpty);
  } else if (keyword == u"CDATA" || keyword == u"RCDATA") {
    noteSgmlForm(keyword);
    // The data is read by the content readers of the kind; the automaton
    // (#PCDATA)* lets the editor's questions treat it as text.
    NfaPool pool;
    PVInt32 start = nfaToDfa(pool, nfaRepeat(pool, nfaSymbol(pool, kPcdataSymbol), u'*'));
    setContentKind(declared, keyword == u"CDATA" ? kContentCdata : kContentRcdata, start);
    children.add(kPcdataSymbol);
  } else {
    sgmlFatalError(27, sgmlAuxText(48));
  }
  children.finish(declared);
}

// The -1-terminated list of a name group after "-" or "+".
PVInt32 exceptionList(std::vector<PVInt16>& array) {
  auto start = static_cast<PVInt32>(array.size());
  for (const std::u16string& name : parseNameGroup(foldGeneral())) array.push_back(findOrAddElement(name));
  array.push_back(-1);
  return start;
}

// At "-" or "+": true when a name group follows, which is then read.
bool exceptionGroupFollows(PVInt32 sign) {
  if (peekChar() != sign) return false;
  (void)getChar();
  if (peekChar() == u'(') return true;
  unnextChar(sign);
  return false;
}

}  // namespace

void parseElementContent(const std::vector<ElementId>& declared) {
  if (peekChar() == u'(') {
    contentSpec(declared, nullptr, true);
    return;
  }
  std::u16string keyword = keywordAfter();
  if (keyword == u"EMPTY" || keyword == u"CDATA" || keyword == u"RCDATA") {
    declaredContent(declared, keyword);
    return;
  }
  contentSpec(declared, &keyword, true);
}

void parseContentSpec(const std::vector<ElementId>& declared) {
  if (peekChar() == u'(') {
    contentSpec(declared, nullptr, true);
    return;
  }
  std::u16string keyword = keywordAfter();
  contentSpec(declared, &keyword, true);
}

void parseDeclaredContent(const std::vector<ElementId>& declared) { declaredContent(declared, keywordAfter()); }

void parseExceptions(const std::vector<ElementId>& declared) {
  (void)skipSeparators();
  if (exceptionGroupFollows(u'-')) {
    noteSgmlForm(u"-(");
    PVInt32 start = exceptionList(gRuleTables.exclusions);
    for (ElementId id : declared) recordOf(id).exclusions = static_cast<PVInt16>(start);
    (void)skipSeparators();
  }
  if (exceptionGroupFollows(u'+')) {
    noteSgmlForm(u"+(");
    PVInt32 start = exceptionList(gRuleTables.inclusions);
    for (ElementId id : declared) recordOf(id).inclusions = static_cast<PVInt16>(start);
  }
}

void resetContentModelCompiler() { resetDfaCompiler(); }
