/*
 * Answers calls on the application, its documents, and a document's window, view and subdocuments.
 * Each class lists its members in a table that pairs a dispatch id and an invoke kind with a
 * function taking the object and the call's arguments. The application, its document list and the
 * document objects share one session, which Open adds to and Close and Quit take from. Window,
 * view and subdocuments objects are made anew on each get and keep their settings in the shared
 * document data, so two of them for one document agree.
 */
#include "wordimport/model/pvwordapplication.h"

#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"
#include "wordimport/model/pvwordobjects.h"
#include "wordimport/readers/pvwordopen.h"
#include "wordimport/readers/pvwordreadmessages.h"

#include <algorithm>

// Each application gets a session of its own, so a document opened through one is not listed by
// another.
IDispatch* pvCreateWordApplication() { return pvNewWordObject<PVWdApplication>(); }

std::span<const PVMember<PVWdApplication>> PVWdApplication::Members() {
  static constexpr PVMember<PVWdApplication> kMembers[] = {
      {kWdIdVersion, INVOKE_PROPERTYGET, [](PVWdApplication&, PVInvokeArgs& a) { return pvGiveWordText(a, u"16.0"); }},
      {kWdIdDocuments, INVOKE_PROPERTYGET,
       [](PVWdApplication& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdDocuments>(a, s.session_); }},
      {kWdIdActiveWindow, INVOKE_PROPERTYGET,
       [](PVWdApplication& s, PVInvokeArgs& a) {
         // An empty list has no back(), so this test must come first. The active window belongs to
         // the last document still open: open A and B, close B, and it is A's.
         if (s.session_->documents.empty()) return pvWordFail(kPVWordNoSuchMember, 63628, u"ActiveWindow");
         return pvGiveWordObject<PVWdWindow>(a, s.session_->documents.back());
       }},
      {kWdIdQuit, INVOKE_FUNC,
       [](PVWdApplication& s, PVInvokeArgs&) {
         // Marks the documents before the list lets go of them, as objects a caller still holds
         // share the same data. The session itself stays, so Open can add to it again after Quit.
         for (const PVWordDocumentRef& document : s.session_->documents) document->closed = true;
         s.session_->documents.clear();
         return S_OK;
       }},
  };
  return kMembers;
}

// Adds the document to the session only after its file was read, so a failed read leaves the list
// as it was. A path opened twice gives two separate documents.
HRESULT PVWdDocuments::Open(PVInvokeArgs& args) {
  VARIANT name;
  VariantInit(&name);
  // Converts into a local variant so the caller's argument keeps its type. The string belongs to
  // that variant, hence the copy into path before VariantClear.
  HRESULT hr = VariantChangeType(&name, &args[0], 0, VT_BSTR);
  if (FAILED(hr)) return hr;
  const std::u16string path(pvBstrView(name.bstrVal));
  VariantClear(&name);
  auto document = std::make_shared<PVWordDocumentData>();
  PVWordReadFailure failure;
  if (!pvOpenWordFile(pvToUtf8(path), document->story, failure))
    return pvWordFailWith(failure.message == kPVWordMsgNoConverter ? kPVWordCannotConvert : E_FAIL,
                          pvWordFailureText(failure, path));
  document->fullName = path;
  // "/in/a.doc" has its last slash at 3, so the name starts at 4: "a.doc". A path without a slash
  // is its own name.
  const std::size_t slash = path.find_last_of(u'/');
  document->name = slash == std::u16string::npos ? path : path.substr(slash + 1);
  session_->documents.push_back(document);
  return pvGiveWordObject<PVWdDocument>(args, document, session_);
}

// A number picks by position, anything else by name. pvWordLongArgument refuses strings, so "2" is
// looked up as a name, not as the second document.
HRESULT PVWdDocuments::Item(PVInvokeArgs& args) {
  const auto& documents = session_->documents;
  LONG index = 0;
  if (pvWordLongArgument(args[0], index)) {
    // Positions count from 1: with two documents, 2 gives documents[1], while 0 and 3 fail.
    if (index < 1 || index > LONG(documents.size())) return pvWordFail(kPVWordNoSuchMember, 63628, u"");
    return pvGiveWordObject<PVWdDocument>(args, documents[index - 1], session_);
  }
  VARIANT name;
  VariantInit(&name);
  if (FAILED(VariantChangeType(&name, &args[0], 0, VT_BSTR))) return DISP_E_TYPEMISMATCH;
  const std::u16string wanted(pvBstrView(name.bstrVal));
  VariantClear(&name);
  // An exact match, case included, on the file name or the whole path. If two documents share a
  // name, the one listed first wins.
  for (const PVWordDocumentRef& document : documents)
    if (document->name == wanted || document->fullName == wanted)
      return pvGiveWordObject<PVWdDocument>(args, document, session_);
  return pvWordFail(kPVWordNoSuchMember, 63628, wanted);
}

std::span<const PVMember<PVWdDocuments>> PVWdDocuments::Members() {
  // Count and Item read the live session: closing item 1 of three moves the old item 2 to place 1,
  // so a loop that closes documents should run from the last.
  static constexpr PVMember<PVWdDocuments> kMembers[] = {
      {kWdIdCount, INVOKE_PROPERTYGET,
       [](PVWdDocuments& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, LONG(s.session_->documents.size())); }},
      {kWdIdItem, INVOKE_FUNC, [](PVWdDocuments& s, PVInvokeArgs& a) { return s.Item(a); }},
      {kWdIdOpen, INVOKE_FUNC, [](PVWdDocuments& s, PVInvokeArgs& a) { return s.Open(a); }},
  };
  return kMembers;
}

HRESULT PVWdDocument::Range(PVInvokeArgs& args) {
  const std::int32_t size = document_->story.size();
  LONG start = 0;
  LONG end = size;
  // An omitted argument keeps its default, so Range without arguments covers the whole story; a
  // string is a type mismatch even when it holds digits.
  if (pvWordHasArgument(args[0]) && !pvWordLongArgument(args[0], start)) return DISP_E_TYPEMISMATCH;
  if (pvWordHasArgument(args[1]) && !pvWordLongArgument(args[1], end)) return DISP_E_TYPEMISMATCH;
  // Start is clamped first because it is the lower bound for end. In a story of 100, (-5, 500)
  // gives 0 to 100 and (50, 20) gives the empty range 50 to 50.
  start = std::clamp<LONG>(start, 0, size);
  end = std::clamp<LONG>(end, start, size);
  return pvGiveWordRange(args, document_, start, end);
}

HRESULT PVWdDocument::Close() {
  document_->closed = true;
  auto& documents = session_->documents;
  // Compares shared pointers, so another document opened from the same path stays. A second Close
  // finds nothing to remove and still succeeds.
  documents.erase(std::remove(documents.begin(), documents.end(), document_), documents.end());
  return S_OK;
}

std::span<const PVMember<PVWdDocument>> PVWdDocument::Members() {
  using K = PVWdCollectionKind;
  static constexpr PVMember<PVWdDocument> kMembers[] = {
      {kWdIdParagraphs, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) {
         std::vector<std::int32_t> all(s.document_->story.paragraphs.size());
         for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::int32_t>(i);
         return pvGiveWordObject<PVWdCollection>(a, s.document_, K::kParagraphs, std::move(all));
       }},
      {kWdIdContent, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) { return pvGiveWordRange(a, s.document_, 0, s.document_->story.size()); }},
      {kWdIdRange, INVOKE_FUNC, [](PVWdDocument& s, PVInvokeArgs& a) { return s.Range(a); }},
      {kWdIdStyles, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) {
         // The list stays empty because a styles collection counts and searches story.styles
         // itself.
         return pvGiveWordObject<PVWdCollection>(a, s.document_, K::kStyles, std::vector<std::int32_t>{});
       }},
      {kWdIdTablesOfContents, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) {
         const PVWordStory& story = s.document_->story;
         return pvGiveWordObject<PVWdCollection>(a, s.document_, K::kTablesOfContents,
                                                 PVWdCollection::In(story, K::kTablesOfContents, 0, story.size()));
       }},
      {kWdIdTablesOfAuthorities, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) {
         const PVWordStory& story = s.document_->story;
         return pvGiveWordObject<PVWdCollection>(a, s.document_, K::kTablesOfAuthorities,
                                                 PVWdCollection::In(story, K::kTablesOfAuthorities, 0, story.size()));
       }},
      {kWdIdSubdocuments, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdSubdocuments>(a, s.document_); }},
      // Revisions are accepted as the document is read.
      {kWdIdAcceptAllRevisions, INVOKE_FUNC, [](PVWdDocument&, PVInvokeArgs&) { return S_OK; }},
      {kWdIdActiveWindow, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdWindow>(a, s.document_); }},
      {kWdIdName, INVOKE_PROPERTYGET, [](PVWdDocument& s, PVInvokeArgs& a) { return pvGiveWordText(a, s.document_->name); }},
      {kWdIdFullName, INVOKE_PROPERTYGET,
       [](PVWdDocument& s, PVInvokeArgs& a) { return pvGiveWordText(a, s.document_->fullName); }},
      {kWdIdClose, INVOKE_FUNC, [](PVWdDocument& s, PVInvokeArgs&) { return s.Close(); }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdWindow>> PVWdWindow::Members() {
  // Visible stands twice, once to read and once to write, told apart by the invoke kind.
  static constexpr PVMember<PVWdWindow> kMembers[] = {
      {kWdIdVisible, INVOKE_PROPERTYGET,
       [](PVWdWindow& s, PVInvokeArgs& a) { return pvGiveWordFlag(a, s.document_->windowVisible); }},
      {kWdIdVisible, INVOKE_PROPERTYPUT,
       [](PVWdWindow& s, PVInvokeArgs& a) {
         // VARIANT_TRUE is -1, so testing against VARIANT_FALSE takes any nonzero value as true.
         s.document_->windowVisible = a.Bool(0) != VARIANT_FALSE;
         return S_OK;
       }},
      {kWdIdView, INVOKE_PROPERTYGET,
       [](PVWdWindow& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdView>(a, s.document_); }},
      {kWdIdActivePane, INVOKE_PROPERTYGET,
       [](PVWdWindow& s, PVInvokeArgs& a) { return pvGiveWordObject<PVWdWindow>(a, s.document_); }},
      {kWdIdSelection, INVOKE_PROPERTYGET,
       [](PVWdWindow& s, PVInvokeArgs& a) {
         const PVWordSpan& selected = s.document_->selection;
         return pvGiveWordRange(a, s.document_, selected.start, selected.end);
       }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdView>> PVWdView::Members() {
  static constexpr PVMember<PVWdView> kMembers[] = {
      {kWdIdType, INVOKE_PROPERTYGET, [](PVWdView& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.document_->viewType); }},
      {kWdIdType, INVOKE_PROPERTYPUT,
       [](PVWdView& s, PVInvokeArgs& a) {
         s.document_->viewType = a.Long(0);
         return S_OK;
       }},
      {kWdIdSplitSpecial, INVOKE_PROPERTYGET,
       [](PVWdView& s, PVInvokeArgs& a) { return a.GiveLong(S_OK, s.document_->splitSpecial); }},
      {kWdIdSplitSpecial, INVOKE_PROPERTYPUT,
       [](PVWdView& s, PVInvokeArgs& a) {
         s.document_->splitSpecial = a.Long(0);
         return S_OK;
       }},
  };
  return kMembers;
}

std::span<const PVMember<PVWdSubdocuments>> PVWdSubdocuments::Members() {
  // Count is fixed at 0, whatever Expanded was set to.
  static constexpr PVMember<PVWdSubdocuments> kMembers[] = {
      {kWdIdCount, INVOKE_PROPERTYGET, [](PVWdSubdocuments&, PVInvokeArgs& a) { return a.GiveLong(S_OK, 0); }},
      {kWdIdExpanded, INVOKE_PROPERTYGET,
       [](PVWdSubdocuments& s, PVInvokeArgs& a) { return pvGiveWordFlag(a, s.document_->subdocumentsExpanded); }},
      {kWdIdExpanded, INVOKE_PROPERTYPUT,
       [](PVWdSubdocuments& s, PVInvokeArgs& a) {
         s.document_->subdocumentsExpanded = a.Bool(0) != VARIANT_FALSE;
         return S_OK;
       }},
  };
  return kMembers;
}
