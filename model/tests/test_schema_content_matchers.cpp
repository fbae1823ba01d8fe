// Content models of an XML Schema document type: its matchers directly and
// through the validator's questions and whole-document check.

#include "model/nodes/pvdocroot.h"
#include "model/nodes/pvelement.h"
#include "model/doctype/pvmodelmatcher.h"
#include "model/document/pvspan.h"
#include "model/doctype/pvvalidator.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "platform/ui/pvuserinterface.h"

#include "schema_content_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

class SchemaContent : public ::testing::Test {
protected:
  void SetUp() override {
    BuildContentSchema(dt.Table());
    dt.Renumber();
    pvSetUserInterface(&ui);
    validator.SetDocType(&dt);
  }
  void TearDown() override { pvSetUserInterface(nullptr); }

  PVInt16 Id(const char16_t* name) const {
    const PVInt16 id = dt.ElementIdByName(name);
    EXPECT_GE(id, 0) << "no element " << pvToUtf8(name);
    return id;
  }
  // "#" is character data.
  std::vector<PVInt16> Ids(std::initializer_list<const char16_t*> names) const {
    std::vector<PVInt16> ids;
    for (const char16_t* name : names) ids.push_back(std::u16string(name) == u"#" ? kPVMatchCharData : Id(name));
    return ids;
  }
  std::unique_ptr<PVModelMatcher> Matcher(const char16_t* name) {
    return std::unique_ptr<PVModelMatcher>(dt.CreateContentMatcher(Id(name), &validator));
  }
  // An element of the named type with children of the named types.
  static PVElement* Tree(PVInt16 id, const std::vector<PVInt16>& children) {
    auto* element = new PVElement(id);
    for (std::size_t k = 0; k < children.size(); ++k) element->InsertChild(new PVElement(children[k]), PVUInt32(k));
    return element;
  }

  PVSchemaDocType dt;
  PVHeadlessUserInterface ui{false};
  PVValidator validator;
};

TEST_F(SchemaContent, MatchersTakeSequencesSubstitutesWildcardsAndAllGroups) {
  const struct {
    const char16_t* parent;
    std::initializer_list<const char16_t*> children;
    PVInt32 result;
  } cases[] = {
      {u"doc", {}, 0},
      {u"doc", {u"title", u"end"}, 1},
      {u"doc", {u"title", u"para", u"list", u"para", u"end"}, 1},  // members stand for the head
      {u"doc", {u"title", u"x", u"end"}, 1},                          // another namespace: the wildcard
      {u"doc", {u"title", u"a", u"end"}, -1},                         // the wildcard excludes its own
      {u"doc", {u"end", u"title"}, -1},
      {u"doc", {u"title"}, 0},
      {u"doc", {u"title", u"#", u"end"}, -1},
      {u"box", {u"a"}, 1},
      {u"box", {u"b", u"a"}, 1},
      {u"box", {u"a", u"a"}, -1},
      {u"box", {u"b"}, 0},
      {u"box", {u"title"}, -1},
      {u"title", {u"#"}, 1},
      {u"title", {u"a"}, -1},
      {u"end", {}, 1},
      {u"end", {u"a"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pvToUtf8(c.parent) + " with " + std::to_string(c.children.size()));
    const std::unique_ptr<PVModelMatcher> matcher = Matcher(c.parent);
    ASSERT_NE(matcher, nullptr);
    EXPECT_EQ(matcher->TestList(Ids(c.children)), c.result);
    EXPECT_EQ(matcher->AdvanceList(Ids(c.children)), c.result);
    if (c.result == -1) {
      EXPECT_EQ(matcher->AdvanceList(Ids({u"a"})), kPVMatchWasFailed);
    }
  }
  const std::unique_ptr<PVModelMatcher> box = Matcher(u"box");
  EXPECT_EQ(box->TryAdvance(Id(u"a")), 0);
  EXPECT_EQ(box->TryAdvance(Id(u"a")), -1);
  EXPECT_FALSE(box->IsFailed());  // a failed try puts everything back
}

TEST_F(SchemaContent, ValidatorReportsOrderMissingAndRepeatedElements) {
  const PVInt16 doc = Id(u"doc"), title = Id(u"title"), end = Id(u"end"), box = Id(u"box"), a = Id(u"a");
  const struct {
    PVElement* top;
    const char16_t* errorType;  // null: valid
    PVUInt16 message;
  } cases[] = {
      {Tree(doc, {title, end}), nullptr, 0},
      {Tree(doc, {end, title}), u"end", 4860},
      {Tree(doc, {title}), u"doc", 4863},
      {Tree(box, {a, a}), u"a", 4860},
      {Tree(box, {Id(u"b")}), u"box", 4863},
  };
  for (const auto& c : cases) {
    PVDocRoot root;
    root.InsertChild(c.top, 0);
    ui.clear();
    PVNode* error = validator.ValidateDocument(&root, 1);
    SCOPED_TRACE(pvToUtf8(dt.ElementName(c.top->GetElementId())));
    if (!c.errorType) {
      EXPECT_EQ(error, nullptr);
      continue;
    }
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(std::u16string(dt.ElementName(error->GetElementId())), c.errorType);
    if (c.top->GetElementId() == box && c.message == 4860) {
      EXPECT_EQ(error, c.top->GetFirstChild()->GetNext());  // the second a
    }
    ASSERT_FALSE(ui.shown().empty());
    EXPECT_NE(ui.shown().back().text.find(c.errorType), std::u16string::npos);
  }
}

TEST_F(SchemaContent, AllowedElementsCarryTheRequiredMark) {
  PVDocRoot root;
  PVElement* doc = Tree(Id(u"doc"), {Id(u"title")});
  root.InsertChild(doc, 0);
  PVSpan span;
  span.Set(1, 1, doc);
  validator.SetPosition(span);
  PVAllowedList allowed;
  validator.ListAllowedElements(allowed, nullptr);
  std::vector<std::u16string> names;
  std::u16string required;
  for (const PVAllowedElement& e : allowed) {
    names.push_back(dt.ElementName(e.id));
    if (e.flags & PVAllowedElement::kRequired) required += dt.ElementName(e.id);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::u16string>{u"end", u"list", u"para", u"x"}));
  EXPECT_EQ(required, u"end");

  // In an empty doc only the title is offered, and required; before the
  // title nothing fits.
  span.Set(0, 0, doc);
  validator.SetPosition(span);
  validator.ListAllowedElements(allowed, nullptr);
  EXPECT_TRUE(allowed.empty());
  PVElement* empty = Tree(Id(u"doc"), {});
  root.InsertChild(empty, 1);
  span.Set(0, 0, empty);
  validator.SetPosition(span);
  validator.ListAllowedElements(allowed, nullptr);
  ASSERT_EQ(allowed.size(), 1u);
  EXPECT_EQ(allowed[0].id, Id(u"title"));
  EXPECT_TRUE(allowed[0].flags & PVAllowedElement::kRequired);
}

}  // namespace
