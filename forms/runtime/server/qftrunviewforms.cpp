#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/server/qftrunview.h"

bool QftOpenFormDocument(CLarkRunView& view, const std::string& path) {
  view.Stop(false);
  return view.LoadFormDocument(path) && view.Run(false);
}

bool QftLoadFormDocument(CLarkRunView& view, const std::string& path) {
  view.Shutdown();
  // The view holds its frame object (a modal host's): the file brings its own.
  if (CLarkFrameOb* frame = view.GetFrameObject()) {
    view.SetFrameOb(nullptr);
    frame->Discard();
  }
  const QftLoadedForm loaded = QftLoadFormFile(path, view);
  if (loaded.outcome == QftLoadedForm::kUnreadable) {
    view.CreateViewOb();
    return false;
  }
  return true;
}
