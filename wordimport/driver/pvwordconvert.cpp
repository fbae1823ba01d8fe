/*
 * Opens a word-processor document and imports it into the editor's document. OpenWordDocument
 * starts the word processor if none is set, opens the file and prepares it for the walk;
 * ProcessWordDocument then checks that both applications and both documents are present and runs
 * the import. RunImport joins an OpenController, which does the work item by item, to a progress
 * dialog, which shows the count and reports Cancel. A macro can also set the four objects itself
 * through Members, so opening here is not required before processing.
 */
#include "wordimport/driver/pvwordconvert.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvclassobjects.h"
#include "platform/text/pvutf.h"
#include "platform/ui/pvmsgbox.h"
#include "platform/ui/pvuserinterface.h"
#include "wordimport/driver/pvimportprogress.h"
#include "wordimport/driver/pvopencontroller.h"
#include "wordimport/driver/pvtargeteditgroup.h"
#include "wordimport/model/pvwordapplication.h"
#include "wordimport/model/pvwordcomobject.h"
#include "wordimport/typelib/pvimportstrings.h"
#include "wordimport/walker/pvwordcall.h"
#include "wordimport/walker/pvwordfailurebox.h"

#include <cstdlib>

namespace {

// The oldest version of the word processor the import works with.
constexpr double kLeastVersion = 9.0;
constexpr LONG kDoNotSave = 0;
constexpr LONG kNormalView = 1;

// COM Automation's mark for an optional argument left out. Quit and Close take two more arguments
// after the save option, and these are filled with it.
VARIANT missing() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

// The leading number of a version text ("16.0", "8.0b").
double versionNumber(const std::u16string& version) { return std::strtod(pvToUtf8(version).c_str(), nullptr); }

void quit(IDispatch* application) {
  pvWordInvoke(application, u"Quit", DISPATCH_METHOD, {pvWordLongArg(kDoNotSave), missing(), missing()}, nullptr);
}

// Shown by the user interface itself and not through Alert, since the editor's application may be
// the very object that is absent.
void initError(int string) {
  pvUserInterface().ShowMessageBox(pvImportString(string), pvImportString(kStrInitError), pvmb::kOk);
}

}  // namespace

// Speaks through the editor's application object; if that call fails, the failure box appears
// instead.
void WordConvert::Alert(int string) {
  try {
    pvWordInvoke(qnApplication_.Get(), u"Alert", DISPATCH_METHOD, {pvWordTextArg(pvImportString(string))}, nullptr);
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
  }
}

// A failure while reading the version is not caught here but in OpenWordDocument.
bool WordConvert::StartWordProcessor() {
  PVComPtr<IDispatch> application;
  if (FAILED(CoCreateInstance(CLSID_PVWordApplication, nullptr, CLSCTX_ALL, IID_IDispatch, application.PutVoid())) ||
      !application) {
    Alert(kStrNoWordProcessor);
    return false;
  }
  // Only the leading number counts: "16.0" passes as 16, "8.0b" is refused as 8, and a text
  // without a number reads as 0 and is refused too.
  if (versionNumber(pvWordText(application.Get(), u"Version")) < kLeastVersion) {
    // This instance was created a moment ago and nothing else here holds it, so it is quit before
    // it is dropped.
    quit(application.Get());
    Alert(kStrOldWordProcessor);
    return false;
  }
  // Kept only once the version is accepted, so a refused start leaves the member null.
  wordApplication_ = application;
  return true;
}

bool WordConvert::OpenWordDocument(const std::u16string& path) {
  // Remembers whether this call started the word processor, which decides below whether a failed
  // open may quit it.
  bool started = false;
  try {
    if (!wordApplication_) {
      if (!StartWordProcessor()) return false;
      started = true;
    }
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
    return false;
  }
  PVComPtr<IDispatch> document;
  try {
    PVComPtr<IDispatch> documents = pvWordObject(wordApplication_.Get(), u"Documents");
    try {
      document = pvWordObject(documents.Get(), u"Open", {pvWordTextArg(path)});
    } catch (const PVWordCallFailure& failure) {
      // A kind of file the layer cannot read without a converter.
      if (failure.code == kPVWordCannotConvert) Alert(kStrNoWordProcessor);
      else pvShowWordFailure(failure);
      // The user has been told, so the outer handler only cleans up and shows no second box. The
      // document is still null here, and its Close is skipped.
      throw;
    }
    PVComPtr<IDispatch> window = pvWordObject(document.Get(), u"ActiveWindow");
    pvWordPut(window.Get(), u"Visible", pvWordBoolArg(false));
    // Settles tracked changes first, so that the walk meets the resulting text.
    pvWordInvoke(document.Get(), u"AcceptAllRevisions", DISPATCH_METHOD, {}, nullptr);
    // A try of its own: subdocuments that cannot be expanded are reported, but the document still
    // counts as opened.
    try {
      PVComPtr<IDispatch> subdocuments = pvWordObject(document.Get(), u"Subdocuments");
      pvWordPut(subdocuments.Get(), u"Expanded", pvWordBoolArg(true));
    } catch (const PVWordCallFailure& failure) {
      pvUserInterface().ShowMessageBox(pvWordFailureCaption(failure.code), failure.description, pvmb::kOk);
    }
    PVComPtr<IDispatch> active = pvWordObject(wordApplication_.Get(), u"ActiveWindow");
    PVComPtr<IDispatch> view = pvWordObject(active.Get(), u"View");
    // With a special pane open, the view to switch is that of the active pane and not that of the
    // window.
    if (pvWordLong(view.Get(), u"SplitSpecial") != 0) {
      PVComPtr<IDispatch> pane = pvWordObject(active.Get(), u"ActivePane");
      view = pvWordObject(pane.Get(), u"View");
    }
    pvWordPut(view.Get(), u"Type", pvWordLongArg(kNormalView));
    // Stored last, so a failed open leaves a document set earlier untouched.
    wordDocument_ = document;
    return true;
  } catch (const PVWordCallFailure&) {
    try {
      if (document) pvWordInvoke(document.Get(), u"Close", DISPATCH_METHOD, {pvWordLongArg(kDoNotSave), missing(), missing()}, nullptr);
      // A word processor that was already set keeps running. Resetting the pointer lets the next
      // call start a new one.
      if (started) {
        quit(wordApplication_.Get());
        wordApplication_.Reset();
      }
    } catch (const PVWordCallFailure&) {
      // What cannot be closed stays open: the open already failed.
    }
    return false;
  }
}

// Reports only the first object found absent, in this order; the comma expressions show the
// message and then yield false.
bool WordConvert::CheckPreconditions() {
  if (!wordApplication_) return initError(kStrNoWordApplication), false;
  if (!wordDocument_) return initError(kStrNoWordDocument), false;
  if (!qnApplication_) return initError(kStrNoQnApplication), false;
  if (!qnDocument_) return initError(kStrNoQnDocument), false;
  return true;
}

bool WordConvert::ProcessWordDocument() {
  // Must come before the edit group, which is opened on the target document tested here.
  if (!CheckPreconditions()) return false;
  // One undo step of the target document, however the import ends.
  PVTargetEditGroup group(qnDocument_.Get());
  try {
    return RunImport();
  } catch (const PVWordCallFailure& failure) {
    pvShowWordFailure(failure);
    return false;
  }
}

bool WordConvert::RunImport() {
  std::unique_ptr<PVImportProgress> progress = pvMakeImportProgress();
  PVComPtr<IDispatch> paragraphs = pvWordObject(wordDocument_.Get(), u"Paragraphs");
  // The paragraph count is the bar's upper end, and the results of Next move the bar towards it:
  // in a document of 40 paragraphs, 10 completed put it at a quarter.
  progress->SetRange(0, pvWordLong(paragraphs.Get(), u"Count"));
  progress->SetPosition(0);
  progress->SetCaption(std::u16string(pvImportString(kStrProcessing)) + pvWordText(wordDocument_.Get(), u"Name") +
                       u"...");
  progress->SetStatic(PVImportProgress::kItemStatic, u"");
  progress->SetStatic(PVImportProgress::kDetailStatic, u"");

  PVComPtr<OpenController> controller(new OpenController());
  controller->AddRef();
  // Before Init, which passes both texts on to the event handler.
  controller->SetScript(scriptLanguage_, scriptFile_);
  // The target document goes first, as the controller's instance, and the document to be read
  // second.
  controller->Init(qnDocument_.Get(), wordDocument_.Get(), qnApplication_.Get());

  bool ok = false;
  bool cancelled = false;
  long processed = 0;
  // The starting 0 only lets the loop begin. kStop ends it with ok still false.
  for (LONG result = 0; result != OpenController::kStop;) {
    // Tested before each step, so a click takes effect between two items and does not cut an event
    // short.
    if (progress->CancelPending()) {
      cancelled = true;
      break;
    }
    result = controller->Next();
    // Zero means no paragraph was completed and leaves the bar alone; kFinished is negative and is
    // not added either.
    if (result > 0) {
      processed += result;
      progress->SetPosition(processed);
    }
    // Zero is included here: an item was processed even if it completed no paragraph.
    if (result >= 0)
      progress->SetStatic(PVImportProgress::kItemStatic, std::u16string(pvImportString(kStrProcessed)) +
                                                              std::u16string(pvImportItemLabel(controller->CurrentKind())));
    if (result == OpenController::kFinished) {
      ok = true;
      break;
    }
  }
  // The second test catches a click that came after the loop's last one. It only brings up the
  // message; the result stays as the loop left it.
  if (cancelled || progress->CancelPending()) Alert(kStrOpenCancelled);
  return ok;
}

std::span<const PVMember<WordConvert>> WordConvert::Members() {
  using W = WordConvert;
  using Slot = PVComPtr<IDispatch> W::*;
  static constexpr auto get = [](W& s, PVInvokeArgs& a, Slot slot) {
    // The copy takes its own reference for the caller, so the member keeps its object.
    return a.GiveDispatch(S_OK, PVComPtr<IDispatch>(s.*slot).Detach());
  };
  static constexpr auto put = [](W& s, PVInvokeArgs& a, Slot slot) {
    // Any object is accepted here. A word processor set this way does not go through the version
    // test, which applies only to one started by this class.
    s.*slot = PVComPtr<IDispatch>::Share(a.Object(0));
    return S_OK;
  };
  static constexpr PVMember<W> kMembers[] = {
      {1, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.count_); }},
      {1, INVOKE_PROPERTYPUT, [](W& s, PVInvokeArgs& a) { return s.count_ = a.Long(0), S_OK; }},
      {2, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.countCompleted_); }},
      {2, INVOKE_PROPERTYPUT, [](W& s, PVInvokeArgs& a) { return s.countCompleted_ = a.Long(0), S_OK; }},
      {3, INVOKE_FUNC,
       [](W& s, PVInvokeArgs& a) { return a.GiveBool(S_OK, s.ProcessWordDocument() ? VARIANT_TRUE : VARIANT_FALSE); }},
      {5, INVOKE_FUNC,
       [](W& s, PVInvokeArgs& a) {
         const bool ok = s.OpenWordDocument(std::u16string(pvBstrView(a.String(0))));
         return a.GiveBool(S_OK, ok ? VARIANT_TRUE : VARIANT_FALSE);
       }},
      {6, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return get(s, a, &W::wordDocument_); }},
      {6, INVOKE_PROPERTYPUTREF, [](W& s, PVInvokeArgs& a) { return put(s, a, &W::wordDocument_); }},
      {7, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return get(s, a, &W::qnDocument_); }},
      {7, INVOKE_PROPERTYPUTREF, [](W& s, PVInvokeArgs& a) { return put(s, a, &W::qnDocument_); }},
      {9, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return get(s, a, &W::qnApplication_); }},
      {9, INVOKE_PROPERTYPUTREF, [](W& s, PVInvokeArgs& a) { return put(s, a, &W::qnApplication_); }},
      {10, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return get(s, a, &W::wordApplication_); }},
      {10, INVOKE_PROPERTYPUTREF, [](W& s, PVInvokeArgs& a) { return put(s, a, &W::wordApplication_); }},
      {13, INVOKE_PROPERTYGET, [](W& s, PVInvokeArgs& a) { return a.GiveString(S_OK, pvAllocBstr(s.scriptFile_)); }},
      {13, INVOKE_PROPERTYPUT, [](W& s, PVInvokeArgs& a) { return s.scriptFile_ = pvBstrView(a.String(0)), S_OK; }},
      {14, INVOKE_PROPERTYGET,
       [](W& s, PVInvokeArgs& a) { return a.GiveString(S_OK, pvAllocBstr(s.scriptLanguage_)); }},
      {14, INVOKE_PROPERTYPUT,
       [](W& s, PVInvokeArgs& a) { return s.scriptLanguage_ = pvBstrView(a.String(0)), S_OK; }},
  };
  return kMembers;
}
