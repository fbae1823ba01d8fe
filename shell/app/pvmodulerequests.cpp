/*
 * Carries out module requests on the open documents. Requests whose data is plain text are settled
 * first and leave the result untouched; those with a record then look up the document by path and
 * report kDone or kFailed in the request. A kind that no branch takes keeps kNotHandled, by which
 * the sender can tell it from a failure.
 */
#include "shell/app/pvmodulerequests.h"

#include "base/core/pvformat.h"
#include "platform/ui/pvmessageboxes.h"
#include "shell/app/pvappdocuments.h"

namespace {

constexpr int kSaveCommand = 57603;
constexpr int kInsertTextCommand = 144;
constexpr int kReloadCommand = 320;
constexpr PVUInt16 kMsgCannotOpen = 7096;

int outcome(bool done) { return done ? PVModuleRequest::kDone : PVModuleRequest::kFailed; }

void openAndRun(const std::u16string& data, PVAppDocuments& documents) {
  // Only the first newline separates: "a.txt", newline, "x", newline, "y" gives the path "a.txt"
  // and a text of two lines. Without a newline all of it is the path and the text is empty.
  const std::size_t lineEnd = data.find(u'\n');
  const std::u16string path = data.substr(0, lineEnd);
  const std::u16string text = lineEnd == std::u16string::npos ? std::u16string() : data.substr(lineEnd + 1);
  // A negative number means no such document, so an open one is reused and Open is called only for
  // the rest.
  int document = documents.FindByPath(path);
  if (document < 0) document = documents.Open(path);
  if (document < 0) {
    std::u16string message;
    pvErrorBox(pvFormatMessageString(message, kMsgCannotOpen, path.c_str()).c_str());
    return;
  }
  documents.Activate(document);
  documents.DispatchOnEditor(document, kInsertTextCommand, &text);
}

}  // namespace

void pvHandleModuleRequest(PVModuleRequest& request, PVAppDocuments& documents,
                           const std::function<bool(int)>& dispatchCurrent) {
  using R = PVModuleRequest;
  const bool record = request.subcode == R::kRecordData;
  switch (request.kind) {
    case R::kOpen:
    case R::kOpenOther:
      documents.Open(request.text);
      return;
    case R::kOpenAndRun:
      if (request.subcode == R::kTextData) openAndRun(request.text, documents);
      return;
    default: break;
  }
  // kClose is the one kind with both forms: without a record it goes to the current command
  // target, with one to the document named by the path.
  if (request.kind == R::kClose && !record) {
    if (dispatchCurrent) dispatchCurrent(kReloadCommand);
    return;
  }
  if (!record) return;
  const int document = documents.FindByPath(request.path);
  switch (request.kind) {
    case R::kSaveIfChanged:
      // A document that is not open fails, while an open one without changes is kDone with no save
      // command sent.
      if (document < 0) request.result = R::kFailed;
      else if (documents.GetChangeCount(document) > 0)
        request.result = outcome(documents.DispatchOnEditor(document, kSaveCommand, nullptr));
      else request.result = R::kDone;
      return;
    case R::kSaveAs:
      // The test for document >= 0 comes first, so SaveAs is not called with a negative number.
      request.result = outcome(document >= 0 && documents.SaveAs(document, request.second));
      return;
    case R::kIsOpen:
      request.result = outcome(document >= 0);
      return;
    case R::kClose:
      request.result = outcome(document >= 0 && documents.DispatchOnEditor(document, kReloadCommand, nullptr));
      return;
    default: return;
  }
}
