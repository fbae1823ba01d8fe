// The command-bar automation objects, called late-bound by member name as
// a script calls them.
#include "automation/tests/pvautomationtestregistry.h"
#include "cmdbars/automation/pvcommandbarcontrolobj.h"
#include "cmdbars/automation/pvcommandbarcontrolsobj.h"
#include "cmdbars/automation/pvcommandbarobj.h"
#include "cmdbars/automation/pvcommandbarsobj.h"
#include "cmdbars/pvcmdbarmgr.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvtypemembers.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class ScriptedBarWindow : public PVCmdBarWindow {
public:
  void ShowBar(bool show) override { shown = show; }
  bool IsBarShown() const override { return shown; }
  void OnBarDeleted() override { deleted = true; }
  bool shown = true;
  bool deleted = false;
};

// The program around the objects: new toolbars of the author's go into the
// active set with a window of their own; commands are recorded.
class ScriptHost : public PVCmdBarScriptHost {
public:
  explicit ScriptHost(PVCmdBarMgr& bars) : bars_(bars) {}
  PVCmdBarMgr& Manager() override { return bars_; }
  PVCmdBar* CreateToolbar(std::u16string_view name, int position) override {
    if (!makesWindows) return nullptr;
    positions.push_back(position);
    windows.push_back(std::make_unique<ScriptedBarWindow>());
    PVCmdBar& bar = bars_.GetActiveSet()->AddBar(name, false);
    bar.AttachWindow(windows.back().get());
    return &bar;
  }
  void SendCommand(int id) override { commands.push_back(id); }

  bool makesWindows = true;
  std::vector<int> positions;
  std::vector<int> commands;
  std::vector<std::unique_ptr<ScriptedBarWindow>> windows;

private:
  PVCmdBarMgr& bars_;
};

// One late-bound call's answer.
struct Answer {
  HRESULT hr = E_UNEXPECTED;
  PVComPtr<IDispatch> object;
  VARIANT value;
  Answer() { VariantInit(&value); }
  Answer(Answer&& other) noexcept : hr(other.hr), object(std::move(other.object)), value(other.value) {
    VariantInit(&other.value);
  }
  ~Answer() { VariantClear(&value); }
  LONG Long() const { return value.vt == VT_I4 ? value.lVal : value.vt == VT_I2 ? value.iVal : -999999; }
  bool Bool() const { return value.vt == VT_BOOL && value.boolVal == VARIANT_TRUE; }
  std::u16string Text() const { return value.vt == VT_BSTR ? std::u16string(pvBstrView(value.bstrVal)) : u"?"; }
  IDispatch* operator->() const { return object.Get(); }
};

VARIANT i4(LONG value) { return pvVariantLong(value); }
VARIANT i2(SHORT value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I2;
  v.iVal = value;
  return v;
}
VARIANT boolean(VARIANT_BOOL value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value;
  return v;
}
VARIANT object(IDispatch* value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = value;
  return v;
}
VARIANT nothing() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_NULL;
  return v;
}

class CmdBarAutomation : public PVAutomationTestRegistry {
protected:
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    PVCmdBars& builtIn = manager.GetBuiltInSet();
    PVCmdBar& menu = builtIn.AddBar(PVCmdBar::kMenuBarName, true);
    PVCBControl& file = *menu.Controls().AddPopup(PVCBControl::kPopupMenu, 0);
    file.SetCaption(PVCBText::Of(u"&File"));
    file.SetUid(0x88000001);
    file.GetChildren().AddPopup(PVCBControl::kMenuItem, 57600)->SetUid(57600);
    PVCmdBar& standard = builtIn.AddBar(u"Standard", true);
    for (int id : {57600, 57603}) standard.Controls().AddControl(PVCBControl::kButton, id)->SetUid(id);
    standard.Controls().AddControl(PVCBControl::kComboBox, 20800)->SetUid(20800);
    for (const auto& [name, bar] : builtIn.Bars()) {
      windows.push_back(std::make_unique<ScriptedBarWindow>());
      bar->AttachWindow(windows.back().get());
    }
    manager.PrepareSet(manager.GetApplicationSet());
    manager.ActivateSet(&manager.GetApplicationSet());
    ASSERT_EQ(pvCommandBarsOf(manager.GetApplicationSet(), host, bars.Put()), S_OK);
  }
  void TearDown() override {
    bars.Reset();
    manager.ActivateSet(nullptr);
    PVAutomationTestRegistry::TearDown();
  }

  // Calls a member by name with the arguments in their order; a put gives
  // its one argument as the property's value.
  static Answer Call(IDispatch* target, const char16_t* name, std::vector<VARIANT> args = {},
                     WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET) {
    Answer answer;
    DISPID id = 0;
    auto* names = const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(name));
    answer.hr = target->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
    if (FAILED(answer.hr)) return answer;
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID put = DISPID_PROPERTYPUT;
    const bool puts = flags == DISPATCH_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), puts ? &put : nullptr, UINT(reversed.size()), puts ? 1u : 0u};
    VARIANT result;
    VariantInit(&result);
    answer.hr = target->Invoke(id, IID_NULL, 0, flags, &params, &result, nullptr, nullptr);
    if (result.vt == VT_DISPATCH)
      answer.object = PVComPtr<IDispatch>(result.pdispVal);
    else
      answer.value = result;
    return answer;
  }
  static Answer Put(IDispatch* target, const char16_t* name, VARIANT value) {
    return Call(target, name, {value}, DISPATCH_PROPERTYPUT);
  }
  VARIANT Text(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    texts_.emplace_back(v.bstrVal);
    return v;
  }
  Answer Bar(const char16_t* name) { return Call(bars.Get(), u"item", {Text(name)}); }
  PVCmdBar& ModelBar(const char16_t* name) { return *manager.GetActiveSet()->FindBar(name); }

  PVCmdBarMgr manager;
  ScriptHost host{manager};
  std::vector<std::unique_ptr<ScriptedBarWindow>> windows;
  PVComPtr<IDispatch> bars;

private:
  struct FreeText {
    void operator()(BSTR text) const { SysFreeString(text); }
  };
  std::vector<std::unique_ptr<OLECHAR, FreeText>> texts_;
};

}  // namespace

TEST_F(CmdBarAutomation, ItemFindsBarsByNameAndPositionAndGivesNothingOutsideTheSet) {
  EXPECT_EQ(Call(bars.Get(), u"count").Long(), 2);
  Answer menu = Bar(u"Menu bar");
  ASSERT_EQ(menu.hr, S_OK);
  ASSERT_TRUE(menu.object);
  EXPECT_EQ(Call(menu.object.Get(), u"name").Text(), u"Menu bar");
  EXPECT_EQ(Call(bars.Get(), u"item", {i2(1)}).object.Get(), menu.object.Get());  // name order, the same object
  EXPECT_EQ(Call(Call(bars.Get(), u"item", {i4(2)}).object.Get(), u"name").Text(), u"Standard");

  for (VARIANT index : {i2(0), i2(3), i4(-1), Text(u"Nope"), Text(u"many")}) {
    Answer none = Call(bars.Get(), u"item", {index});
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_FALSE(none.object);
  }
}

TEST_F(CmdBarAutomation, AddReturnsAnExistingBarOrMakesAToolbarDockedAsAsked) {
  EXPECT_EQ(Call(bars.Get(), u"Add", {Text(u"Standard")}).object.Get(), Bar(u"Standard").object.Get());
  EXPECT_TRUE(host.positions.empty());

  Answer mine = Call(bars.Get(), u"Add", {Text(u"Mine")});
  ASSERT_TRUE(mine.object);
  Answer left = Call(bars.Get(), u"Add", {Text(u"Left"), i2(1)});
  ASSERT_TRUE(left.object);
  EXPECT_EQ(host.positions, (std::vector<int>{5, 1}));  // floating when missing
  EXPECT_EQ(Call(bars.Get(), u"count").Long(), 4);
  EXPECT_FALSE(Call(mine.object.Get(), u"BuiltIn").Bool());

  EXPECT_EQ(Call(bars.Get(), u"Add", {Text(u"Other"), Text(u"top")}).hr, E_INVALIDARG);
  host.makesWindows = false;
  Answer refused = Call(bars.Get(), u"Add", {Text(u"No window")});
  EXPECT_EQ(refused.hr, S_OK);
  EXPECT_FALSE(refused.object);
}

TEST_F(CmdBarAutomation, DeleteTakesAUserBarAwayAndAlwaysCutsTheObjectOff) {
  Answer standard = Bar(u"Standard");
  EXPECT_EQ(Call(standard.object.Get(), u"Delete").hr, S_OK);
  EXPECT_NE(manager.GetActiveSet()->FindBar(u"Standard"), nullptr);  // built-in bars stay
  EXPECT_EQ(Call(standard.object.Get(), u"name").hr, E_FAIL);
  EXPECT_EQ(Call(standard.object.Get(), u"Visible").hr, E_FAIL);
  EXPECT_EQ(Put(standard.object.Get(), u"Visible", boolean(VARIANT_TRUE)).hr, E_FAIL);
  // A new request gives a new object for the bar that stayed.
  Answer again = Bar(u"Standard");
  EXPECT_NE(again.object.Get(), standard.object.Get());
  EXPECT_EQ(Call(again.object.Get(), u"name").Text(), u"Standard");

  Answer mine = Call(bars.Get(), u"Add", {Text(u"Mine")});
  manager.GetActiveSet()->ClearModified();
  EXPECT_EQ(Call(mine.object.Get(), u"Delete").hr, S_OK);
  EXPECT_EQ(manager.GetActiveSet()->FindBar(u"Mine"), nullptr);
  EXPECT_TRUE(host.windows.back()->deleted);
  EXPECT_TRUE(manager.GetActiveSet()->IsModified());
  EXPECT_EQ(Call(mine.object.Get(), u"Controls").hr, E_FAIL);
}

TEST_F(CmdBarAutomation, BarPropertiesFollowTheirOwnRules) {
  Answer standard = Bar(u"Standard");
  IDispatch* bar = standard.object.Get();
  EXPECT_EQ(Call(bar, u"Position").Long(), 5);
  EXPECT_EQ(Put(bar, u"Position", i4(2)).hr, S_OK);
  EXPECT_EQ(Call(bar, u"Position").Long(), 5);
  EXPECT_TRUE(Call(bar, u"BuiltIn").Bool());

  // ReadOnly, Enabled and Visible take only -1 as true.
  EXPECT_EQ(Put(bar, u"ReadOnly", boolean(1)).hr, S_OK);
  EXPECT_FALSE(Call(bar, u"ReadOnly").Bool());
  EXPECT_EQ(Put(bar, u"ReadOnly", boolean(VARIANT_TRUE)).hr, S_OK);
  EXPECT_TRUE(Call(bar, u"ReadOnly").Bool());
  EXPECT_TRUE(ModelBar(u"Standard").IsLocked());
  EXPECT_EQ(Put(bar, u"Enabled", boolean(1)).hr, S_OK);
  EXPECT_FALSE(Call(bar, u"Enabled").Bool());
  EXPECT_EQ(Put(bar, u"Visible", boolean(VARIANT_FALSE)).hr, S_OK);
  EXPECT_FALSE(Call(bar, u"Visible").Bool());

  // Built-in bars keep their names; the author's take new ones.
  EXPECT_EQ(Put(bar, u"name", Text(u"Renamed")).hr, S_OK);
  EXPECT_EQ(Call(bar, u"name").Text(), u"Standard");
  Answer mine = Call(bars.Get(), u"Add", {Text(u"Mine")});
  EXPECT_EQ(Put(mine.object.Get(), u"name", Text(u"Yours")).hr, S_OK);
  EXPECT_EQ(Call(mine.object.Get(), u"name").Text(), u"Yours");
  EXPECT_NE(manager.GetActiveSet()->FindBar(u"Yours"), nullptr);
}

TEST_F(CmdBarAutomation, ControlsAddButtonsAndMenusOnBarsAndNothingElse) {
  Answer standard = Bar(u"Standard");
  Answer controls = Call(standard.object.Get(), u"Controls");
  ASSERT_TRUE(controls.object);
  EXPECT_EQ(Call(controls.object.Get(), u"count").Long(), 3);
  for (LONG kind : {2, 4}) {
    Answer none = Call(controls.object.Get(), u"Add", {i4(kind)});
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_FALSE(none.object);
  }
  Answer first = Call(controls.object.Get(), u"Add", {i4(1)});
  Answer second = Call(controls.object.Get(), u"Add", {i4(1), nothing(), i2(1), Text(u"mine")});
  ASSERT_TRUE(first.object);
  ASSERT_TRUE(second.object);
  EXPECT_EQ(ModelBar(u"Standard").Controls().Item(5)->GetId(), 3000);  // appended
  EXPECT_EQ(ModelBar(u"Standard").Controls().Item(1)->GetId(), 3001);  // before the first
  EXPECT_EQ(Call(controls.object.Get(), u"item", {Text(u"mine")}).object.Get(), second.object.Get());
  EXPECT_EQ(Call(controls.object.Get(), u"count").Long(), 5);
  EXPECT_EQ(Call(controls.object.Get(), u"Add", {i4(1), Text(u"x")}).hr, E_INVALIDARG);
  EXPECT_EQ(Call(controls.object.Get(), u"Add", {i4(1), nothing(), nothing(), i4(3)}).hr, E_INVALIDARG);

  // The combo box at position 4 is not handed out.
  Answer combo = Call(controls.object.Get(), u"item", {i2(4)});
  EXPECT_EQ(combo.hr, S_OK);
  EXPECT_FALSE(combo.object);

  // A menu on the bar, and a menu item in it.
  Answer menu = Call(controls.object.Get(), u"Add", {i4(5)});
  ASSERT_TRUE(menu.object);
  EXPECT_EQ(Call(menu.object.Get(), u"type").Long(), 5);
  Answer entries = Call(menu.object.Get(), u"Controls");
  EXPECT_FALSE(Call(entries.object.Get(), u"Add", {i4(1)}).object);
  Answer entry = Call(entries.object.Get(), u"Add", {i4(5)});
  ASSERT_TRUE(entry.object);
  EXPECT_EQ(Call(entry.object.Get(), u"Caption").Text(), u"Custom");
  EXPECT_EQ(Call(entries.object.Get(), u"count").Long(), 1);
}

TEST_F(CmdBarAutomation, NewButtonIdsComeFromTheActiveSetsRange) {
  PVCmdBars docType(&manager.GetApplicationSet());
  docType.SetIdSource(&manager);
  manager.PrepareSet(docType);
  manager.ActivateSet(&docType);
  PVComPtr<IDispatch> docBars;
  ASSERT_EQ(pvCommandBarsOf(docType, host, docBars.Put()), S_OK);
  Answer standard = Call(docBars.Get(), u"item", {Text(u"Standard")});
  Answer controls = Call(standard.object.Get(), u"Controls");
  ASSERT_TRUE(Call(controls.object.Get(), u"Add", {i4(1)}).object);
  EXPECT_EQ(docType.FindBar(u"Standard")->Controls().Item(4)->GetId(), 4000);
  manager.ActivateSet(&manager.GetApplicationSet());
}

TEST_F(CmdBarAutomation, FindControlMatchesTheCommandIdButIdIsTheUid) {
  Answer standard = Bar(u"Standard");
  Answer controls = Call(standard.object.Get(), u"Controls");
  Answer added = Call(controls.object.Get(), u"Add", {i4(1)});
  const LONG uid = Call(added.object.Get(), u"Id").Long();
  EXPECT_NE(uid, 3000);
  EXPECT_EQ(uid & 0xFFFF, 3000);
  Answer found = Call(bars.Get(), u"FindControl", {i4(1), i4(3000)});
  EXPECT_EQ(found.object.Get(), added.object.Get());
  EXPECT_EQ(Call(standard.object.Get(), u"FindControl", {i4(1), i4(3000)}).object.Get(), added.object.Get());
  EXPECT_FALSE(Call(bars.Get(), u"FindControl", {i4(1), i4(uid)}).object);

  // Menu items are found inside menus only when asked to look there.
  EXPECT_FALSE(Call(Bar(u"Menu bar").object.Get(), u"FindControl", {i4(5), i4(57600)}).object);
  Answer item = Call(Bar(u"Menu bar").object.Get(), u"FindControl",
                     {i4(5), i4(57600), nothing(), boolean(VARIANT_TRUE)});
  ASSERT_TRUE(item.object);
  PVComPtr<IDispatch> popup;
  EXPECT_EQ(item.object->QueryInterface(IID_CommandBarPopup, popup.PutVoid()), S_OK);

  // The optional flags are booleans or nothing.
  EXPECT_EQ(Call(bars.Get(), u"FindControl", {i4(1), i4(3000), i4(1)}).hr, E_INVALIDARG);
  EXPECT_EQ(Call(bars.Get(), u"FindControl", {i4(1), i4(3000), nothing(), Text(u"yes")}).hr, E_INVALIDARG);
  // Hidden bars are passed over when only visible controls count.
  ModelBar(u"Standard").SetVisible(false);
  EXPECT_FALSE(Call(bars.Get(), u"FindControl", {i4(1), i4(3000), boolean(VARIANT_TRUE)}).object);
  EXPECT_TRUE(Call(bars.Get(), u"FindControl", {i4(1), i4(3000), boolean(VARIANT_FALSE)}).object);
}

TEST_F(CmdBarAutomation, ControlMetricsAndFlags) {
  Answer button = Call(Call(Bar(u"Standard").object.Get(), u"Controls").object.Get(), u"item", {i2(1)});
  IDispatch* control = button.object.Get();
  ASSERT_TRUE(control);
  PVComPtr<IDispatch> asControl;
  EXPECT_EQ(control->QueryInterface(IID_CommandBarControl, asControl.PutVoid()), S_OK);
  EXPECT_FALSE(Call(control, u"Visible").Bool());
  EXPECT_EQ(Put(control, u"Visible", boolean(VARIANT_TRUE)).hr, S_OK);
  EXPECT_FALSE(Call(control, u"Visible").Bool());
  EXPECT_EQ(Call(control, u"Height").Long(), 16);
  EXPECT_EQ(Call(control, u"Width").Long(), 18);
  EXPECT_EQ(Call(control, u"Left").Long(), 0);
  EXPECT_EQ(Call(control, u"Top").Long(), 0);
  EXPECT_TRUE(Call(control, u"BuiltIn").Bool());
  EXPECT_EQ(Call(control, u"type").Long(), 1);

  // A face of its own, then back to the command's: any non-zero value is true.
  manager.CreateCommandRecord(nullptr, 57600, true);
  EXPECT_EQ(Put(control, u"faceId", i4(42)).hr, S_OK);
  EXPECT_FALSE(Call(control, u"BuiltInFace").Bool());
  EXPECT_EQ(Put(control, u"BuiltInFace", boolean(1)).hr, S_OK);
  EXPECT_TRUE(Call(control, u"BuiltInFace").Bool());
  EXPECT_EQ(Call(control, u"faceId").Long(), 57600);

  // CopyFace and PasteFace carry a face from one control to another.
  Answer other = Call(Call(Bar(u"Standard").object.Get(), u"Controls").object.Get(), u"item", {i2(2)});
  EXPECT_EQ(Put(control, u"faceId", i4(7)).hr, S_OK);
  EXPECT_EQ(Call(control, u"CopyFace").hr, S_OK);
  EXPECT_EQ(Call(other.object.Get(), u"PasteFace").hr, S_OK);
  EXPECT_EQ(Call(other.object.Get(), u"faceId").Long(), 7);

  // Enabled and State live in the command's record.
  EXPECT_TRUE(Call(control, u"Enabled").Bool());
  EXPECT_EQ(Call(control, u"State").Long(), 1);
  EXPECT_EQ(Put(control, u"Enabled", boolean(VARIANT_FALSE)).hr, S_OK);
  EXPECT_FALSE(Call(control, u"Enabled").Bool());
  EXPECT_EQ(Put(control, u"State", i4(2)).hr, S_OK);
  EXPECT_EQ(Call(control, u"State").Long(), 2);
  EXPECT_EQ(manager.FindCommandRecord(57600)->check, 2);
  EXPECT_EQ(Call(other.object.Get(), u"State").Long(), 0);  // no record
  EXPECT_FALSE(Call(other.object.Get(), u"Enabled").Bool());

  EXPECT_EQ(Call(control, u"Execute").hr, S_OK);
  EXPECT_EQ(host.commands, (std::vector<int>{57600}));
}

// A change of Enabled or State marks the control's flag, a value already in
// force does not; a reset, which leaves the command's record as it is
// without a value of the built-in control to give back, clears both.
TEST_F(CmdBarAutomation, EnabledAndStateChangesAreMarkedUntilAReset) {
  Answer button = Call(Call(Bar(u"Standard").object.Get(), u"Controls").object.Get(), u"item", {i2(1)});
  IDispatch* control = button.object.Get();
  ASSERT_TRUE(control);
  const PVCBControl& model = *ModelBar(u"Standard").Controls().Item(1);
  ASSERT_TRUE(model.IsBuiltIn());
  EXPECT_EQ(model.GetResetEnabled(), -1);
  EXPECT_EQ(model.GetResetState(), -1);
  manager.CreateCommandRecord(nullptr, model.GetId(), true);

  EXPECT_EQ(Put(control, u"Enabled", boolean(VARIANT_TRUE)).hr, S_OK);  // already enabled
  EXPECT_EQ(Put(control, u"State", i4(manager.FindCommandRecord(model.GetId())->check)).hr, S_OK);
  EXPECT_FALSE(model.GetChanged().enabled);
  EXPECT_FALSE(model.GetChanged().state);
  EXPECT_EQ(Put(control, u"Enabled", boolean(VARIANT_FALSE)).hr, S_OK);
  EXPECT_TRUE(model.GetChanged().enabled);
  EXPECT_FALSE(model.GetChanged().state);
  EXPECT_EQ(Put(control, u"State", i4(2)).hr, S_OK);
  EXPECT_TRUE(model.GetChanged().state);

  EXPECT_EQ(Call(control, u"Reset").hr, S_OK);
  EXPECT_FALSE(model.GetChanged().enabled);
  EXPECT_FALSE(model.GetChanged().state);
  EXPECT_FALSE(Call(control, u"Enabled").Bool());
  EXPECT_EQ(Call(control, u"State").Long(), 2);
}

TEST_F(CmdBarAutomation, TextsTakeOnlyStringsAndBuiltInControlsKeepTheirMacro) {
  Answer controls = Call(Bar(u"Standard").object.Get(), u"Controls");
  Answer builtIn = Call(controls.object.Get(), u"item", {i2(1)});
  Answer mine = Call(controls.object.Get(), u"Add", {i4(1)});
  for (const char16_t* member : {u"TooltipText", u"DescriptionText", u"OnAction"}) {
    SCOPED_TRACE(std::string(member, member + std::char_traits<char16_t>::length(member)));
    EXPECT_EQ(Put(mine.object.Get(), member, i4(1)).hr, E_INVALIDARG);
    EXPECT_EQ(Put(mine.object.Get(), member, Text(u"Hello")).hr, S_OK);
    Answer read = Call(mine.object.Get(), member);
    EXPECT_EQ(read.value.vt, VT_BSTR);
    EXPECT_EQ(read.Text(), u"Hello");
  }
  EXPECT_EQ(manager.GetActiveSet()->GetIndex().HasMacro(3000), true);
  EXPECT_EQ(Put(builtIn.object.Get(), u"OnAction", Text(u"Hello")).hr, S_OK);
  EXPECT_EQ(Call(builtIn.object.Get(), u"OnAction").Text(), u"");
}

TEST_F(CmdBarAutomation, ADeletedControlsObjectFailsFromThenOn) {
  Answer controls = Call(Bar(u"Standard").object.Get(), u"Controls");
  Answer mine = Call(controls.object.Get(), u"Add", {i4(1)});
  Answer builtIn = Call(controls.object.Get(), u"item", {i2(1)});
  EXPECT_EQ(Call(mine.object.Get(), u"Delete").hr, S_OK);
  EXPECT_EQ(Call(controls.object.Get(), u"count").Long(), 3);
  EXPECT_EQ(Call(builtIn.object.Get(), u"Delete").hr, S_OK);
  EXPECT_EQ(Call(controls.object.Get(), u"count").Long(), 3);  // hidden, still there
  for (IDispatch* gone : {mine.object.Get(), builtIn.object.Get()}) {
    EXPECT_EQ(Call(gone, u"Id").hr, E_FAIL);
    EXPECT_EQ(Call(gone, u"Delete").hr, E_FAIL);
    EXPECT_EQ(Put(gone, u"TooltipText", Text(u"x")).hr, E_FAIL);
    EXPECT_EQ(Call(gone, u"Width").hr, E_FAIL);
  }

  // A control that goes with its bar cuts its object off too.
  Answer bar = Call(bars.Get(), u"Add", {Text(u"Mine")});
  Answer onIt = Call(Call(bar.object.Get(), u"Controls").object.Get(), u"Add", {i4(1)});
  EXPECT_EQ(Call(bar.object.Get(), u"Delete").hr, S_OK);
  EXPECT_EQ(Call(onIt.object.Get(), u"type").hr, E_FAIL);
}

TEST_F(CmdBarAutomation, CopyAndMoveStayInTheActiveSet) {
  Answer standard = Bar(u"Standard");
  Answer menu = Bar(u"Menu bar");
  Answer controls = Call(standard.object.Get(), u"Controls");
  Answer first = Call(controls.object.Get(), u"item", {i2(1)});
  EXPECT_EQ(Call(first.object.Get(), u"Copy").hr, S_OK);
  EXPECT_EQ(Call(controls.object.Get(), u"count").Long(), 4);
  EXPECT_EQ(Call(first.object.Get(), u"Copy", {object(menu.object.Get()), i2(1)}).hr, S_OK);
  EXPECT_EQ(ModelBar(u"Menu bar").Controls().Item(1)->GetId(), 57600);

  // A bar of another set, a control, a number: none is a bar of the active set.
  PVComPtr<IDispatch> builtInBars;
  ASSERT_EQ(pvCommandBarsOf(manager.GetBuiltInSet(), host, builtInBars.Put()), S_OK);
  Answer foreign = Call(builtInBars.Get(), u"item", {Text(u"Standard")});
  for (VARIANT target : {object(foreign.object.Get()), object(first.object.Get()), i4(1)}) {
    EXPECT_EQ(Call(first.object.Get(), u"Copy", {target}).hr, E_INVALIDARG);
    EXPECT_EQ(Call(first.object.Get(), u"Move", {target}).hr, E_INVALIDARG);
  }
  EXPECT_EQ(Call(first.object.Get(), u"Copy", {nothing(), Text(u"1")}).hr, E_INVALIDARG);

  // A control of the author's moved elsewhere is gone from here.
  Answer mine = Call(controls.object.Get(), u"Add", {i4(1)});
  const int before = ModelBar(u"Menu bar").Controls().Count();
  EXPECT_EQ(Call(mine.object.Get(), u"Move", {object(menu.object.Get())}).hr, S_OK);
  EXPECT_EQ(ModelBar(u"Menu bar").Controls().Count(), before + 1);
  EXPECT_EQ(Call(mine.object.Get(), u"Id").hr, E_FAIL);
}

TEST_F(CmdBarAutomation, AReadOnlyBarStillTakesEveryScriptedChange) {
  Answer standard = Bar(u"Standard");
  ASSERT_EQ(Put(standard.object.Get(), u"ReadOnly", boolean(VARIANT_TRUE)).hr, S_OK);
  Answer controls = Call(standard.object.Get(), u"Controls");
  Answer mine = Call(controls.object.Get(), u"Add", {i4(1)});
  ASSERT_TRUE(mine.object);
  EXPECT_EQ(Put(mine.object.Get(), u"BeginGroup", boolean(1)).hr, S_OK);
  EXPECT_TRUE(Call(mine.object.Get(), u"BeginGroup").Bool());
  EXPECT_EQ(Call(Call(controls.object.Get(), u"item", {i2(1)}).object.Get(), u"Copy").hr, S_OK);
  EXPECT_EQ(Call(mine.object.Get(), u"Delete").hr, S_OK);
  EXPECT_EQ(Call(controls.object.Get(), u"count").Long(), 4);
}

TEST_F(CmdBarAutomation, TheFirstButtonOfABarCannotBeginAGroup) {
  Answer controls = Call(Bar(u"Standard").object.Get(), u"Controls");
  Answer first = Call(controls.object.Get(), u"item", {i2(1)});
  Answer second = Call(controls.object.Get(), u"item", {i2(2)});
  manager.GetActiveSet()->ClearModified();
  EXPECT_EQ(Put(first.object.Get(), u"BeginGroup", boolean(VARIANT_TRUE)).hr, S_OK);
  EXPECT_FALSE(Call(first.object.Get(), u"BeginGroup").Bool());
  EXPECT_FALSE(ModelBar(u"Standard").Controls().Item(1)->GetChanged().beginGroup);
  EXPECT_FALSE(manager.GetActiveSet()->IsModified());

  // Once the first is hidden, the second is the first shown one.
  EXPECT_EQ(Call(first.object.Get(), u"Delete").hr, S_OK);
  EXPECT_EQ(Put(second.object.Get(), u"BeginGroup", boolean(VARIANT_TRUE)).hr, S_OK);
  EXPECT_FALSE(Call(second.object.Get(), u"BeginGroup").Bool());
  Answer third = Call(controls.object.Get(), u"Add", {i4(1)});
  EXPECT_EQ(Put(third.object.Get(), u"BeginGroup", boolean(VARIANT_TRUE)).hr, S_OK);
  EXPECT_TRUE(Call(third.object.Get(), u"BeginGroup").Bool());
}

TEST_F(CmdBarAutomation, ObjectsOutliveTheirModelAndLockTheServerWhileAlive) {
  Answer standard = Bar(u"Standard");
  Answer controls = Call(standard.object.Get(), u"Controls");
  manager.ActivateSet(nullptr);
  manager.GetApplicationSet().Clear();
  EXPECT_EQ(Call(standard.object.Get(), u"name").hr, E_FAIL);
  EXPECT_EQ(Call(controls.object.Get(), u"count").hr, E_FAIL);
  PVComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(standard.object->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_CommandBar), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_CommandBars), S_FALSE);
}

namespace {

// Each member the interface declares, with its bases, has a row in the
// class's table, and the table names nothing else.
template <class T>
void expectCovered(const char* className) {
  SCOPED_TRACE(className);
  std::set<std::pair<DISPID, INVOKEKIND>> declared;
  ITypeInfo* info = pvQuentaTypeInfo(T::kInterface);
  ASSERT_NE(info, nullptr);
  pvVisitMembers(*info, [&](ITypeInfo&, const FUNCDESC& func) {
    declared.emplace(func.memid, func.invkind);
    return false;
  });
  std::set<std::pair<DISPID, INVOKEKIND>> rows;
  for (const PVMember<T>& member : T::Members()) {
    EXPECT_TRUE(rows.emplace(member.id, member.kind).second) << "listed twice: " << member.id;
    EXPECT_TRUE(member.call) << "no thunk: " << member.id;
  }
  EXPECT_EQ(rows, declared);
}

}  // namespace

TEST_F(CmdBarAutomation, EveryClassCoversItsInterface) {
  expectCovered<PVCommandBarsObj>("PVCommandBarsObj");
  expectCovered<PVCommandBarObj>("PVCommandBarObj");
  expectCovered<PVCommandBarControlsObj>("PVCommandBarControlsObj");
  expectCovered<PVCommandBarButtonObj>("PVCommandBarButtonObj");
  expectCovered<PVCommandBarPopupObj>("PVCommandBarPopupObj");
}
