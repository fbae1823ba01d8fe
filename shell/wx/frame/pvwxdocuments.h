#pragma once

#include "shell/app/pvappdocservices.h"
#include "shell/docroad/pvdocmanager.h"

#include <memory>

class PVApp;
class PVWxFrontEnd;

// The documents of the program in the wx layer: the application's document
// services, a child frame of the main frame's workbook
// for every document, and the document manager the application walks.
class PVWxDocuments : public PVDocWindowFactory {
public:
  PVWxDocuments(PVApp& app, PVWxFrontEnd& front);
  ~PVWxDocuments() override;

  std::unique_ptr<PVDocWindow> CreateDocWindow(PVDoc& document) override;
  PVDocManager& GetManager() { return manager_; }

private:
  PVApp& app_;
  PVWxFrontEnd& front_;
  PVAppDocServices services_;
  PVDocManager manager_;
};
