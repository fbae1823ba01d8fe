#include "base/core/pvfailure.h"
#include "base/encoding/pvqname.h"
#include "model/nodes/pvattrelement.h"
#include "model/doctype/pvdoctype.h"
#include "model/editing/pveditfailure.h"
#include "model/nodes/pvextraattrs.h"
#include "tree_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Element type 1 declares "id" (10, ID), "a" (11, default "dflt") and "c"
// (12, content reference).
class FakeDocType : public PVDocType {
public:
  explicit FakeDocType(PVInt32 kind) : kind_(kind) {}
  PVInt32 GetKind() const override { return kind_; }
  bool IsCaseSensitive() const override { return true; }
  PVInt32 GetElementCount() const override { return 2; }
  PVInt16 ElementIdByName(const PVWChar*) const override { return -1; }
  PVInt16 ElementIdByQName(const PVQName&) const override { return -1; }
  const PVWChar* ElementName(PVInt16) const override { return u"e"; }
  void ElementQName(PVQName& out, PVInt16) const override { out = PVQName::FromQualified(u"e"); }
  PVUInt8 GetContentKind(PVInt16) const override { return 0; }
  const PVInt16* GetChildren(PVInt16) const override { return EmptyIdList(); }
  const PVInt16* GetParents(PVInt16) const override { return EmptyIdList(); }
  const PVWChar* AttributeName(PVInt16 attr) const override {
    return attr == 10 ? u"id" : attr == 11 ? u"a" : attr == 12 ? u"c" : nullptr;
  }
  void AttributeQName(PVQName& out, PVInt16 attr) const override { out = PVQName::FromQualified(AttributeName(attr)); }
  PVInt16 AttributeIdByQName(const PVQName& name, const PVNode*, bool) const override {
    for (PVInt16 id = 10; id <= 12; ++id)
      if (name.GetQualifiedName() == AttributeName(id)) return id;
    return -1;
  }
  PVInt16 AttributeIdByName(const PVWChar* name, PVInt16, bool) const override {
    return AttributeIdByQName(PVQName::FromQualified(name), nullptr, true);
  }
  PVInt16 FirstAttributeId(PVInt16 id) const override { return id == 1 ? 10 : -1; }
  PVInt32 GetAttributeCount(PVInt16 id) const override { return id == 1 ? 3 : 0; }
  PVUInt8 GetAttributeType(PVInt16 attr) const override { return attr == 10 ? 3 : 0; }
  PVUInt8 GetDefaultKind(PVInt16 attr) const override {
    return attr == 11 ? kPVDefaultValue : attr == 12 ? kPVDefaultConref : kPVDefaultImplied;
  }
  const PVWChar* GetDefaultValue(PVInt16 attr) const override { return attr == 11 ? u"dflt" : nullptr; }
  PVInt32 GetValueCount(PVInt16) const override { return 0; }
  const PVWChar* GetValue(PVInt16, PVInt32) const override { return nullptr; }

private:
  PVInt32 kind_;
};

std::u16string Value(const PVWChar* text) { return text ? std::u16string(text) : u"<null>"; }

}  // namespace

TEST(Elements, DeclaredAttributesAndDefaults) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVAttrElement e(1);
  const PVWChar* value = u"unset";
  EXPECT_TRUE(e.GetAttr(PVQName::FromQualified(u"a"), &dtd, &value));
  EXPECT_EQ(value, nullptr);
  EXPECT_TRUE(e.GetAttrOrDefault(PVQName::FromQualified(u"a"), &dtd, &value));
  EXPECT_EQ(Value(value), u"dflt");
  ASSERT_TRUE(e.SetAttrValueByString(u"id", &dtd, u"one"));
  ASSERT_TRUE(e.SetAttrValueByString(u"a", &dtd, u"xyz"));
  const PVWChar* idBefore = e.GetAttrValueAt(0);
  e.SetAttrValueByString(u"a", &dtd, u"abc");  // same length: in place
  EXPECT_EQ(e.GetAttrValueAt(0), idBefore);
  e.SetAttrValueByString(u"a", &dtd, u"a much longer value");
  EXPECT_EQ(Value(e.GetSpecifiedValue(11, &dtd)), u"a much longer value");
  EXPECT_EQ(Value(e.GetSpecifiedValue(10, &dtd)), u"one");
  EXPECT_EQ(e.GetAttrIdAt(1, &dtd), 11);
  EXPECT_TRUE(e.HasIdValue(&dtd, false, u"ONE"));
  EXPECT_FALSE(e.HasIdValue(&dtd, true, u"ONE"));
  EXPECT_TRUE(e.RemoveAttr(PVQName::FromQualified(u"id"), &dtd));
  EXPECT_EQ(e.GetAttrCount(), 1);
  EXPECT_TRUE(e.IsInState(u"AttributesChanged"));
  EXPECT_FALSE(e.SetAttrValueByString(u"nosuch", &dtd, u"v"));
  // With a compiled DTD "xmlns" is an ordinary undeclared name.
  PVElement plain(1);
  EXPECT_FALSE(plain.AcceptsAttr(PVQName::FromQualified(u"xmlns"), &dtd));
}

TEST(Elements, AttributesFromTheParserStopAtTheFirstMissingOrder) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVAttrElement e(1);
  const PVParsedAttr items[] = {{10, 1, u"i"}, {11, 2, u"v"}, {12, 4, u"c"}};
  e.SetAttrsFromParser(items, &dtd);
  EXPECT_EQ(e.GetAttrCount(), 2);
  EXPECT_FALSE(e.HasFlags(kNodeContentRefGiven));
  const PVParsedAttr conref[] = {{12, 1, u"x"}};
  PVAttrElement f(1);
  f.SetAttrsFromParser(conref, &dtd);  // only three declared: order 1 is set
  EXPECT_TRUE(f.HasFlags(kNodeContentRefGiven));
}

TEST(Elements, ValuesBeyondTheOffsetRangeAreRefused) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVAttrElement e(1);
  const std::u16string huge(70000, u'v');
  PVInt32 reason = -1;
  try {
    e.SetAttrValue(11, &dtd, huge.c_str());
  } catch (Failure* failure) {
    reason = static_cast<PVEditFailure*>(failure)->GetReason();
    pvSetFailure(nullptr);
    delete failure;
  }
  EXPECT_EQ(reason, PVEditFailure::kValuesTooLong);
  EXPECT_EQ(e.GetAttrCount(), 0);
}

TEST(Elements, StreamRecordRoundTrips) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVAttrElement e(1);
  AppendText(&e, u"text");
  e.SetAttrValue(10, &dtd, u"k1");
  e.SetAttrValue(12, &dtd, u"zz");
  TestStream stream;
  e.Write(stream);
  EXPECT_EQ(stream.Size(), e.WrittenSize());
  stream.Rewind();
  PVAttrElement back;
  back.Read(stream);
  EXPECT_EQ(back.GetElementId(), 1);
  EXPECT_EQ(back.GetAttrCount(), 2);
  EXPECT_EQ(Value(back.GetSpecifiedValue(12, &dtd)), u"zz");
  EXPECT_EQ(TextOf(&back), u"text");
}

// The packed values live in one block per element: copies own theirs,
// exchanges move them, a value taken from the element's own text survives
// the rebuild, and emptying the store keeps the element usable.
TEST(Elements, PackedValuesFollowCopiesExchangesAndRemovals) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVAttrElement e(1);
  e.SetAttrValue(10, &dtd, u"first");
  e.SetAttrValue(11, &dtd, u"second");
  Owned<PVAttrElement> copy(static_cast<PVAttrElement*>(e.Clone()));
  e.SetAttrValue(10, &dtd, u"changed");
  EXPECT_EQ(Value(copy->GetSpecifiedValue(10, &dtd)), u"first");
  EXPECT_EQ(Value(copy->GetSpecifiedValue(11, &dtd)), u"second");

  e.SetAttrValue(12, &dtd, e.GetSpecifiedValue(11, &dtd));  // from our own text, longer store
  EXPECT_EQ(Value(e.GetSpecifiedValue(12, &dtd)), u"second");
  e.SetAttrValue(10, &dtd, e.GetSpecifiedValue(12, &dtd));  // shorter: rebuilt from itself
  EXPECT_EQ(Value(e.GetSpecifiedValue(10, &dtd)), u"second");

  PVAttrElement other(1);
  other.TakeAttrsFrom(copy.get());
  EXPECT_EQ(copy->GetAttrCount(), 0);
  EXPECT_EQ(other.GetAttrCount(), 2);
  EXPECT_EQ(other.GetAttrIdAt(1, &dtd), 11);

  for (int i = e.GetAttrCount(); i > 0; --i) e.RemoveAttrAt(0);
  EXPECT_EQ(e.GetAttrCount(), 0);
  EXPECT_EQ(e.GetAttrValueAt(0), nullptr);
  EXPECT_EQ(e.GetAttrIdAt(0, &dtd), -1);
  // The first attribute id stays known, so a value can be set without the DTD.
  EXPECT_TRUE(e.SetAttrValue(11, nullptr, u"again"));
  EXPECT_EQ(Value(e.GetSpecifiedValue(11, &dtd)), u"again");
}

// Whether an element holds values is kept in its flag word's storage bits:
// the word callers see never shows it, clearing or setting every flag keeps
// the values, and an exchange of node data leaves each node its own.
TEST(Elements, HeldValuesStayOutOfTheFlagWord) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVElement parent(2);
  auto* held = new PVAttrElement(1);
  auto* bare = new PVAttrElement(1);
  parent.AppendText(u"xy", 2);
  parent.InsertChild(held, 1);
  parent.InsertChild(bare, 2);
  const PVUInt32 flags = held->GetFlags();
  held->SetAttrValue(10, &dtd, u"v");
  held->ClearFlags(kNodeAttributesChanged);
  EXPECT_EQ(held->GetFlags(), flags);
  held->ClearFlags(~PVUInt32(0));
  EXPECT_EQ(held->GetFlags(), 0u);
  held->SetFlags(~PVUInt32(0));
  EXPECT_EQ(held->GetFlags() & 0xC0000000u, 0u);
  EXPECT_EQ(Value(held->GetSpecifiedValue(10, &dtd)), u"v");

  held->SwapNodeData(bare);
  EXPECT_EQ(Value(held->GetSpecifiedValue(10, &dtd)), u"v");
  EXPECT_EQ(bare->GetAttrCount(), 0);
  Owned<PVAttrElement> copy(static_cast<PVAttrElement*>(held->Clone()));
  EXPECT_EQ(Value(copy->GetSpecifiedValue(10, &dtd)), u"v");
  EXPECT_EQ(copy->GetFlags() & 0xC0000000u, 0u);
}

// Elements whose values come out equal may share one store: a change of
// one, in place or not, and the removal of its values leave the others'.
TEST(Elements, EqualValuesOfElementsStayTheirOwn) {
  FakeDocType dtd(PVDocType::kCompiled);
  // More holders than one store counts, so that the later ones start anew.
  std::vector<std::unique_ptr<PVAttrElement>> many;
  for (int i = 0; i < 40000; ++i) {
    many.push_back(std::make_unique<PVAttrElement>(1));
    many.back()->SetAttrValue(10, &dtd, u"same");
  }
  many[5]->SetAttrValue(10, &dtd, u"diff");  // in place
  many[6]->SetAttrValue(10, &dtd, u"longer");
  many[7]->RemoveAttrAt(0);
  many[8]->SetAttrValue(11, &dtd, u"x");
  Owned<PVAttrElement> copy(static_cast<PVAttrElement*>(many[9]->Clone()));
  copy->SetAttrValue(10, &dtd, u"copy");
  many.erase(many.begin(), many.begin() + 3);
  for (std::size_t i = 0; i < many.size(); ++i) {
    const std::u16string expected = i == 2 ? u"diff" : i == 3 ? u"longer" : i == 4 ? u"<null>" : u"same";
    ASSERT_EQ(Value(many[i]->GetSpecifiedValue(10, &dtd)), expected) << i;
  }
  EXPECT_EQ(Value(many[5]->GetSpecifiedValue(11, &dtd)), u"x");
  EXPECT_EQ(Value(many[6]->GetSpecifiedValue(11, &dtd)), u"<null>");
  EXPECT_EQ(Value(copy->GetSpecifiedValue(10, &dtd)), u"copy");
  many.clear();
  PVAttrElement later(1);
  later.SetAttrValue(10, &dtd, u"same");
  EXPECT_EQ(Value(later.GetSpecifiedValue(10, &dtd)), u"same");
}

// Taking the attributes of another element trades the values, whichever
// side holds any.
TEST(Elements, TakingAttributesTradesTheValues) {
  FakeDocType dtd(PVDocType::kCompiled);
  PVAttrElement a(1), b(1), bare(1);
  a.SetAttrValue(10, &dtd, u"of a");
  b.SetAttrValue(11, &dtd, u"of b");
  a.TakeAttrsFrom(&b);
  EXPECT_EQ(Value(a.GetSpecifiedValue(11, &dtd)), u"of b");
  EXPECT_EQ(Value(b.GetSpecifiedValue(10, &dtd)), u"of a");
  a.TakeAttrsFrom(&bare);
  EXPECT_EQ(a.GetAttrCount(), 0);
  EXPECT_EQ(a.GetAttrValueAt(0), nullptr);
  EXPECT_EQ(Value(bare.GetSpecifiedValue(11, &dtd)), u"of b");
  EXPECT_EQ(bare.GetAttrIdAt(0, &dtd), 11);
}

// A damaged record is refused and the values held before stay.
TEST(Elements, DamagedValueRecordKeepsTheOldValues) {
  FakeDocType dtd(PVDocType::kCompiled);
  // Writes the element's record without the attribute values after it.
  struct ElementPartWriter : PVAttrElement {
    using PVAttrElement::PVAttrElement;
    void WriteElementPart(PVStream& stream) { PVElement::DoWrite(stream); }
  };
  ElementPartWriter source(1);
  source.SetAttrValue(10, &dtd, u"abc");
  TestStream stream;
  source.WriteElementPart(stream);
  const PVUInt16 length = 2, count = 1;  // value text "ab" without its terminator
  stream.WriteValue(length);
  stream.WriteValue(count);
  const PVWChar text[] = {u'a', u'b'};
  stream.WriteArray(text, 2);
  stream.WriteValue(PVInt16(0));
  stream.WriteValue(PVUInt16(0));
  PVAttrElement target(1);
  target.SetAttrValue(11, &dtd, u"kept");
  stream.Rewind();
  bool refused = false;
  try {
    target.Read(stream);
  } catch (Failure* failure) {
    refused = true;
    pvSetFailure(nullptr);
    delete failure;
  }
  EXPECT_TRUE(refused);
  ASSERT_EQ(target.GetAttrCount(), 1);
  EXPECT_EQ(Value(target.GetSpecifiedValue(11, &dtd)), u"kept");
}

TEST(Elements, SpecialAttributesUnderASchema) {
  FakeDocType xsd(PVDocType::kSchema);
  PVAttrElement e(1);
  EXPECT_EQ(e.SpecialAttrKind(PVQName::FromQualified(u"xmlns"), &xsd), 1u);
  EXPECT_EQ(e.SpecialAttrKind(PVQName::FromQualified(u"xmlns:p"), &xsd), 2u);
  EXPECT_EQ(e.SpecialAttrKind(PVQName::FromQualified(u"plain"), &xsd), 0u);
  EXPECT_EQ(e.SpecialAttrKind(PVQName::FromParts(kXsiNamespace, u"type"), &xsd), 8u);
  ASSERT_TRUE(e.SetUndeclaredAttr(PVQName::FromQualified(u"xmlns:p"), &xsd, u"urn:p"));
  EXPECT_FALSE(e.SetUndeclaredAttr(PVQName::FromQualified(u"xmlns:p"), &xsd, u"urn:q"));
  EXPECT_EQ(Value(e.NamespaceOfPrefix(u"p", 1, &xsd)), u"urn:p");
  EXPECT_EQ(e.SpecialAttrKind(PVQName::FromQualified(u"p:x"), &xsd), 0u);
  EXPECT_EQ(Value(e.PrefixFor(u"urn:p", true, &xsd)), u"p");
  // Three declarations already: the generated prefix starts at ns4.
  e.SetUndeclaredAttr(PVQName::FromQualified(u"xmlns:q"), &xsd, u"urn:q");
  e.SetUndeclaredAttr(PVQName::FromQualified(u"xmlns"), &xsd, u"urn:d");
  EXPECT_EQ(Value(e.DeclarePrefix(u"urn:new", &xsd, nullptr)), u"ns4");
  e.RemoveNamespaceDecls();
  EXPECT_EQ(e.GetExtraAttrs()->GetCount(), 0);
}

// The declarations in scope: the element's own in start-tag order, then
// those of its ancestors that no nearer one hides.
TEST(Elements, NamespaceScopeNearestFirst) {
  FakeDocType xsd(PVDocType::kSchema);
  PVAttrElement parent(1);
  parent.SetUndeclaredAttr(PVQName::FromQualified(u"xmlns"), &xsd, u"urn:d");
  parent.SetUndeclaredAttr(PVQName::FromQualified(u"xmlns:p"), &xsd, u"urn:p");
  auto* child = new PVAttrElement(1);
  child->SetUndeclaredAttr(PVQName::FromQualified(u"xmlns:r"), &xsd, u"urn:r");
  child->SetUndeclaredAttr(PVQName::FromQualified(u"xmlns:p"), &xsd, u"urn:q");
  parent.AppendChild(child, 0);
  std::vector<std::pair<std::u16string, std::u16string>> scope;
  for (const PVElement::NamespaceDecl& decl : child->GetNamespaceScope()) scope.emplace_back(decl.name, decl.uri);
  const std::vector<std::pair<std::u16string, std::u16string>> expected = {
      {u"xmlns:r", u"urn:r"}, {u"xmlns:p", u"urn:q"}, {u"xmlns", u"urn:d"}};
  EXPECT_EQ(scope, expected);
  EXPECT_TRUE(PVAttrElement(1).GetNamespaceScope().empty());
}
