/*
 * Compiles content specifications given as text and checks the tables they leave in gRuleTables.
 * An element's cList entry holds its content kind and the start state of its automaton; the states
 * are in dList, their transitions in dTran, and groups of elements that share a transition in
 * tagGroups. The helper compile fills the tables, dump turns one automaton into a line of text,
 * and fatalOf returns the code of the error that ends a parse. The tables are global, so tests
 * that need fresh element ids or a parse after an error call SetUp again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/dtd/pvautomaton.h"
#include "parser/dtd/pvcontentmodel.h"
#include "parser/dtd/pvruletables.h"
#include "parser/dtd/pvsgmldecl.h"
#include "parser/tests/parserfixture.h"
#include "platform/text/pvutf.h"

namespace {

class ContentModelTest : public ParserFixture {
protected:

  // Declares the element and compiles its content specification.
  ElementId compile(const std::u16string& name, const std::u16string& spec) {
    // The fixture keeps the string alive while the parser reads it. Whatever the specification
    // does not use up stays on the input, where readAll can fetch it.
    pushText(spec);
    ElementId id = declareElementModel(name);
    parseElementContent({id});
    return id;
  }

  // A fatal error ends the parse: each case starts a fresh one.
  PVInt32 fatalOf(const std::u16string& spec, PVInt32 grplvl = 32) {
    SetUp();
    // The limit is set after SetUp, so that starting the parser cannot replace it.
    gQuantity.grplvl = grplvl;
    return fatalCodeOf([&] { compile(u"e", spec); });
  }

  static std::string nameOf(ElementId id) {
    // Text and generated AND elements are sorted out first; only what remains is looked up by its
    // element name.
    if (id == kPcdataSymbol) return "#PCDATA";
    if (isAndGroupElement(id)) return "AND";
    return pvToUtf8(ruleElementName(id));
  }

  // The states of a model, one "number[*][ req=x]: symbol>target ..." each,
  // numbered from the start state; "*" marks an accepting state and a group
  // symbol is shown as its elements in brackets.
  static std::string dump(ElementId element) {
    PVInt32 start = gRuleTables.cList[element].startState;
    std::string out;
    // The states of one model lie next to each other in dList, and an entry whose firstTransition
    // is -1 as a signed 16-bit number ends them.
    for (auto i = static_cast<std::size_t>(start);
         static_cast<PVInt16>(gRuleTables.dList[i].firstTransition) != -1; ++i) {
      const DListState& state = gRuleTables.dList[i];
      if (!out.empty()) out += " | ";
      out += std::to_string(i - start) + (state.accepting ? "*" : "");
      if (state.reqTrans != kNoElement) out += " req=" + nameOf(state.reqTrans);
      out += ":";
      // A state's transitions also lie in one run, which ends at the symbol -1.
      for (std::size_t t = state.firstTransition; gRuleTables.dTran[t].symbol != -1; ++t) {
        PVInt16 symbol = gRuleTables.dTran[t].symbol;
        std::string shown;
        // A symbol below -9 stands for a group that starts at tagGroups[-symbol - 10]: -10 means
        // index 0, and -14 means index 4, the place after a first group of three members and its
        // closing -1.
        if (symbol < -9) {
          shown = "[";
          for (std::size_t g = static_cast<std::size_t>(-symbol - 10); gRuleTables.tagGroups[g] != -1; ++g)
            shown += (shown.size() > 1 ? " " : "") + nameOf(gRuleTables.tagGroups[g]);
          shown += "]";
        } else {
          shown = nameOf(symbol);
        }
        // Targets are indexes into the whole of dList. Taking off the start state makes the text
        // independent of the models compiled earlier.
        out += " " + shown + ">" + std::to_string(gRuleTables.dTran[t].target - start);
      }
    }
    return out;
  }
};

// A state's required element is the one that must still come before the model can go on to its
// end. In (a?, b) the start state takes a or b but requires b, since a may be left out. In (a | b
// | c) no single element is required, so none is shown. In (a, b)* the b leads back to state 0,
// which accepts.
TEST_F(ContentModelTest, AutomataOfSequencesChoicesAndOccurrences) {
  struct Case {
    const char16_t* spec;
    const char* states;
  } cases[] = {
      {u"(a, b)", "0 req=a: a>1 | 1 req=b: b>2 | 2*:"},
      {u"(a | b | c)", "0: [a b c]>1 | 1*:"},
      {u"(a?, b)", "0 req=b: a>1 b>2 | 1 req=b: b>2 | 2*:"},
      {u"(a*, b)", "0 req=b: a>0 b>1 | 1*:"},
      {u"(a+)", "0 req=a: a>1 | 1*: a>1"},
      {u"(a, b)*", "0*: a>1 | 1 req=b: b>0"},
      {u"((a | b)+, c?)", "0: [a b]>1 | 1*: [a b]>1 c>2 | 2*:"},
      {u"(#PCDATA)", "0*: #PCDATA>0"},
      {u"(#PCDATA | a | b)*", "0*: #PCDATA>0 [a b]>0"},
  };
  for (const Case& c : cases) {
    SetUp();
    // Ids are handed out in the order in which names are first met. Adding a, b and c beforehand
    // fixes their order in the groups, and a getting id 0 confirms that SetUp emptied the tables.
    ElementId a = findOrAddElement(u"a");
    findOrAddElement(u"b");
    findOrAddElement(u"c");
    ASSERT_EQ(a, 0);
    ElementId e = compile(u"e", c.spec);
    EXPECT_EQ(dump(e), c.states) << pvToUtf8(c.spec);
  }
}

TEST_F(ContentModelTest, ContentKindsAndChildLists) {
  ElementId mixed = compile(u"m", u"(#PCDATA | em)*");
  ElementId element = compile(u"x", u"(em, em?, m)");
  ElementId any = compile(u"y", u"ANY");
  ElementId empty = compile(u"z", u"EMPTY");
  EXPECT_EQ(gRuleTables.cList[mixed].contentKind, kContentMixed);
  EXPECT_EQ(gRuleTables.cList[element].contentKind, kContentElement);
  EXPECT_EQ(gRuleTables.cList[any].contentKind, kContentAny);
  // ANY and EMPTY have no automaton. Their startState is a marker and must not be used as an index
  // into dList.
  EXPECT_EQ(gRuleTables.cList[any].startState, kStateAny);
  EXPECT_EQ(gRuleTables.cList[empty].contentKind, kContentEmpty);
  EXPECT_EQ(gRuleTables.cList[empty].startState, kStateEmpty);
  auto children = [](ElementId id) {
    std::vector<PVInt16> list;
    for (auto i = static_cast<std::size_t>(gRuleTables.cList[id].childList); gRuleTables.childLists[i] != -1; ++i)
      list.push_back(gRuleTables.childLists[i]);
    return list;
  };
  ElementId em = findOrAddElement(u"em");
  EXPECT_EQ(children(mixed), (std::vector<PVInt16>{kPcdataSymbol, em}));
  // The model names em twice, but a child list holds each child once.
  EXPECT_EQ(children(element), (std::vector<PVInt16>{em, mixed}));
  // The list for ANY holds the marker alone instead of naming every element.
  EXPECT_EQ(children(any), (std::vector<PVInt16>{kStateAny}));
  EXPECT_TRUE(children(empty).empty());
}

TEST_F(ContentModelTest, DeclaredCdataAndRcdataKeepTheirKindsOverATextAutomaton) {
  ElementId script = compile(u"script", u"CDATA");
  ElementId title = compile(u"title", u"RCDATA");
  EXPECT_EQ(gRuleTables.cList[script].contentKind, kContentCdata);
  EXPECT_EQ(gRuleTables.cList[title].contentKind, kContentRcdata);
  // Both automata accept at once and loop on text, exactly as (#PCDATA) does, so contentKind is
  // what tells the three apart.
  EXPECT_EQ(dump(script), "0*: #PCDATA>0");
  EXPECT_EQ(dump(title), "0*: #PCDATA>0");
}

TEST_F(ContentModelTest, AGroupOfElementsIsSharedByLaterModels) {
  ElementId first = compile(u"p", u"(a | b | c)");
  ElementId second = compile(u"q", u"(x, (a | b | c))");
  // This reads the symbol of the first transition of p's start state; the check below makes sure
  // that it denotes a group and not a single element.
  PVInt16 symbol = gRuleTables.dTran[gRuleTables.dList[gRuleTables.cList[first].startState].firstTransition].symbol;
  ASSERT_LT(symbol, -9);
  std::size_t groupsBefore = gRuleTables.tagGroups.size();
  // The first transition of q is on x. Its target is the state where the group is expected, and it
  // can index dList directly because targets are absolute.
  PVInt32 afterX = gRuleTables.dTran[gRuleTables.dList[gRuleTables.cList[second].startState].firstTransition].target;
  EXPECT_EQ(gRuleTables.dTran[gRuleTables.dList[afterX].firstTransition].symbol, symbol);
  EXPECT_EQ(gRuleTables.tagGroups.size(), groupsBefore);
  // The table as a whole is one run of three members and its -1, so q has added no second copy of
  // the group.
  EXPECT_EQ(gRuleTables.tagGroups, (std::vector<PVInt16>{findOrAddElement(u"a"), findOrAddElement(u"b"),
                                                         findOrAddElement(u"c"), -1}));
}

TEST_F(ContentModelTest, AndGroupBecomesAGeneratedElementWithOneEntryPerMember) {
  ElementId e = compile(u"e", u"(a & b?)");
  std::string states = dump(e);
  // In the outer model the AND group is a single symbol; what its members are is stored under the
  // generated element.
  EXPECT_EQ(states, "0 req=AND: AND>1 | 1*:");
  ElementId group = gRuleTables.dTran[gRuleTables.dList[gRuleTables.cList[e].startState].firstTransition].symbol;
  ASSERT_TRUE(isAndGroupElement(group));
  EXPECT_EQ(gRuleTables.cList[group].contentKind, kContentAndGroup);
  // There is one state for each member, in the order written. The member a cannot be skipped, so
  // its state requires a, while b? can be skipped and requires nothing.
  std::vector<PVInt32> members = andGroupMembers(group);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(stateRequiredElement(members[0]), findOrAddElement(u"a"));
  EXPECT_EQ(stateRequiredElement(members[1]), kNoElement);
  // The group's own required element: the only member that has one.
  EXPECT_EQ(stateRequiredElement(gRuleTables.cList[group].startState), findOrAddElement(u"a"));

  // A group whose members may all be empty may be left out as a whole.
  ElementId optional = compile(u"o", u"(c? & d*)");
  // Both members may be empty, so the start state already accepts and has no required element.
  EXPECT_EQ(dump(optional), "0*: AND>1 | 1*:");
  // Members that are required but name no single element still make the group required.
  ElementId required = compile(u"r", u"((c | d) & (f | g))");
  EXPECT_EQ(dump(required), "0 req=AND: AND>1 | 1*:");
}

TEST_F(ContentModelTest, ErrorsInModelGroupsAreFatal) {
  struct Case {
    const char16_t* spec;
    PVInt32 code;
  } cases[] = {
      {u"(a & (a | c))", 91},  // AND members beginning alike
      {u"((a & b)?, a)", 91},  // an AND member and its neighbour
      {u"(a, b | c)", 77},      // connectors mixed
      {u"(a b)", 26},           // no connector or ")"
      {u"()", 29},              // no token
      {u"(#CDATA)", 28},
      {u"([a])", 192},          // data tag group
      {u"ALL", 28},             // neither a group nor ANY
  };
  // fatalOf starts a new parse for each row, so one error cannot disturb the next row.
  for (const Case& c : cases) EXPECT_EQ(fatalOf(c.spec), c.code) << pvToUtf8(c.spec);
  SetUp();
  pushText(u"MIXED");
  // A lone keyword is read by parseDeclaredContent, which has a code of its own for an unknown
  // one: 27, where the element content above gives 28 for ALL.
  EXPECT_EQ(fatalCodeOf([] { parseDeclaredContent({declareElementModel(u"d")}); }), 27);
}

TEST_F(ContentModelTest, GroupNestingIsLimitedByGrplvl) {
  // The outer parentheses count as the first level, so (x, y) just fits a limit of 1 and the inner
  // group of the next line goes over it.
  EXPECT_EQ(fatalOf(u"(x, y)", 1), 0);
  EXPECT_EQ(fatalOf(u"(x, (y))", 1), 34);

  // Builds AND groups nested to the right: nestedAnd(2) gives "(a0 & (a1 & z))".
  auto nestedAnd = [](int groups) {
    std::u16string spec;
    for (int i = 0; i < groups; ++i) spec += u"(a" + pvFromUtf8(std::to_string(i)) + u" & ";
    spec += u"z";
    for (int i = 0; i < groups; ++i) spec += u")";
    return spec;
  };
  // With grplvl raised to 40 the general nesting limit is out of the way, which leaves the
  // separate limit of 32 nested AND groups to be met by the 33rd.
  EXPECT_EQ(fatalOf(nestedAnd(32), 40), 0);
  EXPECT_EQ(fatalOf(nestedAnd(33), 40), 202);
  EXPECT_NE(messages().back().extra.find(u"32"), std::u16string::npos);
  // With grplvl at 32 the same text breaks the general limit, and that error is the one reported.
  EXPECT_EQ(fatalOf(nestedAnd(33), 32), 34);
}

TEST_F(ContentModelTest, ExclusionsComeBeforeInclusions) {
  ElementId e = compile(u"e", u"(a)* -(b) +(c|d)>");
  // Both fields index a shared list in which each run ends with -1; a field of -1 means that the
  // element has no such list.
  ASSERT_GE(gRuleTables.cList[e].exclusions, 0);
  ASSERT_GE(gRuleTables.cList[e].inclusions, 0);
  EXPECT_EQ(gRuleTables.exclusions[gRuleTables.cList[e].exclusions], findOrAddElement(u"b"));
  EXPECT_EQ(gRuleTables.inclusions[gRuleTables.cList[e].inclusions], findOrAddElement(u"c"));
  EXPECT_EQ(gRuleTables.inclusions[gRuleTables.cList[e].inclusions + 1], findOrAddElement(u"d"));
  EXPECT_EQ(gRuleTables.inclusions[gRuleTables.cList[e].inclusions + 2], -1);
  // The closing ">" belongs to the declaration around the content and must be left for its reader.
  EXPECT_EQ(readAll(), u">");

  // In the other order the specification ends after the inclusions.
  ElementId f = compile(u"f", u"(a) +(c) -(b)>");
  EXPECT_EQ(gRuleTables.cList[f].exclusions, -1);
  EXPECT_GE(gRuleTables.cList[f].inclusions, 0);
  EXPECT_EQ(readAll(), u" -(b)>");
}

TEST_F(ContentModelTest, AmbiguousModelsWarnAtMostFiveTimes) {
  // All seven models belong to one parse, as SetUp is not called between them. In each of them an
  // a can begin either branch, so each is ambiguous, yet five warnings are the most that appear.
  for (int i = 0; i < 7; ++i)
    compile(u"e" + std::u16string(1, u'0' + static_cast<char16_t>(i)), u"((a, b) | (a, c))");
  int warnings = 0;
  for (const auto& m : messages()) {
    if (m.code != 116) continue;
    ++warnings;
    EXPECT_EQ(m.severity, kWarning);
    EXPECT_NE(m.extra.find(u"\"a\""), std::u16string::npos) << pvToUtf8(m.extra);
  }
  EXPECT_EQ(warnings, 5);
}

}  // namespace
