// Embedded objects over the embeddable test server: the size following
// the server's extent, activation, the hot spot, the records, X from
// scripts, and records this program cannot read.
#include "base/core/pvfailure.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/ole/larkolecontainer.h"
#include "forms/framework/ole/larkoleitem.h"
#include "forms/framework/ole/larkoleob.h"
#include "forms/framework/tests/larktestview.h"
#include "platform/com/pvclassobjects.h"
#include "platform/script/tests/pvscripttestobjects.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvheadlessui.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

#include <map>

namespace qnbuild {
// Path of the server library that SetUp registers. The extern is needed because a const array at
// namespace scope would otherwise have internal linkage, and because its size is left open here.
extern const char OLE_TEST_SERVER[];
}

namespace {

// SetUp registers this class as insertable, and AddOle embeds a new object of it each time.
constexpr CLSID kInsertable = pvGuid("5A1C0E2B-0000-4000-8000-00000000B001");

// A view that holds embedded objects, recording what they ask of it.
class OleTestView : public LarkTestView, public ILarkOleContainer {
public:
  ~OleTestView() override {
    // Gives back the references that KeepObjectInterface took.
    for (auto& [name, object] : kept) object->Release();
  }
  // Counts the request and reports that no object was inserted.
  bool InsertObject(CLarkOleOb&) override { return ++insertDialogs, false; }
  CLarkOleItem* GetInPlaceActiveItem() const override { return active; }
  void SetInPlaceActiveItem(CLarkOleItem* item) override { active = item; }
  IDispatch* FindObjectInterface(std::string_view name) const override {
    const auto found = kept.find(std::string(name));
    // The pointer is borrowed: no reference is added for the caller.
    return found == kept.end() ? nullptr : found->second;
  }
  void KeepObjectInterface(std::string_view name, IDispatch* object) override {
    // The map stores a raw pointer, so it needs a reference of its own to keep the interface alive
    // until the view is destroyed.
    object->AddRef();
    kept[std::string(name)] = object;
  }
  CLarkOb* GetFocusObject() const override { return focus; }
  bool ShowsFocusFrame() const override { return true; }
  bool IsPrinting() const override { return false; }
  void ShowObjectMenu(CLarkOleOb& object, LarkPoint device) override { menus.emplace_back(&object, device); }
  void RecordUndoStep(PVUInt32 description) override { undoSteps.push_back(description); }
  void RefreshSelection() override {}

  CLarkOleItem* active = nullptr;
  CLarkOb* focus = nullptr;
  int insertDialogs = 0;
  std::map<std::string, IDispatch*> kept;
  std::vector<std::pair<CLarkOleOb*, LarkPoint>> menus;
  std::vector<PVUInt32> undoSteps;
};

// Fixture that registers the embeddable test class and holds the view the objects live in. Tests
// usually call AddOle, change the server or the object, and then look at the view's recorded calls
// or the object's rectangle.
class OleObjects : public PVScriptEngineTest {
protected:
  void SetUp() override {
    // The base class goes first because registry_ belongs to it.
    PVScriptEngineTest::SetUp();
    const std::u16string key = pvClassKey(kInsertable);
    registry_.SetString(key, u"", u"Test Insertable");
    registry_.SetString(key + u"\\InprocServer32", u"", pvFromUtf8(qnbuild::OLE_TEST_SERVER));
    // CreateNewItem turns down a class that is not marked by this key.
    registry_.CreateKey(key + u"\\Insertable");
    ASSERT_TRUE(registry_.Save());
    pvSetUserInterface(&ui_);
  }
  void TearDown() override {
    // The script stops while the engine set up by the base class is still there. The interface
    // pointer is cleared because ui_ is a member and goes away with the fixture.
    view_.StopScript();
    pvSetUserInterface(nullptr);
    PVScriptEngineTest::TearDown();
  }
  // An OLE object of the view holding a new embedded object of the test class.
  CLarkOleOb* AddOle(const LarkRect& rect) {
    auto* ob = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
    // The view adds a number to the name, so the first object made here is Ole1, the name the
    // scripts use.
    view_.Adopt(ob, "Ole", rect);
    std::unique_ptr<CLarkOleItem> item = view_.MakeItem(*ob);
    EXPECT_TRUE(item->CreateNewItem(kInsertable));
    ob->SetItem(std::move(item));
    // Set again after the item has arrived, so that a test starts from the rectangle it named,
    // whatever taking the item did to it.
    ob->SetRect(rect);
    return ob;
  }
  LarkSize SizeOf(const CLarkOleOb& ob) {
    const LarkRect rect = ob.GetDrawRect(nullptr);
    return {rect.Width(), rect.Height()};
  }
  void SetServerExtent(CLarkOleItem& item, LONG cx, LONG cy) {
    // While the flag is set, the server's change notice does not resize the object, so the tests
    // can call UpdateExtent themselves and see its result alone.
    item.m_bQuiet = true;
    const SIZEL size{cx, cy};
    ASSERT_EQ(item.GetOleObject()->SetExtent(DVASPECT_CONTENT, &size), S_OK);
    item.m_bQuiet = false;
  }

  PVHeadlessUserInterface ui_{false};
  OleTestView view_;
};

TEST_F(OleObjects, ANewObjectTakesTheServersExtentInHimetric) {
  CLarkOleOb* ob = AddOle({10, 20, 30, 60});
  EXPECT_TRUE(ob->GetItem()->UpdateExtent());
  EXPECT_EQ(ob->GetDrawRect(nullptr), (LarkRect{10, 20, 110, 120})) << "2540 x 2540 is one inch: 100 x 100";
  // UpdateExtent compares with the stored extent but does not replace it, so the answer stays true
  // until SetStoredExtent records the new size.
  EXPECT_TRUE(ob->GetItem()->UpdateExtent()) << "the stored extent stays 0, 0";
  ob->GetItem()->SetStoredExtent(2540, 2540);
  EXPECT_FALSE(ob->GetItem()->UpdateExtent()) << "the extent did not change";
  // An inch is 2540 HIMETRIC units and 100 form units, so an extent is converted by 10/254. The
  // next two lines fix the edges: -3.5 rounds away from zero to -4, and a divisor of 0 gives -1.
  EXPECT_EQ(LarkMulDiv(2540, 10, 254), 100);
  EXPECT_EQ(LarkMulDiv(-7, 1, 2), -4);
  EXPECT_EQ(LarkMulDiv(5, 3, 0), -1);
}

TEST_F(OleObjects, ANewExtentScalesAnInactiveObjectOnly) {
  CLarkOleOb* ob = AddOle({0, 0, 50, 40});
  CLarkOleItem& item = *ob->GetItem();
  item.SetStoredExtent(1000, 1000);
  SetServerExtent(item, 2000, 1000);
  EXPECT_TRUE(item.UpdateExtent());
  // The ratio of new to stored extent is applied to the present size: 2000/1000 doubles the width
  // of 50, and 1000/1000 leaves the height at 40.
  EXPECT_EQ(SizeOf(*ob), (LarkSize{100, 40}));

  // Back to the starting size, so that a wrong scaling in the active state would show against 50
  // by 40.
  ob->SetRect({0, 0, 50, 40});
  ASSERT_TRUE(item.DoVerb(OLEIVERB_INPLACEACTIVATE));
  EXPECT_TRUE(item.IsInPlaceActive());
  SetServerExtent(item, 3000, 1000);
  EXPECT_TRUE(item.UpdateExtent());
  EXPECT_EQ(SizeOf(*ob), (LarkSize{50, 40})) << "in-place active: the size is left alone";
  EXPECT_EQ(item.GetStoredExtent(), (LarkSize{1000, 1000})) << "UpdateExtent keeps the stored extent";

  item.ResetSize();
  // No ratio is used here, just the conversion of the server's extent: 3000 * 10 / 254 is 118.1
  // and 1000 * 10 / 254 is 39.4, both rounded to the nearest unit.
  EXPECT_EQ(SizeOf(*ob), (LarkSize{118, 39})) << "the server's size again";
}

TEST_F(OleObjects, TheServersChangeNoticeResizesAndMarksTheFormModified) {
  CLarkOleOb* ob = AddOle({0, 0, 10, 10});
  const SIZEL size{1270, 508};
  ASSERT_EQ(ob->GetItem()->GetOleObject()->SetExtent(DVASPECT_CONTENT, &size), S_OK);
  // The stored extent is still 0, 0 and gives no ratio to scale by, so the size is converted
  // directly: 1270 * 10 / 254 is 50 and 508 * 10 / 254 is 20.
  EXPECT_EQ(SizeOf(*ob), (LarkSize{50, 20}));
  EXPECT_EQ(view_.documentChanges, 1);
  ob->GetItem()->m_bQuiet = true;
  ASSERT_EQ(ob->GetItem()->GetOleObject()->SetExtent(DVASPECT_CONTENT, &size), S_OK);
  EXPECT_EQ(view_.documentChanges, 1) << "quiet";
}

TEST_F(OleObjects, StateAndAspectNoticesRepaintOnly) {
  CLarkOleOb* ob = AddOle({0, 0, 40, 30});
  CLarkOleItem& item = *ob->GetItem();
  // Codes 4 and 5 are the state and aspect notices; the other codes listed must leave the view
  // alone.
  const struct {
    DWORD code;
    bool repaints;
  } cases[] = {{4, true}, {5, true}, {1, false}, {2, false}, {3, false}, {6, false}};
  for (const auto& c : cases) {
    // Cleared for each code, because an earlier one may have left entries that would count as a
    // repaint.
    view_.invalidated.clear();
    item.OnChange(c.code, 0);
    EXPECT_EQ(!view_.invalidated.empty(), c.repaints) << c.code;
  }
  EXPECT_EQ(view_.documentChanges, 0) << "only a change of the object itself modifies the form";
  EXPECT_EQ(ob->GetDrawRect(nullptr), (LarkRect{0, 0, 40, 30}));
}

TEST_F(OleObjects, ActivatingASecondObjectClosesTheFirst) {
  // Activating an object records an undo step in design mode, which the check of undoSteps below
  // relies on.
  view_.designMode = true;
  CLarkOleItem& first = *AddOle({0, 0, 50, 40})->GetItem();
  CLarkOleItem& second = *AddOle({60, 0, 110, 40})->GetItem();
  ASSERT_TRUE(first.DoVerb(OLEIVERB_PRIMARY));
  EXPECT_EQ(first.GetItemState(), CLarkOleItem::State::kUIActive);
  EXPECT_EQ(view_.active, &first);
  ASSERT_TRUE(second.DoVerb(OLEIVERB_PRIMARY));
  EXPECT_EQ(first.GetItemState(), CLarkOleItem::State::kLoaded);
  EXPECT_EQ(view_.active, &second);
  EXPECT_EQ(view_.undoSteps, (std::vector<PVUInt32>{26682, 26682})) << "each activation in design mode";
  // A late notice from the first object must not bring down the second, which is now the view's
  // active item.
  first.OnDeactivateUI();
  EXPECT_EQ(second.GetItemState(), CLarkOleItem::State::kUIActive);
  // Deselecting the object closes the active item.
  second.GetOwner()->OnDeselect(true);
  EXPECT_EQ(second.GetItemState(), CLarkOleItem::State::kLoaded);
  EXPECT_EQ(view_.active, nullptr);
}

TEST_F(OleObjects, TheRightButtonMenuNeedsDoVerbs) {
  CLarkOleOb* ob = AddOle({0, 0, 50, 40});
  ob->m_bDoVerbs = 0;
  // The spots follow m_bDoVerbs as it is when they are built, so changing the field needs another
  // call before a hit test means anything.
  ob->BuildHotSpots();
  EXPECT_EQ(ob->GetHotSpots()->GetCount(), 0u);
  EXPECT_EQ(ob->GetHotSpots()->HitTestAll(10, 10, CLarkOleOb::kRightButtonDown, true), 0);
  EXPECT_TRUE(view_.menus.empty());

  ob->m_bDoVerbs = 1;
  ob->BuildHotSpots();
  ASSERT_EQ(ob->GetHotSpots()->GetCount(), 1u);
  EXPECT_EQ(ob->GetHotSpots()->HitTestAll(10, 10, 513, true), 0) << "the left button";
  // Nonzero means that a spot took the message. Here it asks the view for the object's menu, and
  // the view records the point it was given.
  EXPECT_NE(ob->GetHotSpots()->HitTestAll(10, 10, CLarkOleOb::kRightButtonDown, true), 0);
  ASSERT_EQ(view_.menus.size(), 1u);
  EXPECT_EQ(view_.menus[0].second, (LarkPoint{10, 10}));
}

TEST_F(OleObjects, TheRecordKeepsTheStateTheExtentAndThePicture) {
  CLarkOleOb* ob = AddOle({0, 0, 40, 30});
  ob->m_bDoVerbs = 0;
  ob->m_clrBack = 0x00FF00;
  ob->m_strTypeName = "Sketch";
  ob->m_strSecondText = "second";
  ob->GetItem()->SetStoredExtent(2540, 2540);
  LarkRecordingDC dc;
  // Drawing fills the cached picture. It has to happen before Serialize, or the record would have
  // no picture to keep.
  ob->DrawObject(dc);
  EXPECT_FALSE(ob->GetItem()->GetCachedPicture().IsEmpty());
  CSLArchiveWriter writer;
  ob->Serialize(writer);

  auto* read = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
  view_.Adopt(read, "Read", {0, 0, 1, 1});
  CSLArchiveReader reader(writer.Bytes());
  read->Serialize(reader);
  EXPECT_TRUE(reader.AtEnd());
  ASSERT_NE(read->GetItem(), nullptr);
  // The item must belong to the object it was read into, not to the one that wrote it.
  EXPECT_EQ(read->GetItem()->GetOwner(), read);
  EXPECT_EQ(read->GetItem()->GetClassId(), kInsertable);
  EXPECT_EQ(read->GetItem()->GetStoredExtent(), (LarkSize{2540, 2540}));
  EXPECT_EQ(read->m_bDoVerbs, 0);
  EXPECT_EQ(read->m_clrBack, 0x00FF00);
  EXPECT_EQ(read->m_strTypeName, "Sketch");
  EXPECT_EQ(read->m_strSecondText, "second");
  std::string name;
  read->GetDefaultName(name);
  // The type name from the record serves as the base for default names.
  EXPECT_EQ(name, "Sketch");
  EXPECT_TRUE(read->IsOleObject());
}

TEST_F(OleObjects, UntaggedAndVersionZeroRecords) {
  for (int version : {-1, 0}) {
    auto* ob = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
    view_.Adopt(ob, "Old", {0, 0, 10, 10});
    CSLArchiveWriter writer;
    // The qualified call bypasses virtual dispatch, so just the base class's part is written. The
    // rest of the old layout is then added by hand: the tag unless the record is untagged, the
    // item reference, DoVerbs, and the colour from version 0 on.
    ob->QFDataBoundOb::Serialize(writer);
    if (version >= 0) CLarkSectionTag(writer, CLarkOleOb::kClass.name, version).WriteTag();
    writer.WriteUInt16(0);  // no item
    writer.WriteUInt32(0);  // DoVerbs
    if (version >= 0) writer.WriteUInt32(0x123456);
    // Set after the record was written, so these values exist in the object alone. The colour must
    // survive the untagged record and give way to 0x123456 in version 0.
    ob->m_clrBack = 0x0000FF;
    ob->m_strTypeName = "kept";
    CSLArchiveReader reader(writer.Bytes());
    ob->Serialize(reader);
    EXPECT_TRUE(reader.AtEnd()) << version;
    EXPECT_EQ(ob->GetItem(), nullptr);
    EXPECT_EQ(ob->m_bDoVerbs, 0);
    EXPECT_EQ(ob->m_clrBack, version < 0 ? 0x0000FF : 0x123456) << version;
    EXPECT_EQ(ob->m_strTypeName, "kept") << "the texts are read only from version 1";
  }
}

TEST_F(OleObjects, ARecordMadeByTheWindowsClassLibraryIsRefusedNamingTheObject) {
  CSLArchiveWriter writer;
  {
    auto* ob = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
    view_.Adopt(ob, "Chart", {0, 0, 10, 10});
    ob->QFDataBoundOb::Serialize(writer);
    CLarkSectionTag(writer, CLarkOleOb::kClass.name, 1).WriteTag();
    // The class name is the one the reader knows, so the refusal has to come from the bytes after
    // it and not from an unknown class.
    writer.WriteObjectClass(CLarkOleItem::kClassName, 1);
    // The class library's container item: the item number, the aspect, the storage's own bytes.
    for (PVUInt8 byte : {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1})
      writer.WriteUInt8(byte);
  }
  auto* read = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
  view_.Adopt(read, "Read", {0, 0, 1, 1});
  CSLArchiveReader reader(writer.Bytes());
  Failure* caught = nullptr;
  // Failures are thrown as pointers. Keeping the pointer beyond the handler leaves the test
  // responsible for it, so the name and description are checked before pvDiscardFailure ends it.
  try {
    read->Serialize(reader);
  } catch (Failure* failure) {
    caught = failure;
  }
  ASSERT_NE(caught, nullptr);
  auto* refused = dynamic_cast<LarkOleRecordFailure*>(caught);
  ASSERT_NE(refused, nullptr);
  EXPECT_TRUE(refused->IsWindowsRecord());
  // The name comes from the record, whose base part is read before the item; the reading object
  // itself was adopted as Read.
  EXPECT_EQ(refused->GetObjectName(), "Chart1");
  EXPECT_NE(std::u16string(refused->GetDescription()).find(u"Chart1"), std::u16string::npos);
  pvDiscardFailure(caught);
  EXPECT_EQ(read->GetItem(), nullptr);
}

TEST_F(OleObjects, ScriptsReachTheServersAutomationThroughX) {
  AddOle({0, 0, 40, 30});
  ASSERT_TRUE(view_.StartScript(u"JScript", u"function readValue() { return Ole1.X.Value; }\n"
                                            u"function writeValue() { Ole1.X.Value = 12; return Ole1.X.Value; }\n"));
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(view_.Call("readValue", &result), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  // 7 is the value a new server object starts with, so it shows that the script reached the server
  // and not an empty result.
  EXPECT_EQ(result.lVal, 7);
  EXPECT_EQ(view_.kept.size(), 1u) << "kept under the object's name";
  // The VARIANT is used for a second result below, so it is cleared first; overwriting it could
  // lose something it owns.
  VariantClear(&result);
  ASSERT_EQ(view_.Call("writeValue", &result), S_OK);
  EXPECT_EQ(result.lVal, 12);
  VariantClear(&result);
}

TEST_F(OleObjects, WithoutAnItemXIsNothingAndEditingOffersTheInsertDialog) {
  auto* ob = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
  view_.Adopt(ob, "Ole", {0, 0, 10, 10});
  EXPECT_EQ(ob->GetX(), nullptr);
  // With no item to open, editing turns to the container, whose InsertObject counts the call and
  // returns false.
  EXPECT_FALSE(ob->EditContent());
  EXPECT_EQ(view_.insertDialogs, 1);
  CLarkOleItem uninsertable(ob);
  EXPECT_FALSE(uninsertable.CreateNewItem(pvGuid("5A1C0E2B-0000-4000-8000-00000000A003"))) << "not Insertable";
}

TEST_F(OleObjects, DrawingTheActiveFrameAndThePictureWhenTheServerIsGone) {
  CLarkOleOb* ob = AddOle({0, 0, 40, 30});
  LarkRecordingDC dc;
  ob->DrawObject(dc);
  // The running server's picture arrives as a single DrawPixels call, which tells it apart from
  // the cached picture further down.
  EXPECT_EQ(dc.CallsStartingWith("DrawPixels").size(), 1u);
  EXPECT_TRUE(dc.CallsStartingWith("InvertRect").empty()) << "not the focus object";
  view_.focus = ob;
  dc.calls.clear();
  ob->DrawObject(dc);
  // Inverting a pixel twice would restore it, so the four strips must not overlap: top and bottom
  // take the full width from 0 to 40, and the sides run from 1 to 29, leaving out the corners.
  EXPECT_EQ(dc.CallsStartingWith("InvertRect"), (std::vector<std::string>{"InvertRect 0,0,40,1", "InvertRect 0,29,40,30",
                                                                           "InvertRect 0,1,1,29", "InvertRect 39,1,40,29"}))
      << "each pixel of the frame once";

  // Read back where the class is no longer registered: the stored picture stands in.
  CSLArchiveWriter writer;
  ob->Serialize(writer);
  // The key goes after the object is written and before it is read, so the record is complete but
  // its server cannot be made again.
  registry_.DeleteKey(pvClassKey(kInsertable));
  auto* read = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
  view_.Adopt(read, "Read", {0, 0, 1, 1});
  CSLArchiveReader reader(writer.Bytes());
  read->Serialize(reader);
  read->SetRect({0, 0, 40, 30});
  dc.calls.clear();
  read->DrawObject(dc);
  EXPECT_TRUE(dc.CallsStartingWith("DrawPixels").empty());
  EXPECT_FALSE(dc.calls.empty()) << "the cached picture";
  EXPECT_EQ(read->GetX(), nullptr);
}

TEST_F(OleObjects, SwappingRunStateExchangesItemsAndRectangles) {
  CLarkOleOb* a = AddOle({0, 0, 40, 30});
  auto* b = static_cast<CLarkOleOb*>(CLarkOleOb::CreateObject());
  view_.Adopt(b, "Other", {50, 50, 60, 60});
  CLarkOleItem* item = a->GetItem();
  // The other object has no item, so this one is left without any. The item is not copied: the
  // same pointer changes hands, and its owner has to change with it.
  EXPECT_EQ(a->CopyDataTo(b), 1);
  EXPECT_EQ(b->GetItem(), item);
  EXPECT_EQ(item->GetOwner(), b);
  EXPECT_EQ(a->GetItem(), nullptr);
  EXPECT_EQ(b->GetGeometry()->m_rect, (LarkRect{0, 0, 40, 30}));
}

TEST_F(OleObjects, ACopyHoldsACloneOfTheEmbeddedObject) {
  CLarkOleOb* ob = AddOle({0, 0, 40, 30});
  ASSERT_TRUE(view_.StartScript(u"JScript", u"function setValue() { Ole1.X.Value = 21; }\n"));
  // 21 differs from the starting value of 7, so a clone holding a newly made server object instead
  // of a copy of this one would be noticed at the end.
  ASSERT_EQ(view_.Call("setValue"), S_OK);
  view_.StopScript();
  CLarkOb* copy = ob->Clone();
  ASSERT_NE(copy, nullptr);
  auto* clone = dynamic_cast<CLarkOleOb*>(copy);
  ASSERT_NE(clone, nullptr);
  ASSERT_NE(clone->GetItem(), nullptr);
  // Two objects may not share an item, since each item points back to a single owner.
  EXPECT_NE(clone->GetItem(), ob->GetItem());
  EXPECT_EQ(clone->GetDrawRect(nullptr), ob->GetDrawRect(nullptr));
  EXPECT_FALSE(ob->GetItem()->m_bQuiet) << "quiet only while copied";
  PVComPtr<IUnknown> object = clone->GetAutomationObject(false);
  ASSERT_TRUE(object);
  // The cast does not query for the interface, so it relies on GetAutomationObject returning the
  // object's dispatch pointer as IUnknown.
  auto* dispatch = static_cast<IDispatch*>(object.Get());
  DISPPARAMS none{};
  VARIANT value;
  VariantInit(&value);
  // Member 1 is read as a property without arguments; it gives the Value that the script has set.
  ASSERT_EQ(dispatch->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr), S_OK);
  EXPECT_EQ(value.lVal, 21) << "the state went with the copy";
  // The reference to the server object is released before the copy that embeds it goes. The view
  // never adopted the copy, so the test discards it.
  object.Reset();
  copy->Discard();
}

}  // namespace
