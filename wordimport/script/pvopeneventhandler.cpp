/*
 * Loads an import script and runs its procedures as the import reaches documents, paragraphs, text
 * ranges and other items. Init or LoadScript must come first: it restarts the script engine, adds
 * the globals and collects the procedure names that later calls check against. Each event then
 * fills the shared globals inside Event, which runs the procedure whose name the filling step
 * returns. The procedure's answer, read as true or false, decides between oerEvent and oerDefault.
 * COM callers reach the same methods through the table in Members.
 */
#include "wordimport/script/pvopeneventhandler.h"

#include "platform/com/pvbstr.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "wordimport/typelib/pvimportstrings.h"
#include "wordimport/walker/pvwordcall.h"
#include "wordimport/walker/pvwordfailurebox.h"
#include "wordimport/walker/pvwordobject.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kGlobalsName = u"Globals";
constexpr std::u16string_view kStyleProcedurePrefix = u"NCS_";
constexpr std::u16string_view kRunsProcedure = u"OnBICSRange";
constexpr std::u16string_view kLineBreak = u"\r\n";

// How an item event finds its range: a member of the item's object, or the
// item's own range.
struct ItemEventRule {
  enWordObjectType kind;
  const char16_t* procedure;  // "NCS_" is followed by the range's style
  const char16_t* rangeOfObject;  // null: the item's getRange
};

// The three kinds of contents table share one procedure, so a script tells them apart by the item
// in its globals. For notes the range is the reference mark in the running text, not the text of
// the note.
constexpr ItemEventRule kItemEvents[] = {
    {wotHyperlink, u"OnHyperlink", u"Range"},
    {wotField, u"OnField", u"Result"},
    {wotMailMergeField, u"OnMailMergeField", u"Result"},
    {wotBuiltInCharacterStyleRange, u"OnBICSRange", nullptr},
    {wotNamedCharacterStyleRange, u"NCS_", nullptr},
    {wotInlineShape, u"OnInlineShape", u"Range"},
    {wotTable, u"OnTable", u"Range"},
    {wotShape, u"OnShape", u"Anchor"},
    {wotTOC, u"OnTOC", u"Range"},
    {wotTOA, u"OnTOC", u"Range"},
    {wotTOF, u"OnTOC", u"Range"},
    {wotFootnote, u"OnFootnote", u"Reference"},
    {wotEndnote, u"OnEndnote", u"Reference"},
};

// Null for a kind without a row, which ItemEvent answers with oerFailed and without a message.
const ItemEventRule* ruleOf(enWordObjectType kind) {
  for (const ItemEventRule& rule : kItemEvents)
    if (rule.kind == kind) return &rule;
  return nullptr;
}

// The warning icon is added to whatever buttons are passed; the result is the button pressed,
// which matters only to the Yes/No question.
int warn(std::u16string_view text, std::u16string_view caption, unsigned buttons = pvmb::kOk) {
  return pvUserInterface().ShowMessageBox(text, caption, buttons | pvmb::kIconWarning);
}

// Collections in Word count from 1, so Item(1) is the first paragraph. A range without paragraphs
// must be caught by the caller, as StartDocument does with Count.
PVComPtr<IDispatch> firstParagraph(IDispatch* range) {
  PVComPtr<IDispatch> paragraphs = pvWordObject(range, u"Paragraphs");
  return pvWordObject(paragraphs.Get(), u"Item", {pvWordLongArg(1)});
}

PVComPtr<IDispatch> newItem(enWordObjectType kind, LONG start, LONG end, IDispatch* object) {
  auto* item = new WordObject();
  item->AddRef();
  item->Set(kind, start, end, PVComPtr<IDispatch>::Share(object));
  return PVComPtr<IDispatch>(item);
}

// Wraps an object together with the start and end of its range, both read now: later edits to the
// document do not move the stored numbers.
PVComPtr<IDispatch> rangeItem(enWordObjectType kind, IDispatch* range, IDispatch* object) {
  return newItem(kind, pvWordLong(range, u"Start"), pvWordLong(range, u"End"), object);
}

// Decides what counts as a yes from a script. Empty, the result of a Sub or of a Function that
// assigns nothing, and Null are no; other values go through the usual conversion, so 5 is yes, 0
// is no, and text that does not convert, such as "abc", is no.
bool isTrue(VARIANT& value) {
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return false;
  VARIANT flag;
  VariantInit(&flag);
  const bool converted = SUCCEEDED(VariantChangeType(&flag, &value, 0, VT_BOOL));
  const bool on = converted && flag.boolVal != VARIANT_FALSE;
  VariantClear(&flag);
  return on;
}

}  // namespace

OpenEventHandler::OpenEventHandler() : globals_(new ScriptGlobals()) {
  // This reference belongs to the handler and is given back in the destructor.
  globals_->AddRef();
  control_.SetLanguage(u"VBScript");
  // Gives the control a working engine before any script is loaded. LoadScript resets the control,
  // which drops this name, and adds the globals again as "Globals".
  if (SUCCEEDED(control_.Reset())) control_.AddObject(u"ScriptGlobals", globals_, true);
}

OpenEventHandler::~OpenEventHandler() { globals_->Release(); }

void OpenEventHandler::Init(IDispatch* wordDocument, IDispatch* qnDocument, IDispatch* qnApplication) {
  globals_->Init(wordDocument, qnDocument, qnApplication);
  // Uses the language and file stored earlier, so these must be set before Init. The globals are
  // initialised first because LoadScript reads the file through their qnApplication.
  LoadScript(scriptLanguage_, scriptFile_);
}

// Replaces the loaded script completely. Problems are shown to the user and not returned, and the
// lists of names are rebuilt whatever the outcome, so nothing from the previous script survives.
void OpenEventHandler::LoadScript(std::u16string_view language, std::u16string_view path) {
  const std::u16string languageName = language.empty() ? std::u16string(u"VBScript") : std::u16string(language);
  std::u16string script;
  try {
    PVWordValue text;
    pvWordInvoke(globals_->qnApplication.Get(), u"FileToString", DISPATCH_METHOD, {pvWordTextArg(path)}, &text);
    // If the call fails or returns something other than a string, the script stays empty and
    // loading goes on with that.
    if (text.Get().vt == VT_BSTR) script = pvBstrView(text.Get().bstrVal);
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
  }
  control_.SetLanguage(languageName);
  // Order matters here: Reset starts the engine for the language just set and forgets all named
  // objects, so the globals must be added after it. They must also be there before AddCode,
  // because statements outside procedures run while the code is being added.
  HRESULT hr = control_.Reset();
  // The last argument makes the members of the globals usable without the "Globals." in front.
  if (SUCCEEDED(hr)) hr = control_.AddObject(kGlobalsName, globals_, true);
  // A failure to start the engine or add the globals has no script position, so it goes to the
  // general failure box; only a failure of AddCode is shown as a syntax error.
  if (FAILED(hr)) pvShowWordFailure({hr, control_.Error().description});
  else if (FAILED(control_.AddCode(script))) ShowSyntaxError(script);

  procedures_ = control_.Procedures();
  styleNames_.clear();
  wantBics_ = false;
  for (const std::u16string& name : procedures_) {
    // "NCS_Quote" puts "Quote" into styleNames_. ItemEvent later joins the prefix and the range's
    // style name again to find the same procedure.
    if (name.starts_with(kStyleProcedurePrefix)) styleNames_.push_back(name.substr(kStyleProcedurePrefix.size()));
    if (name == kRunsProcedure) wantBics_ = true;
  }
}

void OpenEventHandler::ShowSyntaxError(std::u16string_view script) {
  const PVScriptControlError& error = control_.Error();
  const std::u16string caption(pvImportString(kStrSyntaxError));
  // Position and source text of the faulty line; they appear in the first box and again above the
  // full script in the second.
  std::u16string line = pvImportErrorPosition(error.line, error.column);
  line += u' ';
  line += pvImportString(kStrText);
  line += u' ';
  line += error.text;
  std::u16string text = caption + u" " + std::u16string(kLineBreak) + error.source + std::u16string(kLineBreak) +
                        error.description + std::u16string(kLineBreak) + line + u"\r\n\r\n" +
                        std::u16string(pvImportString(kStrViewSource));
  // The script itself is shown only if the user answers Yes to the question at the end of the
  // first box.
  if (warn(text, caption, pvmb::kYesNo) == pvid::kYes) warn(line + u"\r\n\r\n" + std::u16string(script), caption);
}

// False has three causes: an undeclared procedure, a run-time error or an answer that isTrue takes
// as no. The first two have already been shown to the user by then.
bool OpenEventHandler::RunScript(std::u16string_view name) {
  const std::u16string caption(pvImportString(kStrRunTimeError));
  std::u16string text = std::u16string(pvImportString(kStrErrorRunning)) + u" \"" + std::u16string(name) + u"\"" +
                        std::u16string(kLineBreak);
  // The name is looked up exactly, case included, before the engine is asked, so an undeclared
  // procedure gets its own message instead of an engine error. The message appears each time such
  // a procedure is called for.
  if (std::find(procedures_.begin(), procedures_.end(), name) == procedures_.end()) {
    warn(text + std::u16string(pvImportString(kStrFunctionUndefined)) + std::u16string(kLineBreak), caption);
    return false;
  }
  VARIANT result;
  if (FAILED(control_.Run(name, result))) {
    const PVScriptControlError& error = control_.Error();
    // The control counts run-time lines one further than the script's own.
    const long line = error.line > 0 ? error.line - 1 : error.line;
    warn(text + error.source + u":" + std::u16string(kLineBreak) + error.description + std::u16string(kLineBreak) +
             pvImportErrorPosition(line, error.column),
         caption);
    // Run initialises the result before anything else, so clearing it is valid even when the call
    // failed early.
    VariantClear(&result);
    return false;
  }
  const bool answered = isTrue(result);
  VariantClear(&result);
  return answered;
}

// The common frame of all events: fill sets the globals and returns the procedure's name. If a
// call into Word fails halfway, the globals already set keep their new values but no procedure
// runs.
template <class Fill>
enOpenEventReturns OpenEventHandler::Event(Fill fill) {
  std::u16string procedure;
  try {
    procedure = fill();
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
    return oerFailed;
  }
  // Outside the try block, so only failures while filling the globals lead to oerFailed. A script
  // error makes RunScript return false and ends as oerDefault.
  return RunScript(procedure) ? oerEvent : oerDefault;
}

enOpenEventReturns OpenEventHandler::StartDocument(IDispatch* wordDocument, bool atEnd) {
  return Event([&]() -> std::u16string {
    ScriptGlobals& g = *globals_;
    PVComPtr<IDispatch> content = pvWordObject(wordDocument, u"Content");
    g.wordRange = content;
    PVComPtr<IDispatch> paragraphs = pvWordObject(wordDocument, u"Paragraphs");
    // Asking for Item(1) of an empty collection would fail the whole event, so a document without
    // paragraphs gives a null paragraph instead.
    g.wordParagraph = pvWordLong(paragraphs.Get(), u"Count") > 0
                          ? pvWordObject(paragraphs.Get(), u"Item", {pvWordLongArg(1)})
                          : PVComPtr<IDispatch>();
    g.wordObject = rangeItem(wotDocument, content.Get(), wordDocument);
    // Returns before qnRange is touched: only the start of the document sets it, and at the end
    // the script finds the range as it was left.
    if (atEnd) return u"OnEndDocument";
    PVComPtr<IDispatch> range = pvWordObject(g.qnDocument.Get(), u"Range");
    g.qnRange = pvWordObject(range.Get(), u"Duplicate");
    return u"OnStartDocument";
  });
}

enOpenEventReturns OpenEventHandler::Paragraph(IDispatch* paragraph, bool atEnd) {
  return Event([&]() -> std::u16string {
    ScriptGlobals& g = *globals_;
    PVComPtr<IDispatch> range = pvWordObject(paragraph, u"Range");
    g.wordRange = range;
    g.wordParagraph = PVComPtr<IDispatch>::Share(paragraph);
    g.wordObject = rangeItem(wotParagraph, range.Get(), paragraph);
    return atEnd ? u"OnEndParagraph" : u"OnStartParagraph";
  });
}

enOpenEventReturns OpenEventHandler::TextRange(IDispatch* range) {
  return Event([&]() -> std::u16string {
    ScriptGlobals& g = *globals_;
    g.wordRange = PVComPtr<IDispatch>::Share(range);
    g.wordParagraph = firstParagraph(range);
    // A plain text range has no object of its own, so the range serves as both position and
    // object.
    g.wordObject = rangeItem(wotTextRange, range, range);
    return u"OnTextRange";
  });
}

enOpenEventReturns OpenEventHandler::ItemEvent(enWordObjectType kind, IDispatch* item) {
  const ItemEventRule* rule = ruleOf(kind);
  if (!rule) return oerFailed;
  return Event([&]() -> std::u16string {
    ScriptGlobals& g = *globals_;
    PVComPtr<IDispatch> range;
    // Either the item's underlying object is asked for the member named in the rule, or the item
    // works out its range itself.
    if (rule->rangeOfObject) {
      PVComPtr<IDispatch> object = pvWordObject(item, u"obj");
      range = pvWordObject(object.Get(), rule->rangeOfObject);
    } else {
      range = pvWordObject(item, u"getRange");
    }
    g.wordRange = range;
    // Contents tables are asked for their paragraph count first, so Item(1) is not requested from
    // one without any. The other kinds go straight to the first paragraph.
    const bool isContents = kind == wotTOC || kind == wotTOA || kind == wotTOF;
    if (!isContents) {
      g.wordParagraph = firstParagraph(range.Get());
    } else if (PVComPtr<IDispatch> paragraphs = pvWordObject(range.Get(), u"Paragraphs");
               pvWordLong(paragraphs.Get(), u"Count") >= 1) {
      g.wordParagraph = pvWordObject(paragraphs.Get(), u"Item", {pvWordLongArg(1)});
    }
    g.wordObject = PVComPtr<IDispatch>::Share(item);
    // Only named character styles need a name built at run time: a range in the style "Quote" runs
    // "NCS_Quote". The caller should raise this event just for the styles in StyleNames, or
    // RunScript warns about an undeclared procedure.
    if (kind != wotNamedCharacterStyleRange) return rule->procedure;
    PVComPtr<IDispatch> style = pvWordObject(range.Get(), u"Style");
    return std::u16string(kStyleProcedurePrefix) + pvWordText(style.Get(), u"NameLocal");
  });
}

// Maps member numbers and kinds of invocation to the methods above. The numbers are what COM
// clients call by, so they must stay in step with the interface in the type library.
std::span<const PVMember<OpenEventHandler>> OpenEventHandler::Members() {
  using H = OpenEventHandler;
  static constexpr auto give = [](PVInvokeArgs& a, enOpenEventReturns result) { return a.GiveLong(S_OK, result); };
  static constexpr PVMember<H> kMembers[] = {
      {1, INVOKE_PROPERTYGET,
       [](H& s, PVInvokeArgs& a) { return a.GiveDispatch(S_OK, s.control_.ScriptObject().Detach()); }},
      {2, INVOKE_PROPERTYGET, [](H& s, PVInvokeArgs& a) { return a.GiveString(S_OK, pvAllocBstr(s.scriptFile_)); }},
      {2, INVOKE_PROPERTYPUT,
       [](H& s, PVInvokeArgs& a) {
         // Only stored: the file is read at the next Init. The same holds for the language below.
         s.scriptFile_ = pvBstrView(a.String(0));
         return S_OK;
       }},
      {3, INVOKE_PROPERTYGET,
       [](H& s, PVInvokeArgs& a) { return a.GiveString(S_OK, pvAllocBstr(s.ScriptLanguage())); }},
      {3, INVOKE_PROPERTYPUT,
       [](H& s, PVInvokeArgs& a) {
         s.scriptLanguage_ = pvBstrView(a.String(0));
         return S_OK;
       }},
      {4, INVOKE_PROPERTYGET,
       [](H& s, PVInvokeArgs& a) {
         // The caller receives a reference of its own, so one is added; the handler keeps the one
         // it took in its constructor.
         s.globals_->AddRef();
         return a.GiveDispatch(S_OK, s.globals_);
       }},
      {5, INVOKE_FUNC,
       [](H& s, PVInvokeArgs& a) {
         s.Init(a.Object(0), a.Object(1), a.Object(2));
         return S_OK;
       }},
      {6, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.StartDocument(a.Object(0), false)); }},
      {7, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.StartDocument(a.Object(0), true)); }},
      {8, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.Paragraph(a.Object(0), false)); }},
      {9, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.Paragraph(a.Object(0), true)); }},
      {10, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.TextRange(a.Object(0))); }},
      {11, INVOKE_FUNC,
       [](H& s, PVInvokeArgs& a) {
         return a.GiveBool(S_OK, s.RunScript(pvBstrView(a.String(0))) ? VARIANT_TRUE : VARIANT_FALSE);
       }},
      {14, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotHyperlink, a.Object(0))); }},
      {15, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotField, a.Object(0))); }},
      {16, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotMailMergeField, a.Object(0))); }},
      {17, INVOKE_FUNC,
       [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotNamedCharacterStyleRange, a.Object(0))); }},
      {18, INVOKE_FUNC,
       [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotBuiltInCharacterStyleRange, a.Object(0))); }},
      {19, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotInlineShape, a.Object(0))); }},
      {21, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotTable, a.Object(0))); }},
      {23, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotShape, a.Object(0))); }},
      {24, INVOKE_FUNC,
       [](H& s, PVInvokeArgs& a) {
         // One member serves all three kinds of contents table, so the kind is read from the item
         // itself. That read happens outside Event and needs its own handler for a failed call.
         LONG kind = wotTOC;
         try {
           kind = pvWordLong(a.Object(0), u"type");
         } catch (const PVWordCallFailure& failure) {
           pvShowWordFailure(failure);
           return give(a, oerFailed);
         }
         return give(a, s.ItemEvent(static_cast<enWordObjectType>(kind), a.Object(0)));
       }},
      {25, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotFootnote, a.Object(0))); }},
      {26, INVOKE_FUNC, [](H& s, PVInvokeArgs& a) { return give(a, s.ItemEvent(wotEndnote, a.Object(0))); }},
      {27, INVOKE_FUNC,
       [](H& s, PVInvokeArgs& a) {
         s.LoadScript(pvBstrView(a.String(0)), pvBstrView(a.String(1)));
         return S_OK;
       }},
      {28, INVOKE_PROPERTYGET, [](H& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, LONG(s.styleNames_.size())); }},
      {29, INVOKE_PROPERTYGET,
       [](H& s, PVInvokeArgs& a) {
         const LONG index = a.Long(0);
         // Indexes start at 0, so with two styles 0 and 1 are valid; any other index gives a null
         // string and still succeeds.
         if (index < 0 || index >= LONG(s.styleNames_.size())) return a.GiveString(S_OK, nullptr);
         return a.GiveString(S_OK, pvAllocBstr(s.styleNames_[std::size_t(index)]));
       }},
      {30, INVOKE_PROPERTYGET,
       [](H& s, PVInvokeArgs& a) { return a.GiveBool(S_OK, s.wantBics_ ? VARIANT_TRUE : VARIANT_FALSE); }},
  };
  return kMembers;
}
