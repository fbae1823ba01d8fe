/*
 * Exercises a run view through its public calls: finding objects by name, duplicate names, control
 * ids, mnemonics, kinds, collections, connectors, shutdown and script access. The fixture
 * registers the test kinds before each test and gives the objects to one view, so many
 * expectations rest on the order of the Add calls. Test controls note their destruction in a list
 * that the fixture keeps, which shows the order in which the view deletes them. The last test
 * needs a script engine and so uses a fixture of its own.
 */
#include "forms/framework/larksettings.h"
#include "forms/framework/testkinds/larktestkinds.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/framework/viewobs/larkviewob.h"
#include "forms/runtime/view/larkrunview.h"
#include "platform/script/tests/pvscripttestobjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A run view whose mode the test sets and whose duplicate report it reads.
class TestRunView : public CLarkRunView {
public:
  bool IsDesignMode() const override { return designMode; }
  // Keeps the arguments and then passes them on, so a test sees both what was reported and the run
  // view's own answer to it.
  bool ReportDuplicateNames(const std::string& text, const std::vector<CLarkOb*>& duplicates) override {
    reportedText = text;
    reported = duplicates;
    return CLarkRunView::ReportDuplicateNames(text, duplicates);
  }

  bool designMode = false;
  std::string reportedText;
  std::vector<CLarkOb*> reported;
};

// The name is set before the object reaches a view, because the view's name map is filled when the
// object is added and does not follow a later change of m_strName. The cast holds only if Kind has
// a CreateObject of its own; an inherited one would make an object of the base kind.
template <class Kind>
Kind* make(const char* name) {
  auto* object = static_cast<Kind*>(Kind::CreateObject());
  object->m_strName = name;
  return object;
}

class RunViewTest : public ::testing::Test {
protected:
  void SetUp() override { LarkRegisterTestKinds(); }

  template <class Kind = CLarkOb>
  Kind* Add(const char* name) {
    Kind* object = make<Kind>(name);
    view_->AddObject(object);
    return object;
  }
  // The control writes its name to destroyed_ when it is deleted, which is how the shutdown test
  // sees the order.
  LarkTestControl* AddControl(const char* name) {
    LarkTestControl* control = Add<LarkTestControl>(name);
    control->m_pDestroyed = &destroyed_;
    return control;
  }

  // Declared before view_ and therefore destroyed after it: controls still in the view can write
  // here while the view goes.
  std::vector<std::string> destroyed_;
  std::unique_ptr<TestRunView> view_ = std::make_unique<TestRunView>();
};

TEST_F(RunViewTest, FindObjectByNameAsksTheMapThenTheListThenTheViewAndFrameObjects) {
  view_->CreateViewOb();
  view_->SetFrameOb(static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject()));
  // Two objects share a name so that the map and the list disagree: the list meets the box first,
  // while the map holds the control added later.
  CLarkOb* box = Add<LarkTestBox>("Shape");
  CLarkOb* control = AddControl("Shape");  // the map now names the control
  CLarkOb* button = Add<LarkTestBox>("BUTTON1");
  CLarkOb* renamed = Add<LarkTestBox>("Before");
  renamed->m_strName = "After";  // the map still has the old name

  struct Case {
    const char* name;
    const LarkFormClass* formClass;
    bool designMode;
    const CLarkBaseOb* expected;
  };
  const Case cases[] = {
      {"Shape", nullptr, false, control},                        // the map
      {"Shape", &LarkTestControl::kClass, false, control},       // the map, of the class
      {"Shape", &LarkTestBox::kClass, false, box},               // the map's object is of another class: the list
      {"Shape", &LarkTestConnector::kClass, false, control},     // none of the class: what the map held
      {"Shape", nullptr, true, box},                             // design mode: the list, front first
      {"Button1", nullptr, false, button},                       // case does not matter
      {"Before", nullptr, false, renamed},                       // run mode trusts the map
      {"Before", nullptr, true, nullptr},                        // design mode does not
      {"After", nullptr, true, renamed},
      {"theview", nullptr, false, view_->GetViewOb()},
      {"TheFrame", nullptr, false, view_->GetFrameOb()},
      {"Nobody", nullptr, false, nullptr},
      {"", nullptr, false, nullptr},
  };
  // The mode is set for each row, as the same name can give different answers: "Before" finds the
  // renamed object in run mode and nothing in design mode.
  for (const Case& c : cases) {
    view_->designMode = c.designMode;
    EXPECT_EQ(view_->FindObjectByName(c.name, c.formClass), c.expected)
        << c.name << (c.formClass ? std::string(" of ") + c.formClass->name : "") << (c.designMode ? " design" : "");
  }
  // An empty name gives null even when an object comes with it.
  EXPECT_EQ(view_->RegisterName("", box), nullptr);
  view_->SetModalHost(true);  // the view deletes the frame object it holds
}

TEST_F(RunViewTest, DuplicateNamesAreListedOnceEachAndTheRunViewRefusesThem) {
  CLarkOb* first = Add("Twin");
  Add("Single");
  CLarkOb* second = Add("Twin");
  EXPECT_FALSE(view_->CheckUniqueNames());
  // A name enters the text once, quoted and with a blank in front, while the list beside it holds
  // each object that bears the name.
  EXPECT_EQ(view_->reportedText, " \"Twin\"");
  EXPECT_EQ(view_->reported, (std::vector<CLarkOb*>{first, second}));

  CLarkOb* third = Add("Twin");
  CLarkOb* other = Add("Single");
  EXPECT_FALSE(view_->CheckUniqueNames());
  EXPECT_EQ(view_->reportedText, " \"Twin\" \"Single\"");
  // Three objects named Twin and two named Single make the 5. The last two checks count the
  // newcomers instead of comparing positions, so the order between the two groups is left open.
  EXPECT_EQ(view_->reported.size(), 5u);
  EXPECT_EQ(std::count(view_->reported.begin(), view_->reported.end(), third), 1);
  EXPECT_EQ(std::count(view_->reported.begin(), view_->reported.end(), other), 1);

  // A second view is needed because the fixture's already holds duplicates.
  TestRunView unique;
  unique.AddObject(make<CLarkOb>("One"));
  unique.AddObject(make<CLarkOb>("Two"));
  EXPECT_TRUE(unique.CheckUniqueNames());
  EXPECT_TRUE(unique.reported.empty());
}

TEST_F(RunViewTest, ControlsTakeIdsFrom6F00AgainAtEveryModeSwitch) {
  CLarkOb* controls[] = {AddControl("A"), AddControl("B"), AddControl("C")};
  // The second pass registers the same three controls again. Numbering restarts, so A, B and C
  // have 0x6F00, 0x6F01 and 0x6F02 both times instead of going on from 0x6F03.
  for (int start = 0; start < 2; ++start) {
    view_->RegisterObjects();
    for (PVUInt16 i = 0; i < 3; ++i) {
      EXPECT_EQ(view_->FindControl(static_cast<PVUInt16>(0x6F00 + i)), controls[i]) << "start " << start;
    }
  }
  LarkTestControl* live = AddControl("D");
  live->m_nWindowId = 0x6F01;  // a live window keeps its id and takes the entry over
  EXPECT_EQ(view_->RegisterControl(live), 0x6F01);
  EXPECT_EQ(view_->FindControl(0x6F01), live);
  // The counter goes back to the start while 0x6F00 to 0x6F02 still have entries, so the search
  // for a free id walks on to 0x6F03. Handing out an id in use would cut its present control off
  // from FindControl.
  view_->SetNextControlId(0x6F00);
  EXPECT_EQ(view_->RegisterControl(controls[0]), 0x6F03) << "ids in use are passed over";
  // Id 0 stands for no control: it is the answer for null, and an id without an entry finds
  // nothing.
  EXPECT_EQ(view_->RegisterControl(nullptr), 0);
  EXPECT_EQ(view_->FindControl(0x6F7F), nullptr);
}

TEST_F(RunViewTest, AHeldIdMapsToItsObjectBesideTheObjectsOwn) {
  LarkTestControl* combo = AddControl("Combo");
  view_->RegisterObjects();
  const PVUInt16 own = 0x6F00;
  ASSERT_EQ(view_->FindControl(own), combo);
  view_->HoldControlId(*combo, 1001);  // the edit part of an editable combo box
  EXPECT_EQ(view_->FindControl(1001), combo);
  EXPECT_EQ(view_->FindControl(own), combo);
}

TEST_F(RunViewTest, MnemonicsAreFoundInUpperCase) {
  CLarkOb* ok = Add("OK");
  // Registered in lower case and found by either case, so case must be evened out both when
  // storing and when looking up.
  view_->RegisterMnemonic('o', ok);
  EXPECT_EQ(view_->FindMnemonic('O'), ok);
  EXPECT_EQ(view_->FindMnemonic('o'), ok);
  EXPECT_EQ(view_->FindMnemonic('x'), nullptr);
}

TEST_F(RunViewTest, KindsAreRegisteredByTheKindsRegistrarAndFoundByClass) {
  LarkSetFormKindRegistrar([](CLarkRunView& view) {
    view.RegisterKind(CLarkRunView::kFirstKindId, LarkTestBox::kClass);
    view.RegisterKind(60481, LarkTestConnector::kClass);
  });
  view_->RegisterObjectKinds();
  // The registrar is set by a free function and not on the view, so it is cleared at once;
  // otherwise it would stay in place for later tests.
  LarkSetFormKindRegistrar(nullptr);
  EXPECT_EQ(view_->GetKindId(*Add<LarkTestBox>("Box")), 60448);
  EXPECT_EQ(view_->GetKindId(*Add<LarkTestConnector>("Line")), 60481);
  // A class that the registrar did not name has no id and answers -1.
  EXPECT_EQ(view_->GetKindId(*AddControl("Unknown")), -1);
  EXPECT_EQ(view_->GetObjectKindName(*Add<LarkTestBox>("Other")), "LarkTestBox");
}

TEST_F(RunViewTest, CollectionsWalkTheListInOrder) {
  auto* free = Add<LarkTestConnector>("Free");
  auto* attached = Add<LarkTestConnector>("Attached");
  // Naming an object at one end is enough for the connector to count as attached; no Reconnect is
  // needed.
  attached->m_connection.m_ends[1].objectName = "Box";
  auto* box = Add<LarkTestBox>("Box");
  box->m_nGroupID = 2;
  auto* grouped = Add("Grouped");
  grouped->m_nGroupID = 2;

  std::vector<CLarkOb*> out;
  // With false both connectors are taken; with true, below, only the one that names an object at
  // an end.
  EXPECT_EQ(view_->AppendConnectionObjects(out, false), 2u);
  EXPECT_EQ(out, (std::vector<CLarkOb*>{free, attached}));
  out = {box};
  EXPECT_EQ(view_->AppendConnectionObjects(out, true), 2u) << "appends";
  EXPECT_EQ(out, (std::vector<CLarkOb*>{box, attached}));

  out.clear();
  EXPECT_EQ(view_->GetObjectsInGroup(2, &out), 2u);
  EXPECT_EQ(out, (std::vector<CLarkOb*>{box, grouped}));
  out.clear();
  EXPECT_EQ(view_->GetObjectsInGroup(7, &out), 0u);
  // The order comes from the list passed in, not from the view: grouped stands before box here,
  // the reverse of the group query above. The connector without a group is dropped.
  EXPECT_EQ(view_->AppendGroupedObjects({free, grouped, box}, out), 2u);
  EXPECT_EQ(out, (std::vector<CLarkOb*>{grouped, box}));

  const std::vector<CLarkOb*> list{free, box, grouped};
  EXPECT_EQ(CLarkRunView::IndexOfObject(list, box), 1);
  EXPECT_EQ(CLarkRunView::IndexOfObject(list, attached), -1);
  EXPECT_EQ(CLarkRunView::IndexOfObject({}, nullptr), -1);
}

TEST_F(RunViewTest, UpdateConnectorsLetsTheNamedEndsFollowTheirObjects) {
  // The anchor is a bit number in the mask. For these boxes bit 5 gives the middle of the right
  // side, (40, 20) on Left, and bit 7 the middle of the left side, (100, 20) on Right.
  const auto box = [this](const char* name, const LarkRect& rect, int anchor) {
    auto* made = Add<LarkTestBox>(name);
    made->SetRect(rect);
    made->RecalcBounds();
    made->SaveBounds();
    made->m_anchors.SetStandardAnchors(1u << anchor);
    return made;
  };
  LarkTestBox* left = box("Left", {0, 0, 40, 40}, 5);
  box("Right", {100, 0, 140, 40}, 7);
  auto* line = Add<LarkTestConnector>("Line");
  // The corners (42, 21) and (98, 22) lie at most 2 units from those two anchors, near enough for
  // Reconnect to attach the line.
  line->SetRect({42, 21, 98, 22});
  line->m_connection.UpdateOrientation(true);
  ASSERT_TRUE(line->m_connection.Reconnect(false));
  ASSERT_EQ(line->m_connection.GetEndPoint(), (LarkPoint{40, 20}));
  auto* grouped = Add<LarkTestConnector>("Grouped");
  grouped->m_nGroupID = 1;

  left->SetRect({0, 10, 40, 50});  // the run view tells no connector of it
  EXPECT_EQ(line->m_connection.GetEndPoint(), (LarkPoint{40, 20}));
  std::vector<CLarkOb*> objects{left, line, grouped};
  view_->UpdateConnectors(objects, 1);
  // Left moved down by 10, so its anchor went from y 20 to 30 and the end followed. Right did not
  // move, and the start stays on its anchor.
  EXPECT_EQ(line->m_connection.GetEndPoint(), (LarkPoint{40, 30}));
  EXPECT_EQ(line->m_connection.GetStartPoint(), (LarkPoint{100, 20}));
  EXPECT_EQ(view_->ConnectorWorkList(), nullptr) << "the work list lives only while the connectors are updated";
}

TEST_F(RunViewTest, FlaggedObjectsAreCollectedLastFirst) {
  CLarkOb* first = Add<LarkTestBox>("First");
  Add<LarkTestBox>("Plain");
  CLarkOb* last = Add<LarkTestBox>("Last");
  // Style 20 is what makes the two objects count as flagged; Plain lacks it and is left out.
  for (CLarkOb* object : {first, last}) object->EnsureGeometry().m_nStyle = 20;
  std::vector<CLarkOb*> out;
  EXPECT_EQ(view_->AppendFlaggedObjects(out), 2u);
  EXPECT_EQ(out, (std::vector<CLarkOb*>{last, first}));
}

TEST_F(RunViewTest, WindowClassesAreComparedWithoutRegardToCase) {
  struct Case {
    const char* windowClass;
    bool edit, button;
  };
  // The two tests differ in strictness: "butt" passes as a button, but "Edits" does not pass as an
  // edit window. An empty class is neither.
  const Case cases[] = {{"Edit", true, false},   {"EDIT", true, false},   {"Button", false, true},
                        {"butt", false, true},   {"BUTTON", false, true}, {"Static", false, false},
                        {"", false, false},      {"Edits", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CLarkRunView::IsEditWindow(c.windowClass), c.edit) << c.windowClass;
    EXPECT_EQ(CLarkRunView::IsButtonWindow(c.windowClass), c.button) << c.windowClass;
  }
}

TEST_F(RunViewTest, ShutdownLeavesTheLiveViewsDeletesTheObjectsControlsFirstAndFreesTheFrame) {
  LarkSettings& settings = *LarkGetSettings();
  // The view is entered in the list of live views by hand, so that Shutdown has an entry to take
  // out.
  settings.m_runViews.push_back(view_.get());
  view_->CreateViewOb();
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  view_->SetFrameOb(frame);
  Add<LarkTestBox>("Box");
  AddControl("Field")->m_nWindowId = 0x6F00;
  AddControl("Button")->m_nWindowId = 0x6F01;
  view_->BuildDispatchMap(true);

  view_->Shutdown();
  EXPECT_EQ(std::count(settings.m_runViews.begin(), settings.m_runViews.end(), view_.get()), 0);
  EXPECT_EQ(view_->GetObjectCount(), 0u);
  // Only the test controls write to this list, so Box does not appear in it.
  EXPECT_EQ(destroyed_, (std::vector<std::string>{"Field", "Button"}));
  EXPECT_EQ(view_->GetViewOb(), nullptr);
  // The frame object outlives the view here, so its pointer back must be cleared by Shutdown,
  // before the view is destroyed.
  EXPECT_EQ(frame->GetView(), nullptr);
  EXPECT_EQ(view_->DispatchEntryCount(), 0u);
  EXPECT_EQ(view_->FindObjectByName("Box", nullptr), nullptr);
  view_.reset();
  frame->Discard();  // not a modal host's: the frame window owns it
}

// Automation clients reach every object by name, however many there are.
class RunViewDispatchTest : public PVScriptEngineTest {};

TEST_F(RunViewDispatchTest, AScriptReachesEveryObjectOfAThousandObjectFormByName) {
  auto view = std::make_unique<CLarkRunView>();
  view->CreateViewOb();
  constexpr int kObjects = 1000;
  for (int i = 0; i < kObjects; ++i) view->AddObject(make<CLarkOb>(("Box" + std::to_string(i)).c_str()));
  view->BuildDispatchMap(true);
  // One entry for each added object and one for the view object.
  EXPECT_EQ(view->DispatchEntryCount(), kObjects + 1u);

  PVRecordingSite site;
  PVFakeDispatch host;
  std::vector<std::string> log;
  pvAddLogMember(host, log);
  site.items[u"View"] = static_cast<IDispatch*>(view.get());
  site.items[u"Host"] = &host;
  // The loop counts the objects whose Code equals the name they were asked by, so 1000 means that
  // none was missed or mixed up. Asking for box999 and getting Box999 shows that case does not
  // matter to scripts either.
  pvRunJScript(site, {u"View", u"Host"},
               u"var found = 0;\n"
               u"for (var i = 0; i < 1000; i++) if (View['Box' + i].Code == 'Box' + i) found++;\n"
               u"Host.Log(found);\n"
               u"Host.Log(View.box999.Code);\n"
               u"Host.Log(View.TheView.Code);\n");
  EXPECT_TRUE(site.errors.empty()) << (site.errors.empty() ? "" : pvToUtf8(site.errors[0].description));
  EXPECT_EQ(log, (std::vector<std::string>{"1000", "Box999", "TheView"}));
  view->Shutdown();
}

}  // namespace
