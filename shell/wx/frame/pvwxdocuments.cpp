#include "shell/wx/frame/pvwxdocuments.h"

#include "layout/wx/pvwximageloader.h"
#include "shell/app/pvapp.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "shell/wx/frame/pvmainframe.h"
#include "shell/wx/docwindow/pvwxdocframe.h"
#include "shell/wx/frame/pvwxfrontend.h"

PVWxDocuments::PVWxDocuments(PVApp& app, PVWxFrontEnd& front)
    : app_(app), front_(front), services_(app), manager_(services_, *this, app.GetDocTemplates()) {
  app_.SetDocuments(&manager_);
  app_.SetBrowserAvailable(PVWxWebBrowser::IsAvailable());
  // Pictures of documents are decoded by the toolkit so that the windows can draw them.
  static PVWxImageLoader pictures;
  pvSetImageLoader(&pictures);
}

PVWxDocuments::~PVWxDocuments() {
  app_.SetDocuments(nullptr);
  // The remaining documents go, and their windows with them.
  while (manager_.GetCount() > 0) manager_.Close(manager_.GetCount() - 1);
}

std::unique_ptr<PVDocWindow> PVWxDocuments::CreateDocWindow(PVDoc& document) {
  PVMainFrame* frame = front_.GetFrame();
  if (!frame) return nullptr;
  auto* child = new PVWxDocFrame(frame, document, manager_);
  // The first document window fills the workbook.
  child->Show();
  return std::make_unique<PVWxDocWindow>(child);
}
