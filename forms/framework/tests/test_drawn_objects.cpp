// Drawn form objects: pen, hatch and shadow settings, their items, defaults and script interface.
#include "forms/framework/larkpropitems.h"
#include "forms/framework/objects/larkdrawob.h"
#include "forms/framework/tests/larkscriptfixture.h"

#include <gtest/gtest.h>

namespace {

// A kind that fills and casts shadows, as the shape kinds do.
class ShadowedShape : public CLarkDrawOb {
public:
  // Linked to the class record of CLarkDrawOb in its definition below, which also names
  // CreateObject as the function that makes a new object of this kind.
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new ShadowedShape; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  // The comma stores the style first and then returns true. The result tells whether the kind has
  // the setting at all; the plain CLarkDrawOb answers false for the shadow.
  bool GetHatchStyle(PVInt32& out) const override { return out = m_nHatchStyle, true; }
  bool GetShadowStyle(PVInt32& out) const override { return out = m_nShadowStyle, true; }
};
const LarkFormClass ShadowedShape::kClass = {"ShadowedShape", 0, &CLarkDrawOb::kClass, &ShadowedShape::CreateObject};

template <class T>
T* add(LarkTestView& view, const LarkRect& rect = {10, 10, 50, 30}) {
  // CreateObject returns a base pointer, and the cast back to T is valid because the object was
  // made by T itself.
  return static_cast<T*>(view.Adopt(static_cast<CLarkOb*>(T::CreateObject()), "Shape", rect));
}

// Keeps only the pen, hatch and shadow items, so other properties of the object do not matter.
// They stay in list order, which the tests therefore check as well.
std::vector<PVUInt32> drawingItems(CLarkOb& object) {
  CPropList list;
  object.BuildPropList(list, true);
  std::vector<PVUInt32> ids;
  for (const auto& item : list)
    if (item->m_nPropId == 27174 || item->m_nPropId == 27168 || item->m_nPropId == 27042 || item->m_nPropId == 27050)
      ids.push_back(item->m_nPropId);
  return ids;
}

TEST(DrawnObjects, ANewOneHasAThinSolidPenNoHatchAndNoShadow) {
  LarkTestView view;
  CLarkDrawOb* drawn = add<CLarkDrawOb>(view);
  EXPECT_EQ(drawn->m_nPenWidth, 1);
  EXPECT_EQ(drawn->m_nPenStyle, 0);
  EXPECT_EQ(drawn->m_nHatchStyle, 99) << "99, not 0: 0 is horizontal hatching";
  EXPECT_EQ(drawn->m_nShadowStyle, 0);
}

TEST(DrawnObjects, ThePlainKindOffersOnlyThePenItems) {
  LarkTestView view;
  EXPECT_EQ(drawingItems(*add<CLarkDrawOb>(view)), (std::vector<PVUInt32>{27174, 27168}));
  // Both kinds hold the same fields, but ShadowedShape also answers for hatch and shadow, and
  // items 27042 and 27050 appear with that.
  EXPECT_EQ(drawingItems(*add<ShadowedShape>(view)), (std::vector<PVUInt32>{27174, 27168, 27042, 27050}));
  PVInt32 out = 0;
  EXPECT_TRUE(add<CLarkDrawOb>(view)->GetPenWidth(out));
  EXPECT_FALSE(add<CLarkDrawOb>(view)->GetShadowStyle(out));
}

TEST(DrawnObjects, AShadowGrowsTheRepaintedAreaByTenOnEachSide) {
  LarkTestView view;
  ShadowedShape* shape = add<ShadowedShape>(view);
  // Measured before the style is set, so the comparison below depends only on the shadow and not
  // on any other margin of the area.
  const LarkRect plain = shape->GetInvalidRect(nullptr);
  shape->m_nShadowStyle = 2;
  const LarkRect shadowed = shape->GetInvalidRect(nullptr);
  EXPECT_EQ(shadowed.left, plain.left - 10);
  EXPECT_EQ(shadowed.top, plain.top - 10);
  EXPECT_EQ(shadowed.right, plain.right + 10);
  EXPECT_EQ(shadowed.bottom, plain.bottom + 10);
  CLarkDrawOb* unshadowed = add<CLarkDrawOb>(view);
  // The field is set, but GetShadowStyle answers false for this kind, so the value has no effect.
  // Both objects have the same default rectangle, which makes their widths comparable.
  unshadowed->m_nShadowStyle = 2;
  const LarkRect before = unshadowed->GetInvalidRect(nullptr);
  EXPECT_EQ(before.Width(), plain.Width()) << "a kind without shadows is not grown";
}

TEST(DrawnObjects, TheDesignersDrawingDefaultsAreTakenWhenItUsesThem) {
  LarkTestView view;
  view.settings.defaultPenWidth = 3;
  view.settings.defaultPenStyle = 2;
  view.settings.defaultHatchStyle = 4;
  view.settings.defaultShadowStyle = 1;
  // The settings hold other values already, but useDrawDefaults is still off, so ApplyDefaults
  // must keep the pen width of 1.
  CLarkDrawOb* unused = add<CLarkDrawOb>(view);
  unused->ApplyDefaults();
  EXPECT_EQ(unused->m_nPenWidth, 1);
  view.settings.useDrawDefaults = true;
  ShadowedShape* shape = add<ShadowedShape>(view);
  shape->ApplyDefaults();
  EXPECT_EQ(shape->m_nPenWidth, 3);
  EXPECT_EQ(shape->m_nPenStyle, 2);
  EXPECT_EQ(shape->m_nHatchStyle, 4);
  EXPECT_EQ(shape->m_nShadowStyle, 1);
  // This copy never calls ApplyDefaults, so its hatch style can be 4 only because CopyFrom carried
  // it over.
  ShadowedShape* copy = add<ShadowedShape>(view);
  copy->CopyFrom(*shape);
  EXPECT_EQ(copy->m_nHatchStyle, 4);
}

class DrawnScript : public LarkScriptTest {};

TEST_F(DrawnScript, ScriptsSetTheValuesAndRedraw) {
  ShadowedShape* shape = add<ShadowedShape>(view_);
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Sub Main()\n  Shape1.PenWidth = 4\n  Shape1.HatchStyle = 2\n"
                                             u"  Host.Log Shape1.PenStyle\nEnd Sub"));
  // Cleared after the script is loaded, so that only changes made by Main are counted: two writes
  // give two redraws, and reading PenStyle adds none.
  view_.changes.clear();
  ASSERT_EQ(view_.Call("Main"), S_OK);
  EXPECT_EQ(shape->m_nPenWidth, 4);
  EXPECT_EQ(shape->m_nHatchStyle, 2);
  EXPECT_EQ(log_, std::vector<std::string>{"0"});
  EXPECT_EQ(view_.changes[shape], 2) << "each write redraws";
}

}  // namespace
