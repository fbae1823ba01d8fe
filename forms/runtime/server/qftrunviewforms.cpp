#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformload.h"
#include "forms/runtime/server/qftrunview.h"

bool CQftRunView::OpenFormDocument(const std::string& path) {
  Stop(false);
  return LoadFormDocument(path) && Run(false);
}

bool CQftRunView::LoadFormDocument(const std::string& path) {
  Shutdown();
  // The view holds its frame object (a modal host's): the file brings its own.
  if (CLarkFrameOb* frame = GetFrameObject()) {
    SetFrameOb(nullptr);
    frame->Discard();
  }
  const QftLoadedForm loaded = QftLoadFormFile(path, *this);
  if (loaded.outcome == QftLoadedForm::kUnreadable) {
    CreateViewOb();
    return false;
  }
  return true;
}
