#pragma once

#include "shell/pvappdocservices.h"
#include "shell/pvdocmanager.h"

#include <memory>

class PVApp;
class PVWxFrontEnd;

// The documents of the program in the wx layer: the application's document
// services with a save dialog, a child frame of the main frame's workbook
// for every document, and the document manager the application walks.
class PVWxDocuments : public PVDocWindowFactory {
public:
  PVWxDocuments(PVApp& app, PVWxFrontEnd& front);
  ~PVWxDocuments() override;

  std::unique_ptr<PVDocWindow> CreateDocWindow(PVDoc& document) override;
  PVDocManager& GetManager() { return manager_; }

private:
  class Services : public PVAppDocServices {
  public:
    using PVAppDocServices::PVAppDocServices;
    std::optional<std::u16string> PromptFileName(int titleMessage, std::u16string_view proposed) override;
  };

  PVApp& app_;
  PVWxFrontEnd& front_;
  Services services_;
  PVDocManager manager_;
};
