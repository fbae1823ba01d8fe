// The DocumentHost object over a user interface and an application host of
// the test's own: the boxes with alerts on and off, the notice's buttons and
// answers, the prompt's sizes, the URL conversions, the macros' commands and
// maps, the cursor and the argument checks.
#include "automation/application/pvapplicationhost.h"
#include "automation/host/pvdocumenthostobj.h"
#include "automation/host/pvmacrocursor.h"
#include "automation/tests/dom_test_support.h"
#include "engine/host/pvenginealerts.h"
#include "layout/display/pvdisplaywindow.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"

namespace {

using namespace domtest;

// Plays the user interface without opening a window. The message box, notice, sized prompt, beep
// and status text store or count their calls, and the answers come from boxAnswer, noticePressed
// and typed, which a test sets before the call. Confirm and ChooseFile have fixed answers and
// leave no trace.
class RecordingUI final : public PVUserInterface {
public:
  int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned style) override {
    boxes.push_back({std::u16string(text), std::u16string(caption), style});
    return boxAnswer;
  }
  // Answers with the 0-based index of the pressed button. A negative noticePressed picks the last
  // label, so three labels and -1 give 2. The DocumentHost object turns this index into the number
  // that the script gets.
  int ShowNotice(std::u16string_view caption, std::u16string_view, const std::vector<std::u16string>& labels) override {
    noticeCaption = caption;
    buttons = labels;
    return noticePressed < 0 ? static_cast<int>(labels.size()) - 1 : noticePressed;
  }
  bool Confirm(std::u16string_view, std::u16string_view, std::u16string_view) override { return true; }
  std::optional<std::u16string> ChooseFile(std::u16string_view, std::u16string_view) override { return {}; }
  // Returns typed as it is, without cutting it to maxLength, so a shorter text in a script's
  // answer was cut by the object under test. An empty optional plays the cancelled prompt.
  std::optional<std::u16string> AskSizedText(std::u16string_view prompt, std::u16string_view title,
                                             std::u16string_view initial, int width, int maxLength) override {
    asked = {std::u16string(prompt), std::u16string(title), std::u16string(initial), width, maxLength};
    ++asks;
    return typed;
  }
  void Beep() override { ++beeps; }
  void ShowStatusText(std::u16string_view text) override { status = text; }

  struct Box {
    std::u16string text, caption;
    unsigned style;
  };
  struct Ask {
    std::u16string prompt, title, initial;
    int width = 0, maxLength = 0;
  };
  std::vector<Box> boxes;
  int boxAnswer = pvid::kOk;
  std::u16string noticeCaption;
  std::vector<std::u16string> buttons;
  int noticePressed = -1;  // 0-based; -1 the last
  Ask asked;
  int asks = 0;
  std::optional<std::u16string> typed;
  int beeps = 0;
  std::u16string status;
};

class RecordingHost final : public PVApplicationHost {
public:
  // Records the id and text of the command, a null text as an empty one, before it answers with
  // handles. A command that the host refuses is therefore in the list too.
  bool DispatchAppCommand(PVCommand& command) override {
    commands.emplace_back(command.GetCommandId(), command.GetString() ? command.GetString() : u"");
    return handles;
  }
  void DisableMacro(std::u16string_view name) override { disabled.emplace_back(name); }
  void PushInMacro(std::u16string_view name) override { pushedIn.emplace_back(name); }
  void SetCursor(int type) override { cursor = type; }
  void HideSplashDialog() override { ++splashCloses; }

  std::vector<std::pair<PVInt32, std::u16string>> commands;
  bool handles = false;
  std::vector<std::u16string> disabled, pushedIn;
  int cursor = -100;
  int splashCloses = 0;
};

VARIANT number(LONG value) { return pvVariantLong(value); }
// Gives -9999 for an answer that is not a VT_I4. No test expects that number, so a wrong variant
// type fails the comparison instead of reading the wrong union member.
LONG longOf(const Answer& answer) { return answer.value.vt == VT_I4 ? answer.value.lVal : -9999; }
std::u16string textOf(const Answer& answer) {
  return answer.value.vt == VT_BSTR ? std::u16string(pvBstrView(answer.value.bstrVal)) : u"<not a text>";
}
bool isNullText(const Answer& answer) { return answer.value.vt == VT_BSTR && answer.value.bstrVal == nullptr; }

class DocumentHostMembers : public PVAutomationTestRegistry {
protected:
  // Puts the fixture's own ui and appHost behind the global pointers before the object is made.
  // The caption set here is the one the tests expect where a script passes none.
  void SetUp() override {
    PVAutomationTestRegistry::SetUp();
    pvSetUserInterface(&ui);
    pvSetApplicationHost(&appHost);
    pvSetMessageCaption(u"Quenta");
    ASSERT_EQ(PVDocumentHostObj::Create(object.Put()), S_OK);
  }
  // Releases the object while the user interface and host are still registered, then puts the
  // shared state back: cursor override, alerts, caption and the two pointers. The pointers must be
  // cleared here because ui and appHost are destroyed with the fixture, and a later test could
  // otherwise reach dead objects.
  void TearDown() override {
    object = {};
    PVDisplayWindow::SetCursorOverride(-1);
    pvSetDisplayAlerts(true);
    pvSetMessageCaption(u"");
    pvSetApplicationHost(nullptr);
    pvSetUserInterface(nullptr);
    PVAutomationTestRegistry::TearDown();
  }
  Answer run(const char16_t* member, std::vector<VARIANT> args = {}) { return call(object.Get(), member, std::move(args)); }
  void alertsOff() {
    VARIANT none = number(0);
    ASSERT_EQ(call(object.Get(), u"DisplayAlerts", {none}, DISPATCH_PROPERTYPUT).hr, S_OK);
  }

  RecordingUI ui;
  RecordingHost appHost;
  PVComPtr<IDispatch> object;
  TextArgs str;
};

TEST_F(DocumentHostMembers, AnswersItsOwnInterfaceAndErrorInfoOnlyForIt) {
  PVComPtr<IDispatch> same;
  EXPECT_EQ(object->QueryInterface(IID_DocumentHost, same.PutVoid()), S_OK);
  PVComPtr<ISupportErrorInfo> errors;
  ASSERT_EQ(object->QueryInterface(IID_ISupportErrorInfo, errors.PutVoid()), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_DocumentHost), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
}

TEST_F(DocumentHostMembers, AlertsOffSilenceTheNoticeAndTheBeepButNotTheMacrosBoxes) {
  alertsOff();
  EXPECT_EQ(longOf(run(u"DisplayAlerts")), 0);
  // With alerts off the notice answers 1, the number of the first button, without asking.
  // ShowNotice would have stored three labels, so the empty list proves that it was not called.
  const Answer notice = run(u"NoticeBox", {str(u"Go on?"), str(u"Yes"), str(u"No"), str(u"Later")});
  EXPECT_EQ(longOf(notice), 1);
  EXPECT_TRUE(ui.buttons.empty());
  EXPECT_EQ(run(u"Beep").hr, S_OK);
  EXPECT_EQ(ui.beeps, 0);

  // Alerts are still off here, yet three boxes must arrive in the order Alert, Confirm,
  // MessageBox. boxAnswer is read when a box is shown, so it has to be set before the call whose
  // answer matters.
  EXPECT_EQ(run(u"Alert", {str(u"Careful")}).hr, S_OK);
  ui.boxAnswer = pvid::kOk;
  const Answer confirmed = run(u"Confirm", {str(u"Sure?"), str(u"Check")});
  ui.boxAnswer = pvid::kNo;
  const Answer box = run(u"MessageBox", {str(u"Keep?"), number(pvmb::kYesNo | pvmb::kIconQuestion)});
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].style, 0x30u);
  EXPECT_EQ(ui.boxes[0].caption, u"Quenta");
  EXPECT_EQ(ui.boxes[1].style, 0x21u);
  EXPECT_EQ(ui.boxes[1].caption, u"Check");
  EXPECT_EQ(confirmed.value.vt, VT_BOOL);
  EXPECT_EQ(confirmed.value.boolVal, VARIANT_TRUE);
  EXPECT_EQ(longOf(box), pvid::kNo);
}

TEST_F(DocumentHostMembers, DisplayAlertsTakesAnyNonZeroValueAsAll) {
  alertsOff();
  VARIANT five = number(5);
  ASSERT_EQ(call(object.Get(), u"DisplayAlerts", {five}, DISPATCH_PROPERTYPUT).hr, S_OK);
  EXPECT_EQ(longOf(run(u"DisplayAlerts")), -1);
  EXPECT_EQ(run(u"Beep").hr, S_OK);
  EXPECT_EQ(ui.beeps, 1);
}

TEST_F(DocumentHostMembers, ConfirmAnswersFalseForCancel) {
  ui.boxAnswer = pvid::kCancel;
  const Answer answer = run(u"Confirm", {str(u"Sure?")});
  EXPECT_EQ(answer.value.vt, VT_BOOL);
  EXPECT_EQ(answer.value.boolVal, VARIANT_FALSE);
}

TEST_F(DocumentHostMembers, NoticeButtonsAndAnswersFollowTheTextsGiven) {
  // One notice: the labels passed, the button pressed, the labels that must appear and the number
  // the script must get. The first button answers 1 and the last one shown answers 3, whatever its
  // argument position; a middle button gives 2. With Yes, No and an empty Btn3, pressing No is
  // index 1 of two, so the answer is 3, but with Later as a third button the same press gives 2.
  // When Btn2 and Btn3 are left out, Cancel is added as the last button.
  struct Case {
    std::vector<const char16_t*> buttonArgs;  // Btn1, then the optional Btn2 and Btn3
    int pressed;                              // 0-based
    std::vector<std::u16string> shown;
    LONG answer;
  };
  const Case cases[] = {
      {{u"Save"}, 1, {u"Save", u"Cancel"}, 3},
      {{u"Save"}, 0, {u"Save", u"Cancel"}, 1},
      {{u"Yes", u"No", u"Later"}, 1, {u"Yes", u"No", u"Later"}, 2},
      {{u"Yes", u"No", u""}, 1, {u"Yes", u"No"}, 3},
      {{u"Yes", u"", u"Stop"}, 1, {u"Yes", u"Stop"}, 3},
  };
  for (const Case& c : cases) {
    ui.buttons.clear();
    ui.noticePressed = c.pressed;
    std::vector<VARIANT> args{str(u"Save the file?")};
    for (const char16_t* label : c.buttonArgs) args.push_back(str(label));
    const Answer answer = run(u"NoticeBox", args);
    EXPECT_EQ(answer.hr, S_OK);
    EXPECT_EQ(ui.buttons, c.shown) << c.buttonArgs.size();
    EXPECT_EQ(longOf(answer), c.answer) << c.buttonArgs.size();
  }
  EXPECT_EQ(ui.noticeCaption, u"Quenta");
  // Five rows give five calls: the splash dialog is closed once for each notice.
  EXPECT_EQ(appHost.splashCloses, 5);
}

TEST_F(DocumentHostMembers, NoticeWithoutOtherButtonsIsAPlainOkBox) {
  // Btn2 and Btn3 are passed but empty, which is not the same as leaving them out: no Cancel is
  // added, and the text goes to ShowMessageBox instead of ShowNotice. The fifth argument becomes
  // the caption, and the answer is 1.
  const Answer answer = run(u"NoticeBox", {str(u"Done."), str(u"Fine"), str(u""), str(u""), str(u"Report")});
  EXPECT_EQ(longOf(answer), 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, u"Report");
  EXPECT_TRUE(ui.buttons.empty());
}

TEST_F(DocumentHostMembers, PromptPassesItsSizesAndAnswersEmptyWhenCancelled) {
  ui.typed = std::nullopt;
  const Answer cancelled = run(u"Prompt", {str(u"Name?"), str(u"draft")});
  EXPECT_EQ(cancelled.hr, S_OK);
  EXPECT_EQ(textOf(cancelled), u"");
  EXPECT_EQ(ui.asked.initial, u"draft");
  EXPECT_EQ(ui.asked.title, u"Quenta");
  // 40 and 256 are used when width and length are left out; the next call shows that they also
  // replace the negative values -1 and -5.
  EXPECT_EQ(ui.asked.width, 40);
  EXPECT_EQ(ui.asked.maxLength, 256);

  ui.typed = u"Chapter one";
  const Answer typed = run(u"Prompt", {str(u"Title?"), str(u""), number(-1), number(-5), str(u"New chapter")});
  EXPECT_EQ(textOf(typed), u"Chapter one");
  EXPECT_EQ(ui.asked.width, 40);
  EXPECT_EQ(ui.asked.maxLength, 256);
  EXPECT_EQ(ui.asked.title, u"New chapter");

  ui.typed = u"far too long";
  const Answer limited = run(u"Prompt", {str(u"Code?"), str(u""), number(20), number(3)});
  EXPECT_EQ(ui.asked.width, 20);
  EXPECT_EQ(ui.asked.maxLength, 3);
  // The interface returned all 12 characters in spite of the limit of 3, so the object itself cuts
  // the text.
  EXPECT_EQ(textOf(limited), u"far");
}

TEST_F(DocumentHostMembers, OptionalArgumentsOfTheWrongTypeFailWithoutEffect) {
  // In each row the last argument has the wrong type and those before it are valid, so the failure
  // can be put down to one optional argument. The check must come before the user is asked
  // anything, or a box or prompt would be recorded.
  const std::vector<std::pair<const char16_t*, std::vector<VARIANT>>> calls = {
      {u"Alert", {str(u"x"), number(3)}},
      {u"Confirm", {str(u"x"), number(3)}},
      {u"MessageBox", {str(u"x"), number(0), number(3)}},
      {u"NoticeBox", {str(u"x"), str(u"a"), number(2)}},
      {u"NoticeBox", {str(u"x"), str(u"a"), str(u"b"), number(2)}},
      {u"NoticeBox", {str(u"x"), str(u"a"), str(u"b"), str(u"c"), number(2)}},
      {u"Prompt", {str(u"x"), number(1)}},
      {u"Prompt", {str(u"x"), str(u""), str(u"wide")}},
      {u"Prompt", {str(u"x"), str(u""), number(10), str(u"long")}},
      {u"Prompt", {str(u"x"), str(u""), number(10), number(10), number(1)}},
      {u"PathToURL", {str(u"/tmp/a"), number(1)}},
      {u"URLToPath", {str(u"file:///tmp/a"), number(1)}},
  };
  for (const auto& [member, args] : calls)
    EXPECT_EQ(run(member, args).hr, E_INVALIDARG) << pvToUtf8(member) << " " << args.size();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(ui.buttons.empty());
  EXPECT_EQ(ui.asks, 0);
}

TEST_F(DocumentHostMembers, PathsAndUrlsConvert) {
  EXPECT_EQ(textOf(run(u"PathToURL", {str(u"/home/ann/my file.xml")})), u"file:///home/ann/my%20file.xml");
  // A relative path is resolved against the folder of the base: doc.xml is dropped and pics/a.png
  // is added. A base on a web server works the same way.
  EXPECT_EQ(textOf(run(u"PathToURL", {str(u"pics/a.png"), str(u"file:///home/ann/doc.xml")})),
            u"file:///home/ann/pics/a.png");
  EXPECT_EQ(textOf(run(u"PathToURL", {str(u"pics/a.png"), str(u"http://example.org/site/index.html")})),
            u"http://example.org/site/pics/a.png");
  EXPECT_TRUE(isNullText(run(u"PathToURL", {str(u"")})));

  // A URL that is not a file URL comes back unchanged, as does a plain absolute path. The base for
  // a relative path may itself be a plain path.
  EXPECT_EQ(textOf(run(u"URLToPath", {str(u"http://example.org/a.xml")})), u"http://example.org/a.xml");
  EXPECT_EQ(textOf(run(u"URLToPath", {str(u"file:///home/ann/my%20file.xml")})), u"/home/ann/my file.xml");
  EXPECT_EQ(textOf(run(u"URLToPath", {str(u"pics/a.png"), str(u"/home/ann/doc.xml")})), u"/home/ann/pics/a.png");
  EXPECT_EQ(textOf(run(u"URLToPath", {str(u"/home/ann/b.xml")})), u"/home/ann/b.xml");
}

TEST_F(DocumentHostMembers, MacrosRunThroughTheirCommandsAndTheMapsTakeTheNames) {
  // The host refuses this command because handles is still false, but Run reports success all the
  // same. RunKeyedMacro, in contrast, passes the host's answer on as its boolean result.
  EXPECT_EQ(run(u"Run", {str(u"No such macro")}).hr, S_OK);
  const Answer notRun = run(u"RunKeyedMacro", {str(u"Ctrl+Q")});
  appHost.handles = true;
  const Answer ran = run(u"RunKeyedMacro", {str(u"Ctrl+R")});
  ASSERT_EQ(appHost.commands.size(), 3u);
  EXPECT_EQ(appHost.commands[0], std::make_pair(PVInt32{341}, std::u16string(u"No such macro")));
  EXPECT_EQ(appHost.commands[1], std::make_pair(PVInt32{340}, std::u16string(u"Ctrl+Q")));
  EXPECT_EQ(notRun.value.boolVal, VARIANT_FALSE);
  EXPECT_EQ(ran.value.boolVal, VARIANT_TRUE);

  EXPECT_EQ(run(u"DisableMacro", {str(u"Save All")}).hr, S_OK);
  EXPECT_EQ(run(u"PushInMacro", {str(u"Toggle Tags")}).hr, S_OK);
  EXPECT_EQ(appHost.disabled, std::vector<std::u16string>{u"Save All"});
  EXPECT_EQ(appHost.pushedIn, std::vector<std::u16string>{u"Toggle Tags"});
}

TEST_F(DocumentHostMembers, CursorTypesBecomeDisplayCursorsUntilTheDefault) {
  EXPECT_EQ(run(u"SetCursor", {number(2)}).hr, S_OK);
  // The display gets the translated cursor 8 while the host gets the script's own type 2. Type 0
  // lifts the override, which then reads as -1.
  EXPECT_EQ(PVDisplayWindow::GetCursorOverride(), 8);
  EXPECT_EQ(appHost.cursor, 2);
  EXPECT_EQ(run(u"SetCursor", {number(0)}).hr, S_OK);
  EXPECT_EQ(PVDisplayWindow::GetCursorOverride(), -1);

  // Pairs of script type and display cursor. They follow no common offset, so each pair is listed.
  // 28 and -3 have no display cursor and give -1, the value that stands for no override.
  const std::pair<long, int> table[] = {{1, 0},   {3, 2},   {4, 14},  {5, 15},  {6, 12}, {7, 11},
                                        {8, 1},   {9, 9},   {10, 10}, {11, 5},  {12, 6}, {13, 3},
                                        {14, 4},  {15, 7},  {16, 13}, {17, 16}, {18, 17}, {27, 26},
                                        {28, -1}, {-3, -1}};
  for (const auto& [type, display] : table) EXPECT_EQ(pvDisplayCursorOfType(type), display) << type;
}

TEST_F(DocumentHostMembers, StatusTextGoesToTheListeners) {
  EXPECT_EQ(run(u"SetStatusText", {str(u"Converting...")}).hr, S_OK);
  EXPECT_EQ(ui.status, u"Converting...");
}

}  // namespace

namespace {

using DocumentHostOfDocument = domtest::DomFixture;

// Every call makes a new object, usable after the document closed.
TEST_F(DocumentHostOfDocument, HostGivesANewObjectThatOutlivesTheDocument) {
  Load("<?xml version=\"1.0\"?><!DOCTYPE doc [<!ELEMENT doc (#PCDATA)>]><doc>x</doc>");
  // Both answers are held at the same time: if the first object were released before the second
  // was made, its address could be reused and two objects would look like one.
  domtest::Answer first = domtest::call(Document(), u"Host");
  domtest::Answer second = domtest::call(Document(), u"Host");
  ASSERT_EQ(first.hr, S_OK);
  ASSERT_TRUE(first.get() && second.get());
  EXPECT_FALSE(domtest::same(first.get(), second.get()));
  Close();
  EXPECT_EQ(domtest::call(first.get(), u"DisplayAlerts").hr, S_OK);
}

}  // namespace
