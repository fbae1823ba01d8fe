/*
 * Drives an import one item at a time. Init prepares the iterator and the script's event handler;
 * then each Next takes one step, from the start-of-document event through the walked items to the
 * end-of-document event. current_ and previous_ remember the last items and also tell Step whether
 * the walk has begun. Word-processor failures during a step are shown to the user and become
 * kStop, so a caller loops until kStop or kFinished. Members opens the same steps and state to
 * macros.
 */
#include "wordimport/driver/pvopencontroller.h"

#include "platform/com/pvbstr.h"
#include "wordimport/driver/pvfailedselection.h"
#include "wordimport/walker/pvwordcall.h"
#include "wordimport/walker/pvwordfailurebox.h"

namespace {

constexpr LONG kBicsSearches[] = {bicsBold, bicsItalic, bicsUnderline};

// Tells which kinds go to the handler's ItemEvent. Paragraphs, paragraph ends and text ranges are
// absent because RunEvent deals with them first; a kind in neither group stops the import.
bool hasItemEvent(enWordObjectType kind) {
  switch (kind) {
    case wotHyperlink:
    case wotInlineShape:
    case wotShape:
    case wotMailMergeField:
    case wotField:
    case wotTOC:
    case wotTOA:
    case wotTable:
    case wotBuiltInCharacterStyleRange:
    case wotNamedCharacterStyleRange:
    case wotFootnote:
    case wotEndnote: return true;
    default: return false;
  }
}

}  // namespace

OpenController::OpenController() : iterator_(new WordDocumentIterator()), handler_(new OpenEventHandler()) {
  // This reference is the controller's own and is paired with the Release in the destructor.
  iterator_->AddRef();
  handler_->AddRef();
}

OpenController::~OpenController() {
  handler_->Release();
  iterator_->Release();
}

// The handler takes the same three objects with document and instance in the other order. A failed
// call is shown, the remaining set-up is skipped and Init still returns normally.
void OpenController::Init(IDispatch* instance, IDispatch* document, IDispatch* qnApplication) {
  instance_ = PVComPtr<IDispatch>::Share(instance);
  document_ = PVComPtr<IDispatch>::Share(document);
  application_ = PVComPtr<IDispatch>::Share(qnApplication);
  try {
    iterator_->Init(document);
    pvWordInvoke(iterator_, u"clearBICS", DISPATCH_METHOD, {}, nullptr);
    // The script must be known before the handler's Init, so language and file have to be set on
    // the controller before its own Init.
    handler_->SetScript(scriptLanguage_, scriptFile_);
    handler_->Init(document, instance, qnApplication);
    handler_->Globals().iterator = PVComPtr<IDispatch>::Share(iterator_);
    pvWordInvoke(iterator_, u"clearNCS", DISPATCH_METHOD, {}, nullptr);
    // Asked only after the handler's Init. Each name becomes one addNCS call on the iterator, and
    // the flags below follow only if the handler wants them.
    for (const std::u16string& name : handler_->StyleNames())
      pvWordInvoke(iterator_, u"addNCS", DISPATCH_METHOD, {pvWordTextArg(name)}, nullptr);
    if (handler_->WantBics())
      for (LONG flag : kBicsSearches) pvWordInvoke(iterator_, u"addBICS", DISPATCH_METHOD, {pvWordLongArg(flag)}, nullptr);
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
  }
}

LONG OpenController::ParagraphsSkipped() { return pvWordLong(iterator_, u"paragraphsSkipped"); }

PVComPtr<WordObject> OpenController::DocumentItem() {
  PVComPtr<IDispatch> content = pvWordObject(document_.Get(), u"Content");
  PVComPtr<WordObject> item(new WordObject());
  item->AddRef();
  // The item spans the whole document, from 0 to the end of its content.
  item->Set(wotDocument, 0, pvWordLong(content.Get(), u"End"), document_);
  return item;
}

LONG OpenController::Next() {
  try {
    return Step();
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
    return kStop;
  }
}

// Returns kStop, kFinished or a count of paragraphs that the import loop adds to its total.
LONG OpenController::Step() {
  // True on the first call only, as long as no macro has set either item: current_ is filled here
  // even when the start event fails.
  if (!current_ && !previous_) {
    const enOpenEventReturns answer = handler_->StartDocument(document_.Get(), false);
    current_ = DocumentItem();
    return answer == oerFailed ? kStop : ParagraphsSkipped();
  }
  PVComPtr<WordObject> item = iterator_->Next();
  // No further item means the walk is over. The same handler function is called again, now with
  // true for the end of the document.
  if (!item) {
    const enOpenEventReturns answer = handler_->StartDocument(document_.Get(), true);
    current_ = DocumentItem();
    return answer == oerFailed ? kStop : kFinished;
  }
  // Both items move on before the event runs, so a script that asks the controller during its
  // event sees the item being processed.
  previous_ = current_;
  current_ = item;
  bool hasEvent = true;
  const enOpenEventReturns answer = RunEvent(*item.Get(), hasEvent);
  // An item without an event ends the import like a failed one, and both are selected for the user
  // to see.
  if (!hasEvent || answer == oerFailed) {
    pvSelectFailedItem(*item.Get());
    return kStop;
  }
  // A paragraph counts when its end is reached, not at its start. With 2 paragraphs skipped, a
  // paragraph end gives 3 and any other item gives 2.
  return ParagraphsSkipped() + (item->Type() == wotParagraphEnd ? 1 : 0);
}

enOpenEventReturns OpenController::RunEvent(WordObject& item, bool& hasEvent) {
  switch (item.Type()) {
    case wotParagraph: return handler_->Paragraph(item.Object(), false);
    case wotParagraphEnd: return handler_->Paragraph(item.Object(), true);
    case wotTextRange: return handler_->TextRange(item.Object());
    default: break;
  }
  if (!hasItemEvent(item.Type())) {
    // hasEvent is what tells this case from an event that ran and failed; the return value is the
    // same.
    hasEvent = false;
    return oerFailed;
  }
  return handler_->ItemEvent(item.Type(), &item);
}

std::span<const PVMember<OpenController>> OpenController::Members() {
  using C = OpenController;
  static constexpr auto give = [](PVInvokeArgs& a, const PVComPtr<IDispatch>& held) {
    // Detaching a copy gives the caller a reference of its own and leaves the held pointer in
    // place.
    return a.GiveDispatch(S_OK, PVComPtr<IDispatch>(held).Detach());
  };
  static constexpr PVMember<C> kMembers[] = {
      {3, INVOKE_PROPERTYGET,
       [](C& s, PVInvokeArgs& a) {
         try {
           PVComPtr<IDispatch> paragraphs = pvWordObject(s.document_.Get(), u"Paragraphs");
           return a.GiveLong(S_OK, pvWordLong(paragraphs.Get(), u"Count"));
         } catch (const PVWordCallFailure& failure) {
           pvShowWordFailure(failure);
           return a.GiveLong(S_OK, 0);
         }
       }},
      {4, INVOKE_PROPERTYGET, [](C& s, PVInvokeArgs& a) { return give(a, s.instance_); }},
      {5, INVOKE_PROPERTYGET,
       [](C& s, PVInvokeArgs& a) {
         // The caller receives a counted reference, so one is added before the raw pointer is
         // handed out.
         s.iterator_->AddRef();
         return a.GiveDispatch(S_OK, s.iterator_);
       }},
      {6, INVOKE_PROPERTYGET, [](C& s, PVInvokeArgs& a) { return give(a, s.document_); }},
      {6, INVOKE_PROPERTYPUTREF,
       [](C& s, PVInvokeArgs& a) {
         // Changes only the controller's document; the iterator and handler keep the one they got
         // in Init.
         s.document_ = PVComPtr<IDispatch>::Share(a.Object(0));
         return S_OK;
       }},
      {7, INVOKE_FUNC, [](C& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.Next()); }},
      {8, INVOKE_FUNC,
       [](C& s, PVInvokeArgs& a) {
         s.Init(a.Object(0), a.Object(1), a.Object(2));
         return S_OK;
       }},
      {10, INVOKE_PROPERTYGET,
       [](C& s, PVInvokeArgs& a) { return give(a, PVComPtr<IDispatch>::Share(s.current_.Get())); }},
      {10, INVOKE_PROPERTYPUTREF,
       [](C& s, PVInvokeArgs& a) {
         s.current_ = pvWordObjectOf(a.Object(0));
         return S_OK;
       }},
      {11, INVOKE_PROPERTYGET,
       [](C& s, PVInvokeArgs& a) { return give(a, PVComPtr<IDispatch>::Share(s.previous_.Get())); }},
      {11, INVOKE_PROPERTYPUTREF,
       [](C& s, PVInvokeArgs& a) {
         s.previous_ = pvWordObjectOf(a.Object(0));
         return S_OK;
       }},
      {12, INVOKE_PROPERTYGET, [](C& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.resumeRange_); }},
      {12, INVOKE_PROPERTYPUT,
       [](C& s, PVInvokeArgs& a) {
         s.resumeRange_ = a.Long(0);
         // The iterator does the walking and needs the value; the field here only answers the
         // property's get.
         pvWordPut(s.iterator_, u"resumeRange", pvWordLongArg(s.resumeRange_));
         return S_OK;
       }},
      {13, INVOKE_PROPERTYGET, [](C& s, PVInvokeArgs& a) { return a.GiveString(S_OK, pvAllocBstr(s.scriptFile_)); }},
      {13, INVOKE_PROPERTYPUT,
       [](C& s, PVInvokeArgs& a) {
         s.scriptFile_ = pvBstrView(a.String(0));
         return S_OK;
       }},
      {14, INVOKE_PROPERTYGET,
       [](C& s, PVInvokeArgs& a) { return a.GiveString(S_OK, pvAllocBstr(s.scriptLanguage_)); }},
      {14, INVOKE_PROPERTYPUT,
       [](C& s, PVInvokeArgs& a) {
         s.scriptLanguage_ = pvBstrView(a.String(0));
         return S_OK;
       }},
      {19, INVOKE_PROPERTYGET, [](C&, PVInvokeArgs& a) { return a.GiveBool(S_OK, VARIANT_FALSE); }},
  };
  return kMembers;
}
