/*
 * Feeds mouse, key, focus, scroll, menu and drag input to a running view and checks which object
 * or script handler gets it. The fake window supplies the focus and collects posted work and
 * tooltips, the fake script host lists the handlers that ran, and the test controls record their
 * notifications. Input is sent after Run, and lists filled by earlier steps are cleared where a
 * test compares them whole. The last tests leave input aside and check the size, order and bounds
 * used when objects are drawn as a picture.
 */
#include "forms/framework/objects/larkocx.h"
#include "forms/runtime/view/tests/larkruntestform.h"
#include "platform/com/pvbstr.h"
#include "script/cmdtarget/sleventargs.h"

namespace {

class RunInput : public LarkRunFormTest {
protected:
  LarkRunTestControl* Button(const char* name, bool isDefault, LarkRect rect = {0, 0, 50, 20}) {
    LarkRunTestControl* button = AddControl(name, rect);
    button->kind = LarkChildKind::Button;
    button->defaultButton = isDefault;
    return button;
  }
  // Sets only what the fake window reports as focused; the control itself is not told. The view
  // decides by the id and the window class together, so both have to be given.
  void Focus(LarkRunTestControl* control, const char* windowClass) {
    window_.focusId = control->GetDlgCtrlID();
    window_.focusClass = windowClass;
  }
};

TEST_F(RunInput, MouseDownOnOneObjectAndUpOnAnotherIsNoClick) {
  LarkTestBox* a = Add("A", {0, 0, 50, 50});
  LarkTestBox* b = Add("B", {100, 0, 150, 50});
  a->m_bindMouseDown.SetCode("A down");
  a->m_bindClick.SetCode("A click");
  b->m_bindMouseUp.SetCode("B up");
  b->m_bindClick.SetCode("B click");
  Form().m_bindings[CLarkViewOb::kMouseDown].SetCode("form down");
  Form().m_bindings[CLarkViewOb::kMouseUp].SetCode("form up");
  Form().m_bindings[CLarkViewOb::kClick].SetCode("form click");
  ASSERT_TRUE(view_.Run(false));
  scripts_->ran.clear();
  EXPECT_TRUE(view_.OnMouseMessage(kLarkMsgLButtonDown, kLarkMkLButton, {10, 10}));
  EXPECT_TRUE(view_.OnMouseMessage(kLarkMsgLButtonUp, 0, {110, 10}));
  // The press went to A and the release to B, so neither object's click handler runs, and the
  // form's handlers stay out because an object took both messages.
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"A down", "B up"}));
  scripts_->ran.clear();
  // This point lies outside both boxes, so the form's own handlers run, and here press and release
  // do make a click. The result is still false, since no object took the message.
  EXPECT_FALSE(view_.OnMouseMessage(kLarkMsgLButtonDown, kLarkMkLButton, {300, 200}));
  EXPECT_FALSE(view_.OnMouseMessage(kLarkMsgLButtonUp, 0, {300, 200}));
  EXPECT_EQ(scripts_->ran, (std::vector<std::string>{"form down", "form up", "form click"}));
}

TEST_F(RunInput, ADisabledObjectIsTransparentToTheMouse) {
  LarkTestBox* front = Add("Front", {0, 0, 50, 50});
  LarkTestBox* back = Add("Back", {0, 0, 50, 50});
  // Both boxes cover the same rectangle and Front was added first, so without this line Front
  // would be the one hit.
  front->SetEnable(0);
  back->m_bindMouseDown.SetCode("back down");
  ASSERT_TRUE(view_.Run(false));
  EXPECT_EQ(view_.HitObject({10, 10}, kLarkMsgLButtonDown), back);
  front->SetEnable(1);
  EXPECT_EQ(view_.HitObject({10, 10}, kLarkMsgLButtonDown), front) << "the front object is hit first";
}

TEST_F(RunInput, EnterInASingleLineEditClicksTheDefaultButton) {
  LarkRunTestControl* ok = Button("OK", true);
  LarkRunTestControl* edit = AddControl("Name");
  LarkRunTestControl* notes = AddControl("Notes");
  notes->wantsReturn = true;
  ASSERT_TRUE(view_.Run(false));
  // The focus is in an edit that does not ask for Enter, so the key falls through to the default
  // button.
  Focus(edit, "Edit");
  EXPECT_TRUE(view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkReturn}));
  ASSERT_EQ(ok->notified.size(), 1u);
  EXPECT_EQ(ok->notified[0], (std::pair<PVUInt32, PVUInt32>{PVUInt32(ok->GetDlgCtrlID()), kLarkBnClicked}));
  Focus(notes, "Edit");
  EXPECT_FALSE(view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkReturn})) << "it wants Enter itself";
  EXPECT_EQ(ok->notified.size(), 1u);
}

TEST_F(RunInput, EnterOnAButtonClicksThatButton) {
  LarkRunTestControl* ok = Button("OK", true);
  LarkRunTestControl* other = Button("Other", false);
  ASSERT_TRUE(view_.Run(false));
  Focus(other, "Button");
  // The focused button comes before the default one, which gets nothing.
  EXPECT_TRUE(view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkReturn}));
  EXPECT_EQ(other->notified.size(), 1u);
  EXPECT_TRUE(ok->notified.empty());
}

TEST_F(RunInput, AltAndTheMnemonicFocusesTheControlAndSelectsItsText) {
  AddControl("First");
  LarkRunTestControl* named = AddControl("Named");
  named->mnemonic = 'a';
  ASSERT_TRUE(view_.Run(false));
  // The mnemonic was given as a small letter and the key arrives as a capital, so the match must
  // not depend on case.
  EXPECT_TRUE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'A'}));
  EXPECT_TRUE(named->Window()->focused);
  // A selection from 0 to -1 is the Windows edit control's way of saying the whole text.
  EXPECT_EQ(named->Window()->edit.selStart, 0);
  EXPECT_EQ(named->Window()->edit.selEnd, -1);
  EXPECT_EQ(named->Window()->edit.caretScrolls, 1);
  EXPECT_FALSE(view_.PreTranslateKey({LarkKeyMessage::kSysChar, 'q'}));
}

TEST_F(RunInput, TheFocusStartsAtTheLastControlAndTabWraps) {
  LarkRunTestControl* controls[] = {AddControl("One"), AddControl("Two"), AddControl("Three")};
  ASSERT_TRUE(view_.Run(false));
  // Clears any focus set while the form started, so a flag seen later comes from the call under
  // test.
  for (LarkRunTestControl* control : controls) control->Window()->focused = false;
  view_.MoveFocus(-1, 0);
  EXPECT_TRUE(controls[2]->Window()->focused);
  controls[0]->Window()->focused = false;
  // The fake window does not follow the focus by itself, so the test has to say where it now is
  // before the next move.
  Focus(controls[2], "Edit");
  view_.FocusNextControl(true);
  EXPECT_TRUE(controls[0]->Window()->focused) << "from the third to the first";
  Focus(controls[0], "Edit");
  controls[1]->Window()->focused = false;
  view_.FocusNextControl(true);
  EXPECT_TRUE(controls[1]->Window()->focused);
}

TEST_F(RunInput, TheFocusIsRememberedWhenTheFormLosesItAndGivenBackWhenItsWindowGetsIt) {
  LarkRunTestControl* controls[] = {AddControl("One"), AddControl("Two"), AddControl("Three")};
  ASSERT_TRUE(view_.Run(false));
  EXPECT_EQ(view_.GetSavedFocus(), 0) << "a start remembers nothing";
  EXPECT_FALSE(view_.SaveFocus()) << "the focus is not in the form";
  Focus(controls[1], "Edit");
  // Gaining the activation saves nothing, even though the focus is inside the form at this moment.
  view_.OnActivateFrame(true);
  EXPECT_EQ(view_.GetSavedFocus(), 0) << "only a frame that loses the activation remembers";
  view_.OnActivateFrame(false);
  EXPECT_EQ(view_.GetSavedFocus(), controls[1]->GetDlgCtrlID());
  // The window's focus and the controls' flags are wiped, so only the remembered id can lead
  // RestoreFocus back to the second control.
  window_.focusId = 0;
  for (LarkRunTestControl* control : controls) control->Window()->focused = false;
  EXPECT_TRUE(view_.RestoreFocus());
  EXPECT_TRUE(controls[1]->Window()->focused);
  EXPECT_FALSE(controls[2]->Window()->focused);
  // A mode switch makes the windows afresh: what was remembered has gone.
  view_.ApplyMode(false);
  EXPECT_EQ(view_.GetSavedFocus(), 0);
  // An id without a window must fail once and be dropped; if it were kept, each later try would
  // end the same way.
  view_.SetSavedFocus(0x7EFF);
  EXPECT_FALSE(view_.RestoreFocus()) << "no window of that id";
  EXPECT_EQ(view_.GetSavedFocus(), 0) << "forgotten, so the window's own focus handling runs";
}

TEST_F(RunInput, AnActivatedViewWithoutARememberedFocusFocusesItsLastControl) {
  LarkRunTestControl* controls[] = {AddControl("One"), AddControl("Two")};
  ASSERT_TRUE(view_.Run(false));
  for (LarkRunTestControl* control : controls) control->Window()->focused = false;
  window_.focusId = 0;
  // With no remembered id the view falls back to its last control, the same place where
  // MoveFocus(-1, 0) starts.
  view_.OnActivateView(true);
  EXPECT_TRUE(controls[1]->Window()->focused);
  Focus(controls[0], "Edit");
  controls[1]->Window()->focused = false;
  // Deactivating stores the focused control's id. The activation after it finds that id and leaves
  // the controls alone, so the fallback to the last control does not run.
  view_.OnActivateView(false);
  EXPECT_FALSE(view_.IsActive());
  EXPECT_EQ(view_.GetSavedFocus(), controls[0]->GetDlgCtrlID());
  view_.OnActivateView(true);
  EXPECT_FALSE(controls[1]->Window()->focused) << "a remembered focus moves nothing";
  EXPECT_TRUE(view_.IsActive());
}

// A component-hosting kind whose control asks its container for ambient properties.
class AmbientAskingOcx : public CLarkOcx {
public:
  // The value starts out empty, so a caller must look at answered before reading it.
  VARIANT Ask(DISPID id, bool& answered) {
    VARIANT value;
    VariantInit(&value);
    answered = GetAmbientProperty(id, value);
    return value;
  }
};

// A view in design mode, as the design view is.
class DesigningView : public CLarkRunView {
public:
  bool IsDesignMode() const override { return true; }
};

TEST_F(RunInput, AHostedComponentReadsTheFormsBackColourAndTheUserModeFromTheView) {
  auto* ocx = new AmbientAskingOcx;
  ocx->m_strName = "Ocx";
  view_.AddObject(ocx);
  Form().m_clrBack = 0x00336699;
  ASSERT_TRUE(view_.Run(false));
  bool answered = false;
  VARIANT back = ocx->Ask(kLarkDispidAmbientBackColor, answered);
  EXPECT_TRUE(answered);
  EXPECT_EQ(back.vt, VT_I4);
  EXPECT_EQ(back.lVal, 0x00336699);
  // Asking for the user mode has a side effect, checked below: the view enables its window while
  // it answers.
  window_.enabled = false;
  VARIANT user = ocx->Ask(kLarkDispidAmbientUserMode, answered);
  EXPECT_TRUE(answered);
  EXPECT_EQ(user.vt, VT_BOOL);
  EXPECT_EQ(user.boolVal, VARIANT_TRUE) << "the form runs";
  EXPECT_TRUE(window_.enabled) << "a disabled window is enabled for the control";
  ocx->Ask(-705, answered);  // the ambient font: not the view's to answer
  EXPECT_FALSE(answered);

  // This second view is never run, so it has no view object and can answer the user mode but no
  // colour. The fixture knows nothing of it, which is why the test shuts it down itself.
  DesigningView design;
  auto* designed = new AmbientAskingOcx;
  design.AddObject(designed);
  user = designed->Ask(kLarkDispidAmbientUserMode, answered);
  EXPECT_TRUE(answered);
  EXPECT_EQ(user.boolVal, VARIANT_FALSE) << "in design mode";
  designed->Ask(kLarkDispidAmbientBackColor, answered);
  EXPECT_FALSE(answered) << "a view without its view object has no colour to give";
  design.Shutdown();
}

TEST_F(RunInput, ScrollCodesAndTabChangesOfChildControlsReachTheirObjectsByWindowId) {
  LarkRunTestControl* slider = AddControl("Slider");
  slider->kind = LarkChildKind::Trackbar;
  LarkRunTestControl* tabs = AddControl("Tabs");
  auto* ocx = new AmbientAskingOcx;
  view_.AddObject(ocx);
  ASSERT_TRUE(view_.Run(false));
  const PVInt32 sliderId = slider->GetDlgCtrlID(), tabsId = tabs->GetDlgCtrlID();
  view_.OnControlScroll(5, sliderId);  // the thumb dragged
  view_.OnControlScroll(8, sliderId);  // the scroll ended
  EXPECT_EQ(slider->notified, (std::vector<std::pair<PVUInt32, PVUInt32>>{{sliderId, 5}, {sliderId, 8}}));
  view_.OnControlScroll(1, 0);
  view_.OnControlScroll(1, 0x6F7E);
  // Ties an id to the component by hand, so the next scroll code does find an object, but one that
  // takes no such notification.
  view_.HoldControlId(*ocx, 0x6F60);
  view_.OnControlScroll(1, 0x6F60);
  EXPECT_EQ(slider->notified.size(), 2u) << "no window, no object, or a component's: nothing";
  view_.OnTabSelChange(tabsId);
  EXPECT_EQ(tabs->notified, (std::vector<std::pair<PVUInt32, PVUInt32>>{{tabsId, 0}}));
  view_.SetUpdateLock(true);
  view_.OnTabSelChange(tabsId);
  view_.SetUpdateLock(false);
  EXPECT_EQ(tabs->notified.size(), 1u) << "nothing while the view updates";
}

TEST_F(RunInput, AScriptThatStopsInAScrollOrTabChangeEndsTheRun) {
  // The reset at the end of the first pass empties the view, so the second pass has to add its own
  // control and start the form again.
  for (const bool tab : {false, true}) {
    SCOPED_TRACE(tab);
    LarkRunTestControl* control = AddControl("Control");
    control->stopOnNotify = true;
    ASSERT_TRUE(view_.Run(false));
    if (tab)
      view_.OnTabSelChange(control->GetDlgCtrlID());
    else
      view_.OnControlScroll(1, control->GetDlgCtrlID());
    EXPECT_EQ(window_.RunPosted(), 1u) << "the view's reset, posted once";
    EXPECT_EQ(view_.GetObjectCount(), 0u);
  }
}

TEST_F(RunInput, EscapeInAModalFormEndsItWithCancel) {
  ASSERT_TRUE(view_.Run(false));
  // The end message goes out although the result is false, so a caller cannot take false to mean
  // that nothing happened.
  EXPECT_FALSE(view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkEscape})) << "processing goes on";
  ASSERT_EQ(view_.toHost.size(), 1u);
  EXPECT_EQ(view_.toHost[0].message, kLarkMsgEndForm);
  EXPECT_EQ(view_.toHost[0].wParam, 2u);
  EXPECT_EQ(view_.toHost[0].lParam, 1);
  view_.SetModalHost(false);
  view_.PreTranslateKey({LarkKeyMessage::kKeyDown, kLarkVkEscape});
  EXPECT_EQ(view_.toHost.size(), 1u) << "a form not in a modal host stays";
  view_.SetModalHost(true);  // the host's view deletes its frame object
}

TEST_F(RunInput, ALongTooltipShowsItsFirst79Characters) {
  LarkTestBox* box = Add("Box", {0, 0, 50, 50});
  box->m_strToolTipText = std::string(100, 'x');
  ASSERT_TRUE(view_.Run(false));
  EXPECT_TRUE(view_.FindTooltip({10, 10}));
  // The tooltip id is the object's index, here 0 for the only box. The form itself takes the first
  // index past the objects, which is 1 below.
  EXPECT_EQ(view_.GetTooltipId(), 0);
  ASSERT_FALSE(window_.tooltips.empty());
  EXPECT_EQ(window_.tooltips.back(), std::string(79, 'x'));
  Form().m_strToolTipText = "the form";
  EXPECT_TRUE(view_.FindTooltip({300, 200}));
  EXPECT_EQ(view_.GetTooltipId(), 1) << "the object count: the form itself";
  EXPECT_EQ(window_.tooltips.back(), "the form");
}

TEST_F(RunInput, AContextMenuCommandGoesToTheObjectOnce) {
  LarkRunTestControl* target = AddControl("Target");
  ASSERT_TRUE(view_.Run(false));
  view_.SetPopupTarget(target);
  // The menu loop ends before its command arrives, so the target has to outlive this call.
  view_.OnExitMenuLoop();
  EXPECT_TRUE(view_.OnCommand(40001, 0));
  EXPECT_EQ(target->menuCommands, (std::vector<PVUInt32>{40001}));
  target->menuCommands.clear();
  // The first command has used up the target, so 40002 finds none and is reported as not handled.
  view_.OnExitMenuLoop();
  EXPECT_FALSE(view_.OnCommand(40002, 0));
  EXPECT_TRUE(target->menuCommands.empty());
}

TEST_F(RunInput, DroppedTextReachesTheObjectWithoutKeyState) {
  LarkTestBox* box = Add("Box", {0, 0, 50, 50});
  box->m_bindDragDrop.SetCode("drop");
  ASSERT_TRUE(view_.Run(false));
  const std::u16string text = u"dropped";
  EXPECT_EQ(view_.OnDragEnter(&text, kLarkMkControl, {10, 10}), 1);
  // The effect depends on the keys: 1 with Control held and 2 without it, while missing text gives
  // 0 whatever the keys.
  EXPECT_EQ(view_.OnDragEnter(&text, 0, {10, 10}), 2);
  EXPECT_EQ(view_.OnDragEnter(nullptr, 0, {10, 10}), 0) << "no text: a file list is refused";
  EXPECT_EQ(view_.OnDragOver(nullptr, 0, {10, 10}), 0);
  EXPECT_EQ(view_.OnDragOver(&text, kLarkMkControl, {10, 10}), 1) << "over the object";
  EXPECT_EQ(view_.OnDragOver(&text, 0, {300, 200}), 2) << "over the form";
  EXPECT_FALSE(view_.OnDrop(nullptr, 2, {10, 10}));
  EXPECT_TRUE(view_.OnDrop(&text, 2, {10, 10}));
  EXPECT_EQ(scripts_->ran.back(), "drop");
}

// The handler's arguments as the script sees them: Data, Effect, Button, Shift, X, Y.
const VARIANT& argumentOf(SLEventArgs* args, std::size_t index) {
  // COM stores arguments last to first. With the six listed here, index 0 (Data) is rgvarg[5] and
  // index 1 (Effect) is rgvarg[4]. The reference leads into the array behind rgvarg and not into
  // the local copy, so it is good only as long as that array.
  const DISPPARAMS params = args->Params();
  return params.rgvarg[params.cArgs - 1 - index];
}

HRESULT putValue(IDispatch* object, LONG value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  // A property put must name its value argument DISPID_PROPERTYPUT, which is why there is one
  // argument and also one named argument.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument, &named, 1, 1};
  return object->Invoke(CLongObject::kDispidValue, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

TEST_F(RunInput, ADragOverHandlerReadsTheEffectFromItsObjectAndRefusesTheDropBySettingItToZero) {
  LarkTestBox* box = Add("Box", {0, 0, 50, 50});
  box->m_bindDragOver.SetCode("box over");
  Form().m_bindings[CLarkViewOb::kDragOver].SetCode("form over");
  ASSERT_TRUE(view_.Run(false));
  const std::u16string text = u"dragged";
  // No effect is negative, so -1 still standing here would show that the handler never ran.
  LONG seen = -1;
  std::u16string data;
  IDispatch* kept = nullptr;
  bool refuse = false;
  scripts_->onRun = [&](const std::string&, SLEventArgs* args) {
    data = std::u16string(pvBstrView(argumentOf(args, 0).bstrVal));
    const VARIANT& effect = argumentOf(args, 1);
    // The effect arrives as an object and not as a number, which lets a handler change it: the
    // view reads the value again once the script has returned.
    ASSERT_EQ(effect.vt, VT_DISPATCH);
    seen = static_cast<CLongObject*>(effect.pdispVal)->GetValue();
    if (refuse) {
      EXPECT_EQ(putValue(effect.pdispVal, 0), S_OK);
    }
    // Keeps the first event's object alive beyond its handler. The reference taken here is given
    // back by the Release at the end of the test.
    if (!kept) (kept = effect.pdispVal)->AddRef();
  };
  EXPECT_EQ(view_.OnDragOver(&text, kLarkMkControl, {10, 10}), 1) << "left as it was: taken";
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(data, u"dragged");
  refuse = true;
  EXPECT_EQ(view_.OnDragOver(&text, 0, {10, 10}), 0) << "the object's handler refused";
  // The handler saw 2 before it wrote 0, so the refusal comes from the script and not from the
  // keys.
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(view_.OnDragOver(&text, 0, {300, 200}), 0) << "the form's handler refused";
  refuse = false;
  // A script that kept the first event's object changes only the object.
  EXPECT_EQ(putValue(kept, 0), S_OK);
  // Had this event reused the kept object, the 0 written to it would be the result here instead of
  // 2.
  EXPECT_EQ(view_.OnDragOver(&text, 0, {300, 200}), 2);
  kept->Release();
}

}  // namespace

namespace {

using RunPicture = LarkRunFormTest;

TEST_F(RunPicture, ObjectsOf200By100OnAQuarterMillimetreScreenMakeA5000By2500Frame) {
  // The screen is 320 mm wide with 1280 pixels, so a pixel is 0.25 mm. 200 pixels make 50 mm and
  // 100 make 25 mm, which in hundredths of a millimetre is 5000 by 2500.
  EXPECT_EQ(LarkPictureFrame({200, 100}, {320, 240}, {1280, 960}), (LarkSize{5000, 2500}));
  // A screen without a size gives an empty frame, so the zero must not be divided by.
  EXPECT_EQ(LarkPictureFrame({200, 100}, {0, 0}, {0, 0}), (LarkSize{0, 0}));
}

TEST_F(RunPicture, ObjectsAreDrawnBackToFrontWhateverTheCallersOrder) {
  LarkTestBox* front = Add("Front", {0, 0, 100, 50});
  Add("Middle", {500, 500, 600, 600});
  LarkTestBox* back = Add("Back", {100, 50, 200, 100});
  // Front was added first and lies on top, so it has to be drawn last. The view's own order
  // decides this, and the order of the list passed in does not.
  EXPECT_EQ(view_.ObjectsBackToFront({front, back}), (std::vector<CLarkOb*>{back, front}));
  EXPECT_EQ(view_.ObjectsBackToFront({back, front}), (std::vector<CLarkOb*>{back, front}));
  // The result is the smallest rectangle around the objects passed in. Middle is not among them,
  // so its 600 by 600 corner does not count.
  EXPECT_EQ(CLarkRunView::PictureRect({front, back}), (LarkRect{0, 0, 200, 100}));
}

}  // namespace
