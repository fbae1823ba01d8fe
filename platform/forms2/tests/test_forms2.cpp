#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/forms2/pvfmcontrol.h"
#include "platform/forms2/pvfmform.h"
#include "platform/forms2/pvfmids.h"
#include "platform/forms2/pvfmtypelib.h"
#include "platform/com/pvtypelib.h"
#include "platform/com/pvclasskeys.h"
#include "platform/com/pvguid.h"
#include "platform/registry/pvregistry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

namespace {

PVComPtr<PVFmForm> newForm() { return PVComPtr<PVFmForm>::Share(new PVFmForm()); }

// Calls a member by name as a script would, with the arguments in written order. DISPPARAMS wants
// the last argument first, hence the reversed copy. The call takes over the arguments and clears
// them; the returned VARIANT is the caller's to clear if it holds a string or an object.
VARIANT call(IDispatch& object, const char16_t* name, WORD flags, std::vector<VARIANT> arguments = {}) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  EXPECT_EQ(object.GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) ;
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  // A property put must pass its new value as the named argument DISPID_PROPERTYPUT. Named
  // arguments come first in DISPPARAMS, which after the reversal is the last one the caller gave.
  DISPID put = DISPID_PROPERTYPUT;
  const bool isPut = flags & DISPATCH_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), isPut ? &put : nullptr, UINT(reversed.size()), isPut ? 1u : 0u};
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(object.Invoke(id, IID_NULL, 0, flags, &params, &result, nullptr, nullptr), S_OK) ;
  // The reversed vector holds bitwise copies that share the same strings and objects, so only one
  // of the two vectors may be cleared.
  for (VARIANT& v : arguments) VariantClear(&v);
  return result;
}

// The new string belongs to the returned VARIANT; passed as an argument, it is freed by call().
VARIANT text(std::u16string_view value) {
  VARIANT v;
  v.vt = VT_BSTR;
  v.bstrVal = pvAllocBstr(value);
  return v;
}

// Records what the form tells its host.
struct Recorder : PVFmFormObserver {
  // In order of arrival; a null control stands for the form itself.
  std::vector<std::pair<PVFmControl*, DISPID>> changes;
  void OnFormChanged(PVFmControl* control, DISPID what) override { changes.emplace_back(control, what); }
};

TEST(Forms2, ControlsGetUniqueNamesAndScriptsReachTheirProperties) {
  const PVComPtr<PVFmForm> form = newForm();
  PVFmControl* first = form->Frame().Add(PVFmKind::TextBox);
  PVFmControl* frame = form->Frame().Add(PVFmKind::Frame);
  PVFmControl* inner = frame->Frame()->Add(PVFmKind::TextBox);
  EXPECT_EQ(first->Name(), u"TextBox1");
  EXPECT_EQ(inner->Name(), u"TextBox2");  // unique across the nested frames
  EXPECT_EQ(inner->Form(), form.Get());

  VARIANT controls = call(*form.Get(), u"Controls", DISPATCH_PROPERTYGET);
  ASSERT_EQ(controls.vt, VT_DISPATCH);
  VARIANT count = call(*controls.pdispVal, u"Count", DISPATCH_PROPERTYGET);
  // Two, not three: the collection counts the frame's direct children, and the inner text box
  // belongs to the nested frame.
  EXPECT_EQ(count.lVal, 2);
  // The name is given in lower case on purpose: the lookup ignores case.
  VARIANT byName = call(*controls.pdispVal, u"Item", DISPATCH_METHOD, {text(u"textbox1")});
  // The cast matters, since an object with several interfaces can have a different address for
  // each of them.
  EXPECT_EQ(byName.pdispVal, static_cast<IDispatch*>(first));
  VariantClear(&byName);
  VariantClear(&controls);

  call(*first, u"Text", DISPATCH_PROPERTYPUT, {text(u"hello")});
  call(*first, u"Left", DISPATCH_PROPERTYPUT, {pvVariantLong(12)});
  EXPECT_EQ(first->Text(), u"hello");
  EXPECT_EQ(first->Left(), 12);
  // For a text box, Value is another way to its text.
  VARIANT value = call(*first, u"Value", DISPATCH_PROPERTYGET);
  EXPECT_EQ(pvBstrView(value.bstrVal), u"hello");
  VariantClear(&value);

  // A Frame answers the frame interface; a text box does not.
  void* asFrame = nullptr;
  EXPECT_EQ(frame->QueryInterface(IID_PVFmFrame, &asFrame), S_OK);
  // QueryInterface handed out a counted reference. Every COM interface starts with IUnknown's
  // methods, so the untyped pointer can be released this way.
  static_cast<IUnknown*>(asFrame)->Release();
  EXPECT_EQ(first->QueryInterface(IID_PVFmFrame, &asFrame), E_NOINTERFACE);
}

TEST(Forms2, ListsAddClearAndChooseItems) {
  const PVComPtr<PVFmForm> form = newForm();
  PVFmControl* list = form->Frame().Add(PVFmKind::ListBox);
  call(*list, u"AddItem", DISPATCH_METHOD, {text(u"b")});
  // The optional second argument is the place to insert at: "b" comes first, then "a" goes in at
  // 0, which gives {a, b} and makes index 1 "b".
  call(*list, u"AddItem", DISPATCH_METHOD, {text(u"a"), pvVariantLong(0)});
  call(*list, u"ListIndex", DISPATCH_PROPERTYPUT, {pvVariantLong(1)});
  EXPECT_EQ(list->List(), (std::vector<std::u16string>{u"a", u"b"}));
  // Choosing an item also makes it the control's text.
  EXPECT_EQ(list->Text(), u"b");
  // With an index, the List property yields that one item as a string.
  VARIANT item = call(*list, u"List", DISPATCH_PROPERTYGET, {pvVariantLong(0)});
  EXPECT_EQ(pvBstrView(item.bstrVal), u"a");
  VariantClear(&item);
  call(*list, u"Clear", DISPATCH_METHOD);
  EXPECT_TRUE(list->List().empty());
  // Clearing also drops the choice; -1 means that none is chosen.
  EXPECT_EQ(list->ListIndex(), -1);
  // Lists are members of list kinds only.
  PVFmControl* button = form->Frame().Add(PVFmKind::CommandButton);
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"AddItem")};
  // The result of the lookup is left open here; what counts is that Invoke refuses the member.
  button->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
  DISPPARAMS none{};
  EXPECT_EQ(button->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST(Forms2, DesignerCommandsActOnTheSelection) {
  const PVComPtr<PVFmForm> form = newForm();
  PVFmFrame& frame = form->Frame();
  PVFmControl* a = frame.Add(PVFmKind::TextBox);
  frame.Add(PVFmKind::CommandButton);
  // Copy needs a selection and Paste needs something copied before, so a fresh form offers
  // neither.
  EXPECT_FALSE(form->QueryDesignerCommand(frame, kPVFmCmdCopy) & kPVFmCmdEnabled);
  EXPECT_FALSE(form->QueryDesignerCommand(frame, kPVFmCmdPaste) & kPVFmCmdEnabled);
  frame.Select(a);
  EXPECT_TRUE(form->ExecDesignerCommand(frame, kPVFmCmdCopy));
  EXPECT_TRUE(form->ExecDesignerCommand(frame, kPVFmCmdPaste));
  ASSERT_EQ(frame.Controls().size(), 3u);
  // The copy goes to the end and gets the next free name, as TextBox1 is still taken by the
  // original.
  EXPECT_EQ(frame.Controls()[2]->Name(), u"TextBox2");
  // Pasting moves the selection from the original to the copy.
  EXPECT_EQ(frame.Selected(), std::vector<PVFmControl*>{frame.Controls()[2].Get()});
  EXPECT_TRUE(form->ExecDesignerCommand(frame, kPVFmCmdSelectAll));
  EXPECT_EQ(frame.Selected().size(), 3u);
  // Clear deletes the selected controls, here all three. The pointer in a is not to be used from
  // here on.
  EXPECT_TRUE(form->ExecDesignerCommand(frame, kPVFmCmdClear));
  EXPECT_TRUE(frame.Controls().empty());
  // Commands without a meaning here, and every command while running, are disabled.
  for (ULONG command : {0ul, 43ul, 29ul, 92ul, 103ul}) EXPECT_EQ(form->QueryDesignerCommand(frame, command), kPVFmCmdSupported);
  // An unknown command answers 0, not even supported, unlike the supported but disabled ones
  // above.
  EXPECT_EQ(form->QueryDesignerCommand(frame, 93), 0u);
  // Gives Select All something to select, so that the refusal below comes from the running mode
  // and not from an empty frame.
  frame.Add(PVFmKind::Label);
  form->SetDesignMode(kPVFmDesignModeOff);
  EXPECT_FALSE(form->ExecDesignerCommand(frame, kPVFmCmdSelectAll));
}

TEST(Forms2, StateRoundTripsThroughACompoundFileWithoutDesignMode) {
  const PVComPtr<PVFmForm> form = newForm();
  form->SetCaption(u"Größe");
  PVFmControl* box = form->Frame().Add(PVFmKind::TextBox);
  // A line break, an equals sign and a backslash are the characters a textual key=value state
  // would have to escape.
  box->SetText(u"line1\nline2=\\x");
  box->SetLeft(6.5);
  box->SetVisible(false);
  PVFmControl* frame = form->Frame().Add(PVFmKind::Frame);
  PVFmControl* combo = frame->Frame()->Add(PVFmKind::ComboBox);
  combo->AddItem(u"one");
  combo->AddItem(u"two");
  combo->SetListIndex(1);
  // Saved while running, yet the loaded form is in design mode: the mode is not part of the state.
  form->SetDesignMode(kPVFmDesignModeOff);

  const std::vector<std::uint8_t> image = form->SaveState();
  // A compound file starts with a header of 512 bytes, so an image with content is longer.
  ASSERT_GT(image.size(), 512u);
  EXPECT_EQ(image[0], 0xD0);  // the compound file signature
  const PVComPtr<PVFmForm> loaded = PVFmForm::RestoreState(image);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Caption(), u"Größe");
  EXPECT_TRUE(loaded->IsDesignMode());
  PVFmControl* box2 = loaded->Frame().Find(u"TextBox1");
  ASSERT_TRUE(box2);
  EXPECT_EQ(box2->Text(), u"line1\nline2=\\x");
  EXPECT_EQ(box2->Left(), 6.5);
  EXPECT_FALSE(box2->Visible());
  PVFmControl* combo2 = loaded->Frame().Find(u"ComboBox1");
  // Find on the outer frame reaches into nested ones. The combo's parent is the inner frame, whose
  // owner is the Frame control.
  ASSERT_TRUE(combo2 && combo2->Parent()->OwnerControl());
  EXPECT_EQ(combo2->Parent()->OwnerControl()->Name(), u"Frame1");
  EXPECT_EQ(combo2->List().size(), 2u);
  EXPECT_EQ(combo2->ListIndex(), 1);
  // Saving what was loaded gives the same bytes, even though the two forms differ in design mode.
  EXPECT_EQ(loaded->SaveState(), form->SaveState());

  // Cut images and foreign bytes load as nothing.
  EXPECT_FALSE(PVFmForm::RestoreState(std::span(image).first(image.size() / 2)));
  // Longer than the header and starting with the signature's first byte, so neither the length nor
  // that byte is enough to pass.
  EXPECT_FALSE(PVFmForm::RestoreState(std::vector<std::uint8_t>(600, 0xD0)));
  EXPECT_FALSE(PVFmForm::RestoreState({}));
  // A place that no screen has is refused too.
  box2->SetLeft(1e300);
  // One bad coordinate refuses the whole image instead of being dropped or clamped.
  EXPECT_FALSE(PVFmForm::RestoreState(loaded->SaveState()));
}

TEST(Forms2, ObserverHearsCaptionDesignModeAndControlChanges) {
  const PVComPtr<PVFmForm> form = newForm();
  Recorder recorder;
  form->SetObserver(&recorder);
  form->SetCaption(u"x");
  form->SetDesignMode(kPVFmDesignModeOff);
  PVFmControl* box = form->Frame().Add(PVFmKind::TextBox);
  box->SetTop(3);
  using Change = std::pair<PVFmControl*, DISPID>;
  // The comparison is exact: adding a control reports one notification, with no extra ones for its
  // initial name or place.
  EXPECT_EQ(recorder.changes, (std::vector<Change>{{nullptr, kPVFmIdCaption}, {nullptr, kPVFmIdDesignMode},
                                                   {box, kPVFmNotifyAdded}, {box, kPVFmIdTop}}));
}

TEST(Forms2, ClassesAreRegisteredWithTheirLibrary) {
  EXPECT_TRUE(pvTypeLibDataProblems(pvFmTypeLibrary()).empty());
  const PVFmKindInfo* kind = pvFmFindKind(u"forms.textbox.1");
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->kind, PVFmKind::TextBox);
  // A ProgID outside the forms library finds null.
  EXPECT_FALSE(pvFmFindKind(u"Shell.Application"));
  // The class information names the events that scripts handle.
  const PVComPtr<PVFmForm> form = newForm();
  PVFmControl* button = form->Frame().Add(PVFmKind::CommandButton);
  PVComPtr<ITypeInfo> info;
  ASSERT_EQ(button->GetClassInfo(info.Put()), S_OK);
  GUID events{};
  // A host asks this way which event interface to connect a script's handlers to.
  EXPECT_EQ(button->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
  EXPECT_EQ(events, DIID_PVFmControlEvents);
}

TEST(Forms2, TheControlsAreListedAsControlsOfTheRuntimesLibrary) {
  // The process id keeps test runs at the same time from sharing a registry file.
  PVRegistry registry(::testing::TempDir() + "qn-forms2-registry-" + std::to_string(::getpid()) + ".dat");
  pvSetClassRegistry(&registry);
  ASSERT_EQ(pvRegisterFormsClasses(u"/opt/quenta/bin/quenta4"), S_OK);
  const PVFmKindInfo* kind = pvFmFindKind(u"Forms.TextBox.1");
  ASSERT_TRUE(kind);
  const PVClassKeyFacts facts = pvReadClassKey(registry, pvFormatGuid(kind->clsid));
  EXPECT_TRUE(facts.isControl);
  EXPECT_TRUE(facts.hasServerKey);
  EXPECT_EQ(facts.progId, u"Forms.TextBox.1");
  ASSERT_TRUE(facts.inprocServer);
  EXPECT_EQ(facts.inprocServer->front(), u'/') << "the runtime's library by its full path";
  // This process makes them through its own class objects.
  PVComPtr<IUnknown> made;
  EXPECT_EQ(CoCreateInstance(kind->clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, made.PutVoid()), S_OK);
  // Every kind but the form implements the category of hostable controls.
  const std::vector<CLSID> hostable = pvClassesImplementing(CATID_Control);
  // Exactly one: a class recorded twice would show up here as 2.
  EXPECT_EQ(std::count(hostable.begin(), hostable.end(), kind->clsid), 1);
  EXPECT_EQ(std::count(hostable.begin(), hostable.end(), CLSID_PVFmForm), 0);
  // The registry file is fresh, so only the forms classes are counted: all kinds less the form.
  EXPECT_EQ(hostable.size(), pvFmKinds().size() - 1);
  // The order matters: the object goes before its class objects are revoked, and the process lets
  // go of the registry before the local one dies.
  made.Reset();
  pvRevokeFormsClasses();
  pvSetClassRegistry(nullptr);
  std::remove(registry.GetPath().c_str());
}

// A window maker that hands out numbered windows and records what it was told.
class RecordingWindowMaker final : public PVFmWindowMaker {
public:
  void* MakeWindow(PVFmControl&, void* parent, const PVControlRect& rect) override {
    made.push_back(rect);
    lastParent = parent;
    // The entry was just added, so the first window is windows[0]. The array limits a recorder to
    // four windows.
    return &windows[made.size() - 1];
  }
  void MoveWindow(void*, const PVControlRect& rect) override { moved.push_back(rect); }
  void DestroyWindow(void* window) override { destroyed.push_back(window); }
  void OnControlChanged(PVFmControl&, void*, DISPID what) override { changes.push_back(what); }

  // Only the addresses serve, as distinct window handles; the numbers are never read.
  int windows[4] = {};
  void* lastParent = nullptr;
  std::vector<PVControlRect> made, moved;
  std::vector<void*> destroyed;
  std::vector<DISPID> changes;
};

TEST(Forms2Hosting, AControlMadeAloneKeepsItsStateInAStreamAndTellsItsExtent) {
  PVComPtr<PVFmControl> box = PVComPtr<PVFmControl>::Share(new PVFmControl(PVFmKind::TextBox));
  EXPECT_EQ(box->BackColor(), kPVFmColorWindow);
  box->SetText(u"line one\nline two");
  box->SetBackColor(0x00336699);
  box->SetTextAlign(3);
  box->SetLocked(true);
  PVComPtr<IPersistStreamInit> persist;
  ASSERT_EQ(box->QueryInterface(IID_IPersistStreamInit, persist.PutVoid()), S_OK);
  // S_OK means changed since the last save and S_FALSE unchanged. The 1 passed to Save asks it to
  // clear that mark.
  EXPECT_EQ(persist->IsDirty(), S_OK);
  const PVComPtr<IStream> stream = pvCreateMemoryStream();
  ASSERT_EQ(persist->Save(stream.Get(), 1), S_OK);
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  const std::vector<BYTE> saved = pvMemoryStreamBytes(*stream.Get());

  PVComPtr<PVFmControl> copy = PVComPtr<PVFmControl>::Share(new PVFmControl(PVFmKind::TextBox));
  ASSERT_EQ(copy->Load(pvCreateMemoryStream(saved).Get()), S_OK);
  EXPECT_EQ(copy->Text(), u"line one\nline two");
  EXPECT_EQ(copy->BackColor(), 0x00336699u);
  EXPECT_EQ(copy->TextAlign(), 3);
  EXPECT_TRUE(copy->Locked());
  // Another kind's state, a cut stream and a length beyond reason are refused.
  PVComPtr<PVFmControl> button = PVComPtr<PVFmControl>::Share(new PVFmControl(PVFmKind::CommandButton));
  // A whole state of the wrong kind gives E_FAIL, while one that ends too early gives
  // STG_E_READFAULT.
  EXPECT_EQ(button->Load(pvCreateMemoryStream(saved).Get()), E_FAIL);
  EXPECT_EQ(copy->Load(pvCreateMemoryStream(std::vector<BYTE>(saved.begin(), saved.end() - 3)).Get()), STG_E_READFAULT);
  // Read as a little-endian length this is 0x7FFFFFFF, with no bytes behind it.
  EXPECT_EQ(copy->Load(pvCreateMemoryStream({0xFF, 0xFF, 0xFF, 0x7F}).Get()), STG_E_READFAULT);

  // 72 points are an inch: 2540 HIMETRIC.
  PVComPtr<IOleObject> ole;
  ASSERT_EQ(box->QueryInterface(IID_IOleObject, ole.PutVoid()), S_OK);
  const SIZEL inch{2540, 1270};
  ASSERT_EQ(ole->SetExtent(DVASPECT_CONTENT, &inch), S_OK);
  // Width is in points: 2540 * 72 / 2540 = 72, and for the height 1270 * 72 / 2540 = 36.
  EXPECT_DOUBLE_EQ(box->Width(), 72);
  EXPECT_DOUBLE_EQ(box->Height(), 36);
  SIZEL told{};
  ASSERT_EQ(ole->GetExtent(DVASPECT_CONTENT, &told), S_OK);
  EXPECT_EQ(told.cx, 2540);
  EXPECT_EQ(told.cy, 1270);
  const SIZEL negative{-1, 10};
  // One negative side is enough to refuse the size, although the other is valid.
  EXPECT_EQ(ole->SetExtent(DVASPECT_CONTENT, &negative), E_INVALIDARG);
}

TEST(Forms2Hosting, TheWindowComesFromTheInstalledMakerAndFollowsTheControl) {
  PVComPtr<PVFmControl> box = PVComPtr<PVFmControl>::Share(new PVFmControl(PVFmKind::TextBox));
  PVComPtr<IPVControlWindow> hosted;
  ASSERT_EQ(box->QueryInterface(IID_IPVControlWindow, hosted.PutVoid()), S_OK);
  int parent = 0;
  void* window = nullptr;
  EXPECT_EQ(hosted->CreateControlWindow(&parent, {1, 2, 30, 40}, &window), E_NOTIMPL) << "no toolkit here";
  RecordingWindowMaker maker;
  pvFmSetWindowMaker(&maker);
  ASSERT_EQ(hosted->CreateControlWindow(&parent, {1, 2, 30, 40}, &window), S_OK);
  EXPECT_EQ(window, &maker.windows[0]);
  EXPECT_EQ(maker.lastParent, &parent);
  // A control has at most one window; a second is refused until the first is destroyed.
  EXPECT_EQ(hosted->CreateControlWindow(&parent, {1, 2, 30, 40}, &window), E_UNEXPECTED);
  box->SetText(u"typed");
  // Only the id of the change arrives, and creating the window reported none.
  EXPECT_EQ(maker.changes, std::vector<DISPID>{kPVFmIdText});
  EXPECT_EQ(hosted->MoveControlWindow({5, 6, 70, 80}), S_OK);
  ASSERT_EQ(maker.moved.size(), 1u);
  EXPECT_EQ(maker.moved[0].width, 70);
  EXPECT_EQ(hosted->DestroyControlWindow(), S_OK);
  // With no window left, destroying again is no error but says that nothing was done.
  EXPECT_EQ(hosted->DestroyControlWindow(), S_FALSE);
  EXPECT_EQ(maker.destroyed, std::vector<void*>{&maker.windows[0]});
  // A control let go with its window takes the window with it.
  ASSERT_EQ(hosted->CreateControlWindow(&parent, {0, 0, 10, 10}, &window), S_OK);
  // Both pointers hold a reference to the same control, so it dies only when the second is let go.
  hosted.Reset();
  box.Reset();
  EXPECT_EQ(maker.destroyed.size(), 2u);
  pvFmSetWindowMaker(nullptr);
}

}  // namespace
