// Hosted controls on forms: choosing the control, its record by version,
// its events and its own property items, over a forms text box and a
// control of the tests' own.
#include "base/tests/temp_folder.h"
#include "forms/framework/catalogue/larkinsertocxdlg.h"
#include "forms/framework/controlkinds/larkgenericocx.h"
#include "forms/framework/draw/larkrecordingdc.h"
#include "forms/framework/larksectiontag.h"
#include "forms/framework/ocx/larkaxpropitems.h"
#include "forms/framework/ocx/larkocxdispatch.h"
#include "forms/framework/ocx/larkpicturefiles.h"
#include "forms/framework/testkinds/larkmemorywindows.h"
#include "forms/framework/tests/larkclassregistryfixture.h"
#include "forms/framework/tests/larkfakehostedcontrol.h"
#include "forms/framework/tests/larkrecordsupport.h"
#include "forms/framework/tests/larkscriptfixture.h"
#include "forms/framework/tests/larktestview.h"
#include "platform/forms2/pvfmcontrol.h"
#include "platform/forms2/pvfmids.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/ui/pvsystemcolors.h"
#include "script/slarchive.h"

#include <gtest/gtest.h>

namespace {

// The view adopts the new object under the fixed name "Ocx", so two objects placed by one test
// share that name. The default rectangle is 100 x 30. No class id is set here: a test sets m_clsid
// itself or lets AcceptCreate ask for it.
CGenericOcx* addOcx(LarkTestView& view, const LarkRect& rect = {10, 10, 110, 40}) {
  return static_cast<CGenericOcx*>(view.Adopt(static_cast<CLarkOb*>(CGenericOcx::CreateObject()), "Ocx", rect));
}

// Returns the first item with exactly this label, still owned by the list, so the pointer is good
// only while the list lives. A missing label gives null, and a dynamic_cast of null is null too,
// so one check for non-null covers both a missing item and one of the wrong class.
CPropOb* findLabel(const CPropList& list, const std::string& label) {
  for (const auto& item : list)
    if (item->m_strLabel == label) return item.get();
  return nullptr;
}

// The forms controls registered in a class registry of the test's own, and
// the Insert Control dialog answered by a runner that picks a ProgID.
class HostedControls : public LarkClassRegistryTest {
protected:
  // The base fixture goes first because the registration writes to the registry it sets up.
  // Without the registration the dialog would have no "Forms.TextBox.1" to offer and
  // CLSID_PVFmTextBox could not be created.
  void SetUp() override {
    LarkClassRegistryTest::SetUp();
    ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
    // The runner captures the fixture and reads pick_ when the dialog runs, not here, so a test
    // can change the answer between two placements.
    LarkSetInsertControlRunner([this](CInsertOcxDlg& dialog) {
      ++dialogs_;
      dialog.Open();
      const auto& controls = dialog.GetControls();
      // The ProgID is turned into its index in the dialog's own list, since OnSelect takes a
      // position and the order of the registered controls is not fixed here.
      for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].m_strProgId == pick_) dialog.OnSelect(int(i));
      // An empty pick_ stands for the user pressing Cancel; the false goes back to the object,
      // whose AcceptCreate then fails.
      if (pick_.empty()) {
        dialog.OnCancel();
        return false;
      }
      return dialog.OnOK();
    });
    view_.designMode = true;
  }
  // Undoes SetUp in reverse. The runner goes first because it holds a pointer to this fixture, and
  // the classes are revoked while the test registry is still in place.
  void TearDown() override {
    LarkSetInsertControlRunner({});
    pvRevokeFormsClasses();
    LarkClassRegistryTest::TearDown();
  }
  // A text box placed on the form with its window.
  CGenericOcx* placeTextBox() {
    // The class id is set directly, so no dialog is asked. The window check is an EXPECT because
    // gtest's ASSERT macros need a function returning void; a failure here is reported, but the
    // test runs on with the returned object.
    CGenericOcx* ocx = addOcx(view_);
    ocx->m_clsid = CLSID_PVFmTextBox;
    EXPECT_TRUE(ocx->CreateControlWindow());
    return ocx;
  }
  // Valid only after CreateControlWindow has succeeded, and only for a forms control: the dispatch
  // pointer is dereferenced unchecked and the cast does not verify the type.
  PVFmControl& boxOf(CGenericOcx& ocx) { return *static_cast<PVFmControl*>(ocx.GetControlDispatch()); }

  std::u16string pick_ = u"Forms.TextBox.1";
  int dialogs_ = 0;
  // Declared before view_, so it is destroyed after it: the view and the objects placed on it go
  // while the window factory still exists.
  LarkMemoryWindowFactory windows_;
  LarkTestView view_;
};

// Two placements share one dialog counter. The first picks the text box and must raise it to 1,
// and a repeated AcceptCreate must leave it there; the second is cancelled and must raise it to 2
// without changing the object.
TEST_F(HostedControls, PlacingAnObjectWithoutAClassIdAsksForTheControl) {
  CGenericOcx* ocx = addOcx(view_);
  EXPECT_FALSE(ocx->HasClassId());
  ASSERT_TRUE(ocx->AcceptCreate());
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(ocx->m_clsid, CLSID_PVFmTextBox);
  // "Forms.TextBox.1" loses its first and last parts, which leaves "TextBox". The default name for
  // new objects is then built on this.
  EXPECT_EQ(ocx->m_strOcxName, "TextBox") << "the ProgID without Forms. and its version";
  EXPECT_EQ(ocx->m_strDisplayName, "TextBox");
  std::string name;
  ocx->GetDefaultName(name);
  EXPECT_EQ(name, "TextBox");
  // With a class id the object is not asked again.
  EXPECT_TRUE(ocx->AcceptCreate());
  EXPECT_EQ(dialogs_, 1);
  EXPECT_TRUE(ui_.shown().empty());

  // Cancel leaves the object as it was.
  pick_.clear();
  CGenericOcx* other = addOcx(view_);
  EXPECT_FALSE(other->AcceptCreate());
  EXPECT_EQ(dialogs_, 2);
  EXPECT_FALSE(other->HasClassId());
  EXPECT_TRUE(other->m_strOcxName.empty());
}

// Checks what creating the window reads from the control: its colour member, its events and its
// properties. The property list is built afterwards, as its items come from the live control.
TEST_F(HostedControls, ATextBoxGetsItsColourMemberItsEventsAndItsOwnItems) {
  CGenericOcx* ocx = placeTextBox();
  ASSERT_NE(ocx->GetChildWindow(), nullptr);
  EXPECT_TRUE(ocx->IsLive()) << "it draws no picture of itself";
  EXPECT_EQ(ocx->m_nColorMember, -501);
  ASSERT_EQ(ocx->m_nEvents, 6);
  // The positions matter elsewhere: the script test reaches Change as event 3 and KeyPress as
  // event 2, and the round trip compares the id at position 3 with kPVFmEventChange.
  EXPECT_EQ(ocx->m_events[3].m_strEventSuffix, "Change");
  EXPECT_EQ(ocx->m_events[2].m_strParams, "ByVal KeyAscii As Long");
  EXPECT_EQ(ocx->m_clrBack, PVInt32(kPVFmColorWindow)) << "read from the control";

  CPropList list;
  ocx->BuildPropList(list, true);
  // The object's own background item must be left out here, because the control brings a BackColor
  // of its own, and the list would otherwise offer the same colour twice.
  for (const auto& item : list) {
    EXPECT_NE(item->m_nPropId, CGenericOcx::kPropBackground);
  }
  int events = 0;
  // Each comparison adds 0 or 1, so the sum counts the items in a half-open id range that starts
  // at kFirstEventId. The text box's six events must give six items.
  for (const auto& item : list) events += item->m_nPropId >= CGenericOcx::kFirstEventId && item->m_nPropId < 0x6B20;
  EXPECT_EQ(events, 6);
  const CPropOb* back = findLabel(list, "BackColor");
  ASSERT_NE(back, nullptr);
  EXPECT_NE(dynamic_cast<const CPropAxColor*>(back), nullptr);
  EXPECT_EQ(back->m_nPage, CGenericOcx::kPropPage);
  // The item's class follows the property's type: a string gives CPropAxStr, a double CPropAxDbl
  // and an enumeration CPropAxCombo. A property that can't be written, such as ListCount, gets no
  // item.
  EXPECT_NE(dynamic_cast<const CPropAxStr*>(findLabel(list, "Text")), nullptr);
  EXPECT_NE(dynamic_cast<const CPropAxDbl*>(findLabel(list, "Width")), nullptr);
  EXPECT_NE(dynamic_cast<const CPropAxCombo*>(findLabel(list, "TextAlign")), nullptr);
  EXPECT_EQ(findLabel(list, "ListCount"), nullptr) << "read only";
  for (const auto& item : list) {
    if (item->m_nPropId == CPropOcx::kLabelId) {
      EXPECT_EQ(item->m_nPage, CGenericOcx::kPropPage);
    }
  }

  // Scripts reach the control itself while the automation flag is set.
  EXPECT_EQ(ocx->GetIDispatch(false), ocx->GetControlDispatch());
  // With the flag off, scripts get the object's own dispatch interface. The inner cast names the
  // base through which IDispatch is reached, so that the address compared is the one the object
  // hands out.
  ocx->m_bAutomation = false;
  EXPECT_EQ(ocx->GetIDispatch(false), static_cast<IDispatch*>(static_cast<CSLCmdTarget*>(ocx)));
  ocx->m_bAutomation = true;

  // The object's colour goes to the control.
  ocx->SetBackColor(0x00112233);
  EXPECT_EQ(boxOf(*ocx).BackColor(), 0x00112233u);
}

// Follows one edit through: the item's value goes to the control, and the control's state then
// goes to the CPropOcx item that the edited item refers to. Refresh takes the opposite way, from
// control to item.
TEST_F(HostedControls, AnEditedPropertyReachesTheControlAndItsStateTheStateItem) {
  CGenericOcx* ocx = placeTextBox();
  CPropList list;
  ocx->BuildPropList(list, true);
  auto* text = dynamic_cast<CPropAxStr*>(findLabel(list, "Text"));
  ASSERT_NE(text, nullptr);
  CPropOcx* state = nullptr;
  // The state item is found by its id and not by its label. The cast leaves state null if an item
  // with that id has another class, which the assertion below catches.
  for (const auto& item : list)
    if (item->m_nPropId == CPropOcx::kLabelId) state = dynamic_cast<CPropOcx*>(item.get());
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(text->m_pReference, state);
  EXPECT_FALSE(text->IsEqual(*text)) << "never equal";
  // Setting m_value alone changes nothing in the control; OnChanged carries it over and also fills
  // the state item, which is checked through its non-empty value.
  text->m_value = "typed";
  text->OnChanged();
  EXPECT_EQ(boxOf(*ocx).Text(), u"typed");
  EXPECT_FALSE(state->m_value.empty());
  EXPECT_FALSE(text->Refresh()) << "nothing changed since";
  // This change bypasses the item, so its m_value still says "typed" until Refresh reads the
  // control again. Refresh returns true just when the value it reads differs from the one held.
  boxOf(*ocx).SetText(u"by script");
  EXPECT_TRUE(text->Refresh());
  EXPECT_EQ(text->m_value, "by script");

  // A boolean offers off and on and gives the control a true boolean.
  auto* locked = dynamic_cast<CPropAxCombo*>(findLabel(list, "Locked"));
  ASSERT_NE(locked, nullptr);
  ASSERT_EQ(locked->m_choices.size(), 2u);
  EXPECT_EQ(locked->m_choices[0].value, 0);
  EXPECT_EQ(locked->m_choices[1].value, 1);
  // m_value holds a choice's value and not its position. For a boolean the two agree (0 and 1),
  // but for TextAlign below the choice at position 2 has the value 3.
  locked->m_value = 1;
  locked->Apply();
  EXPECT_TRUE(boxOf(*ocx).Locked());
  // An enumeration of three constants: "%d - name".
  const auto* align = dynamic_cast<const CPropAxCombo*>(findLabel(list, "TextAlign"));
  ASSERT_NE(align, nullptr);
  ASSERT_EQ(align->m_choices.size(), 3u);
  EXPECT_EQ(align->m_choices[2].text, "3 - fmTextAlignRight");
  EXPECT_EQ(align->m_choices[2].value, 3);
}

TEST_F(HostedControls, ASystemColourReadsAsItsRgbValueAndIsWrittenBackSo) {
  // The source must be in place before the list is built, since that is when the item reads its
  // colour. It answers for index 5 alone and gives 0 for the rest, so a lookup of a wrong index
  // would show up as 0.
  pvSetSystemColorSource([](int index) { return index == 5 ? 0x00ABCDEFu : 0u; });
  CGenericOcx* ocx = placeTextBox();
  CPropList list;
  ocx->BuildPropList(list, true);
  auto* back = dynamic_cast<CPropAxColor*>(findLabel(list, "BackColor"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_value, 0x00ABCDEF);
  // The control started with the system colour kPVFmColorWindow. Applying the item unchanged
  // replaces that by the plain value 0x00ABCDEF, so from then on the control no longer follows the
  // system colour.
  back->Apply();
  EXPECT_EQ(boxOf(*ocx).BackColor(), 0x00ABCDEFu);
  // The source is set outside the fixture and would otherwise stay in force for the tests that run
  // after this one.
  pvSetSystemColorSource({});
}

// Gives the fields values that differ from their defaults, stores the object, loads the bytes into
// a fresh one and stores that again. Equal bytes show that no field is lost, reordered or changed
// in width between writing and reading.
TEST_F(HostedControls, AVersionThreeRecordRoundTripsByteForByte) {
  CGenericOcx* ocx = placeTextBox();
  ocx->m_strKept = "kept";
  ocx->m_ocx.m_state = {1, 2, 3};
  ocx->m_events[0].SetCode("MsgBox 1");
  const std::vector<PVUInt8> first = larkStored(*ocx);
  CGenericOcx* read = addOcx(view_);
  EXPECT_TRUE(larkLoad(*read, first));
  EXPECT_EQ(read->m_clsid, CLSID_PVFmTextBox);
  // No control window exists for this object yet, so the colour member and the events can only
  // have come from the record.
  EXPECT_EQ(read->m_nColorMember, -501);
  EXPECT_EQ(read->m_nEvents, 6);
  EXPECT_EQ(read->m_events[0].m_strText, "MsgBox 1");
  EXPECT_EQ(read->m_strOcxName, ocx->m_strOcxName);
  EXPECT_EQ(read->m_strKept, "kept");
  EXPECT_EQ(larkStored(*read), first);
  // Made again from the record, the control finds its events' ids by name.
  ASSERT_TRUE(read->CreateControlWindow());
  // The ids are filled in when the window is made. They must line up with m_events, position by
  // position, for an event fired by id to reach its binding.
  ASSERT_EQ(read->m_eventIds.size(), 6u);
  EXPECT_EQ(read->m_eventIds[3], kPVFmEventChange);
}

// A running text box over the script library's engines.
class HostedControlScripts : public LarkScriptTest {
protected:
  // Registers class objects for this process without the executable path that the other fixture
  // passes. The test sets the class id itself and has no need of the Insert Control dialog.
  void SetUp() override {
    LarkScriptTest::SetUp();
    ASSERT_EQ(pvRegisterFormsClassObjects(), S_OK);
  }
  void TearDown() override {
    pvRevokeFormsClasses();
    LarkScriptTest::TearDown();
  }
  LarkMemoryWindowFactory windows_;
};

// Runs the whole path of an event: the control fires an id, the object finds the binding at the
// same position, and the view calls that binding's handler in the script engine with the event's
// arguments.
TEST_F(HostedControlScripts, TheRunningControlsEventsRunTheirBindingsWithTheirArguments) {
  CGenericOcx* ocx = addOcx(view_);
  ocx->m_clsid = CLSID_PVFmTextBox;
  ASSERT_TRUE(ocx->CreateControlWindow());
  auto& box = *static_cast<PVFmControl*>(ocx->GetControlDispatch());
  // The bindings hold whole handlers, named as their resolving names them.
  ocx->m_events[3].SetCode("x");
  // The code "x" is a placeholder: resolving gives handler names to bindings that hold code, and
  // the real code below needs those names for its Sub lines.
  ocx->m_events[2].SetCode("x");
  ocx->ResolveBindings();
  const std::string change = ocx->m_events[3].m_strHandler, key = ocx->m_events[2].m_strHandler;
  ASSERT_FALSE(change.empty()) << key;
  ocx->m_events[3].SetCode(("Sub " + change + "()\nChanges = Changes + 1\nEnd Sub").c_str());
  // This handler takes one parameter, matching the single argument that KeyPress is fired with;
  // the Change handler above takes none.
  ocx->m_events[2].SetCode(("Sub " + key + "(KeyAscii)\nLast = KeyAscii\nEnd Sub").c_str());
  // Report joins both variables into one string, so a single call shows how often Change ran and
  // which key arrived last.
  ASSERT_TRUE(view_.StartScript(u"VBScript", u"Dim Changes, Last\nFunction Report()\nReport = Changes & \"/\" & Last\nEnd Function\n"));
  // Setting the text fires Change by itself, so Changes goes from empty to 1. With the 65 passed
  // to KeyPress below, Report gives "1/65".
  box.SetText(u"typed");
  VARIANT ascii = pvVariantLong(65);
  box.FireEvent(kPVFmEventKeyPress, std::span<VARIANT>(&ascii, 1));
  box.FireEvent(kPVFmEventClick);  // no code: nothing runs
  // Three events were fired but two handlers ran, in the order of firing; Click has no code in its
  // binding.
  ASSERT_EQ(view_.handlersRun.size(), 2u);
  EXPECT_EQ(view_.handlersRun[0], change);
  EXPECT_EQ(view_.handlersRun[1], key);
  VARIANT report;
  VariantInit(&report);
  ASSERT_EQ(view_.Call("Report", &report), S_OK);
  // The type must be known before bstrVal is read, as the VARIANT's members share storage.
  // VariantClear then frees the string.
  ASSERT_EQ(report.vt, VT_BSTR);
  EXPECT_EQ(std::u16string_view(report.bstrVal), u"1/65");
  VariantClear(&report);
  view_.StopScript();
  // Let go, the control runs no more bindings.
  ocx->DestroyControlWindow();
  EXPECT_EQ(ocx->GetControlDispatch(), nullptr);
}

// Records of older versions: the base's record, the tag and the fields of that version.
class OlderRecords : public ::testing::Test {
protected:
  // Writes the part common to the tested versions and returns the writer still open, so that a
  // test can append the fields of its version. Version 0 ends right here.
  CSLArchiveWriter start(int version) {
    CSLArchiveWriter writer;
    CGenericOcx* base = addOcx(view_);
    // The qualified call bypasses the virtual override, so just the base class's part is written.
    // Calling Serialize plainly would add the current version's own section as well.
    base->CLarkOcx::Serialize(writer);
    CLarkSectionTag(writer, "CGenericOcx", version).WriteTag();
    // The class id is written field by field: Data1 in 32 bits, Data2 and Data3 in 16 bits each,
    // then the 8 bytes of Data4. The values all differ, so swapped fields would be noticed.
    writer.WriteUInt32(0x12345678);
    writer.WriteUInt16(0x9ABC);
    writer.WriteUInt16(0xDEF0);
    writer.WriteBytes(std::vector<PVUInt8>{1, 2, 3, 4, 5, 6, 7, 8});
    return writer;
  }
  // A failed load is reported but the object is still returned, because a function with a return
  // value can't use ASSERT.
  CGenericOcx* read(const std::vector<PVUInt8>& bytes) {
    CGenericOcx* ocx = addOcx(view_);
    EXPECT_TRUE(larkLoad(*ocx, bytes));
    return ocx;
  }
  LarkTestView view_;
};

TEST_F(OlderRecords, VersionZeroHoldsTheClassIdAndVersionTwoAddsColourAndNames) {
  CGenericOcx* zero = read(start(0).Bytes());
  EXPECT_EQ(zero->m_clsid.Data1, 0x12345678u);
  EXPECT_EQ(zero->m_clsid.Data3, 0xDEF0);
  EXPECT_EQ(zero->m_clsid.Data4[7], 8);
  // Fields that the record does not hold stay at their starting values: -1 for the event count,
  // which sets it apart from a control with 0 events, 0 for the colour member and empty names.
  EXPECT_EQ(zero->m_nEvents, -1);
  EXPECT_EQ(zero->m_nColorMember, 0);
  EXPECT_TRUE(zero->m_strOcxName.empty());

  CSLArchiveWriter two = start(2);
  // The order of these writes is the format: colour member, event count, that many bindings,
  // colour, then the two names. The member is signed, so -501 is stored as the 32 bits 0xFFFFFE0B
  // and must be read back as signed.
  two.WriteUInt32(PVUInt32(-501));
  // The count must equal the number of bindings written next; with another number the reader would
  // take the colour's bytes for a binding or a binding's bytes for the colour.
  two.WriteUInt16(1);
  CLarkBinding binding;
  binding.SetCode("Beep");
  binding.Serialize(two);
  two.WriteUInt32(0x00FF8040);
  two.WriteString8("Gauge");
  two.WriteString8("Gauge Control");
  CGenericOcx* ocx = read(two.Bytes());
  EXPECT_EQ(ocx->m_clsid.Data2, 0x9ABC);
  EXPECT_EQ(ocx->m_nColorMember, -501);
  ASSERT_EQ(ocx->m_events.size(), 1u);
  EXPECT_EQ(ocx->m_events[0].m_strText, "Beep");
  EXPECT_EQ(ocx->m_clrBack, 0x00FF8040);
  EXPECT_EQ(ocx->m_strOcxName, "Gauge");
  EXPECT_EQ(ocx->m_strDisplayName, "Gauge Control");
  // The version 2 record has no such field, so the string stays empty; the round trip above stores
  // it with version 3.
  EXPECT_TRUE(ocx->m_strKept.empty());
}

// A form may hold a control that isn't installed on this machine. Opening and saving it there must
// not lose the control's state, events or names, so the record has to come back unchanged even
// though no control could be made.
TEST_F(OlderRecords, AnUnregisteredClassSurvivesLoadAndSaveAndDrawsWithCornerBrackets) {
  LarkMemoryWindowFactory windows;
  view_.designMode = true;
  std::vector<PVUInt8> record;
  {
    CGenericOcx* original = addOcx(view_);
    original->m_clsid = pvGuid("0A0B0C0D-1111-2222-3333-444455556666");
    original->m_ocx.m_state = {9, 8, 7, 6};
    // The count and the vector are separate fields and have to be kept in step by hand, since no
    // control fills them here.
    original->m_nEvents = 2;
    original->m_events.resize(2);
    original->m_events[1].SetCode("x = 1");
    original->m_events[1].m_bCustom = true;
    original->m_events[1].m_strEventSuffix = "Spin";
    original->m_strOcxName = "Spinner";
    original->m_strDisplayName = "Spinner Control";
    original->m_strKept = "license";
    record = larkStored(*original);
  }
  CGenericOcx* ocx = read(record);
  EXPECT_FALSE(ocx->CreateControlWindow()) << "no such control here";
  EXPECT_EQ(ocx->GetChildWindow(), nullptr);
  // Updating without a control must not clear what was loaded; the byte comparison after it would
  // show the loss.
  ocx->Update(true, 0);
  EXPECT_EQ(larkStored(*ocx), record);
  LarkRecordingDC screen;
  ocx->Draw(screen);
  EXPECT_EQ(screen.CallsStartingWith("Polyline").size(), 4u) << "a bracket at each corner";
  EXPECT_EQ(screen.CallsStartingWith("DrawText").size(), 1u) << "and the placeholder";
}

// The registration object comes first, because the fake control's class has to be known before
// CreateControlWindow is called.
TEST(HostedControlEvents, TheFirstThirtyTwoEventsGetBindingsAndARefusedSizeTakesTheControls) {
  LarkFakeHostedControl::Registration registration;
  LarkMemoryWindowFactory windows;
  LarkTestView view;
  view.designMode = true;
  CGenericOcx* ocx = addOcx(view);
  ocx->m_clsid = LarkFakeHostedControl::kClsid;
  // A static switch shared by all fake controls, so it is put back right after the window is made.
  LarkFakeHostedControl::s_refuseExtent = true;
  ASSERT_TRUE(ocx->CreateControlWindow());
  LarkFakeHostedControl::s_refuseExtent = false;
  ASSERT_EQ(ocx->m_nEvents, 32);
  EXPECT_EQ(ocx->m_events.back().m_strEventSuffix, "Event32");
  EXPECT_EQ(ocx->m_eventIds.back(), 32);
  CLarkBindingList bindings;
  ocx->GetBindings(bindings);
  // Binding ids follow the positions: the 32nd event is at index 31 and gets kFirstEventId + 31.
  EXPECT_EQ(bindings.back().id, CGenericOcx::kFirstEventId + 31);
  // The control kept 1000 x 500 HIMETRIC: 38 x 19 pixels.
  LarkRect rect;
  ASSERT_TRUE(ocx->GetRect(rect));
  // At 96 pixels and 2540 HIMETRIC an inch, 1000 * 96 / 2540 = 37.8 gives 38, and 500 * 96 / 2540
  // = 18.9 gives 19. The object gives up the 100 x 30 it was placed with.
  EXPECT_EQ(rect.Width(), 38);
  EXPECT_EQ(rect.Height(), 19);
}

TEST(HostedControlItems, ChoicesOfNamedConstantsAndPredefinedValues) {
  LarkTestView view;
  CGenericOcx* ocx = addOcx(view);
  struct Case {
    int count;
    int pick;
    const char* expected;
  };
  // A positive count gives "number - name", with the number padded to the width of the largest: 12
  // values run to 11, so 0 becomes " 0", while 3 values need one digit. A negative count gives
  // bare names. In the -2 case the picked constant is "_Mode1", whose leading underscore is
  // dropped.
  for (const Case& c : {Case{12, 0, " 0 - Mode0"}, Case{12, 11, "11 - Mode11"}, Case{3, 2, "2 - Mode2"},
                        Case{-2, 1, "Mode1"}}) {
    LarkPropertyRecord record;
    record.name = "Mode";
    record.type = VT_I4;
    record.valueCount = c.count;
    for (int i = 0; i < std::abs(c.count); ++i)
      record.values.emplace_back((i == 1 ? "_Mode" : "Mode") + std::to_string(i), pvVariantLong(i));
    CPropAxCombo item(*ocx, record);
    ASSERT_EQ(int(item.m_choices.size()), std::abs(c.count)) << c.count;
    EXPECT_EQ(item.m_choices[std::size_t(c.pick)].text, c.expected) << c.count;
    EXPECT_EQ(item.m_choices[std::size_t(c.pick)].value, c.pick);
  }
  // Without the control's window nothing is read or written.
  LarkPropertyRecord width;
  width.name = "Width";
  width.type = VT_R8;
  CPropAxDbl item(*ocx, width);
  // The 5 must survive both calls: Apply has no control to write to, and Refresh reports no change
  // instead of overwriting the value with an empty one.
  item.m_value = 5;
  item.Apply();
  EXPECT_FALSE(item.Refresh());
  EXPECT_EQ(item.m_value, 5);
}

// The font and picture items over the tests' control, and the picture files.
class HostedPictures : public ::testing::Test {
protected:
  // The order is fixed: the class id names the control, the window creates it, and only then can
  // control_ be taken and the property list be built from its properties.
  void SetUp() override {
    view_.designMode = true;
    ocx_ = addOcx(view_);
    ocx_->m_clsid = LarkFakeHostedControl::kClsid;
    ASSERT_TRUE(ocx_->CreateControlWindow());
    control_ = static_cast<LarkFakeHostedControl*>(ocx_->GetControlDispatch());
    ocx_->BuildPropList(list_, true);
    ASSERT_FALSE(folder_.Path().empty());
  }
  std::string write(const std::string& name, const std::vector<PVUInt8>& bytes) {
    folder_.Write(name, std::string(bytes.begin(), bytes.end()));
    return folder_.Native(name);
  }
  // The control's picture: its type and its bytes.
  std::pair<LONG, std::vector<std::uint8_t>> picture() {
    // The pointer is borrowed from the control's value and is not released here. No picture at all
    // gives type -1, which sets it apart from an empty picture object with PICTYPE_NONE.
    IDispatch* held = control_->Value(3).pdispVal;
    if (!held) return {-1, {}};
    LONG type = -1;
    EXPECT_EQ(LarkOcxGetLong(*held, DISPID_PICT_TYPE, type), S_OK);
    PVComPtr<IPVPictureImage> image;
    if (FAILED(held->QueryInterface(IID_IPVPictureImage, image.PutVoid()))) return {type, {}};
    return {type, image->ImageBytes()};
  }

  LarkFakeHostedControl::Registration registration_;
  LarkMemoryWindowFactory windows_;
  LarkTestView view_;
  CGenericOcx* ocx_ = nullptr;
  LarkFakeHostedControl* control_ = nullptr;
  CPropList list_;
  TempFolder folder_;
};

// A standard metafile's header: disk type, 9 words, version 3, then a size and more.
const std::vector<PVUInt8> kStandardWmf = {2, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0};

// The standard metafile behind a 22-byte header: 4 key bytes and 18 bytes of filler. A loader has
// to skip exactly these 22 to reach the part that the picture keeps.
std::vector<PVUInt8> placeable() {
  std::vector<PVUInt8> bytes = {0xD7, 0xCD, 0xC6, 0x9A};
  bytes.resize(22, 0x11);
  bytes.insert(bytes.end(), kStandardWmf.begin(), kStandardWmf.end());
  return bytes;
}

// A bitmap of one red pixel, 24 bits a pixel.
std::vector<PVUInt8> oneRedPixel() {
  std::vector<PVUInt8> bytes = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The pixel as blue, green, red, with one byte of padding because bitmap rows fill whole groups
  // of four bytes. With the 54 bytes of headers this makes the 58 given as the file's size.
  bytes.insert(bytes.end(), {0, 0, 255, 0});
  return bytes;
}

TEST_F(HostedPictures, AFontOfMinusSixteenPixelsIsWrittenAsTwelvePoints) {
  auto* font = dynamic_cast<CPropAxFont*>(findLabel(list_, "Font"));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->m_value.m_logFont.lfFaceName, "Sans");
  EXPECT_EQ(font->m_value.m_logFont.lfHeight, -12) << "9 points at 96 an inch";
  EXPECT_EQ(font->m_value.m_logFont.lfWeight, 700);
  font->m_value.m_logFont.lfHeight = -16;
  font->m_value.m_logFont.lfItalic = 1;
  font->Apply();
  PVComPtr<IPVFontDescription> written;
  ASSERT_EQ(control_->Value(2).pdispVal->QueryInterface(IID_IPVFontDescription, written.PutVoid()), S_OK);
  // The size is in ten-thousandths of a point: 16 pixels * 72 / 96 = 12 points, so 120000. The
  // last check has 16 * 72 / 120 = 9.6 points, so 96000, and shows that the height's sign does not
  // matter.
  EXPECT_EQ(written->Description().size.int64, 120000);
  EXPECT_TRUE(written->Description().italic);
  EXPECT_EQ(written->Description().name, u"Sans");
  EXPECT_EQ(LarkFontSizeOfHeight(-16, 96), 120000);
  EXPECT_EQ(LarkFontSizeOfHeight(16, 120), 96000);
}

TEST_F(HostedPictures, APictureIsMadeByTheFirstLoaderThatTakesItsFile) {
  auto* image = dynamic_cast<CPropAxImage*>(findLabel(list_, "Picture"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetValueText(), "(None)") << "the control holds no picture";
  EXPECT_TRUE(image->m_value.empty());

  const std::vector<PVUInt8> bytes = placeable();
  // The item's value is a file path just until Apply, which loads the file, hands the picture to
  // the control and empties the value again.
  image->m_value = write("drawing.WMF", bytes);
  image->Apply();
  EXPECT_EQ(picture().first, PICTYPE_METAFILE);
  EXPECT_EQ(picture().second, std::vector<std::uint8_t>(bytes.begin() + 22, bytes.end())) << "after the placeable header";
  EXPECT_TRUE(image->m_value.empty()) << "the control keeps the picture, not the item";
  EXPECT_NE(image->GetValueText(), "(None)");
  EXPECT_FALSE(image->Refresh());

  image->m_value = write("plain.wmf", kStandardWmf);
  image->Apply();
  EXPECT_EQ(picture().second, kStandardWmf);
  image->m_value = write("red.Dib", oneRedPixel());
  image->Apply();
  EXPECT_EQ(picture().first, PICTYPE_BITMAP);
  // The bytes are a valid bitmap, but the extension belongs to none of the loaders. The control's
  // former picture is still replaced, by an empty one, so the type is PICTYPE_NONE and not -1.
  image->m_value = write("red.png", oneRedPixel());
  image->Apply();
  EXPECT_EQ(picture().first, PICTYPE_NONE) << "no loader takes it: an empty picture";
  EXPECT_TRUE(picture().second.empty());
  EXPECT_FALSE(image->Refresh());
}

TEST_F(HostedPictures, LoadersRefuseShortPathsAndOtherExtensionsAndTakeCapitals) {
  const std::string bitmap = write("b.BMP", oneRedPixel());
  EXPECT_TRUE(LarkLoadBitmapFile(bitmap));
  EXPECT_FALSE(LarkLoadMetafileFile(bitmap));
  // The extension has to match as a whole, so ".bmpx" is refused although it begins with ".bmp"
  // and the data is a bitmap.
  EXPECT_FALSE(LarkLoadBitmapFile(write("b.bmpx", oneRedPixel())));
  EXPECT_FALSE(LarkLoadBitmapFile(".bmp")) << "four characters";
  EXPECT_FALSE(LarkLoadMetafileFile(".wmf"));
  EXPECT_FALSE(LarkLoadMetafileFile(write("junk.wmf", {1, 2, 3, 4, 5, 6, 7, 8}))) << "neither header";
  EXPECT_FALSE(LarkLoadMetafileFile(folder_.Native("missing.wmf")));
  // One directory entry of 16 x 16 whose image would start at byte 22, that is 6 + 16, where the
  // file ends. The loader takes type and width from the directory; the file with an entry count of
  // 0 below is refused.
  std::vector<PVUInt8> icon = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
  const auto loaded = LarkLoadCursorFile(write("app.Ico", icon));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->type, PICTYPE_ICON);
  EXPECT_EQ(loaded->width, 16u);
  EXPECT_FALSE(LarkLoadCursorFile(write("app.ico", {0, 0, 1, 0, 0, 0})));
}

}  // namespace
