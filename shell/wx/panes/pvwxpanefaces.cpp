#include "shell/wx/panes/pvwxpanefaces.h"

#include "engine/host/pvenginehost.h"
#include "platform/wx/pvwxtext.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvappdocuments.h"
#include "panes/pvexternalentitypanes.h"
#include "panes/find/pvfindactiveeditor.h"
#include "panes/wx/pvwxentityface.h"
#include "panes/wx/pvwxfindsheet.h"
#include "shell/wx/panes/pvwxresultsface.h"

#include <wx/aui/framemanager.h>

void PVWxPaneFaces::Dock(wxWindow* panel, const char* name, const wxString& caption, bool bottom) {
  wxAuiPaneInfo info;
  info.Name(name).Caption(caption).BestSize(panel->GetSize()).MinSize(200, 120).FloatingSize(panel->GetSize()).Hide();
  if (bottom) info.Bottom();
  else info.Right();
  dock_.AddPane(panel, info);
  dock_.Update();
}

void PVWxPaneFaces::MakeResultsFace(PVResultsPane& pane) {
  PVApp& app = app_;
  pane.SetViewActivator([&app](PVDocEditor& editor) {
    PVAppDocuments& documents = app.GetDocuments();
    for (int i = 0; i < documents.GetCount(); ++i)
      if (documents.GetEditor(i) == &editor) documents.Activate(i);
  });
  auto* face = new PVWxResultsFace(&frame_, dock_, pane, pvToWx(app_.GetProductText(PVEngineHost::kProductTitle)));
  Dock(face, "ValidationResults", "Validation Results", true);
}

void PVWxPaneFaces::MakeEntityFace(PVEntityDeclPane& pane, int paneType) {
  const bool data = paneType == PVExtDataEntityPane::kPaneType;
  auto* face = new PVWxEntityFace(&frame_, dock_, pane, data);
  Dock(face, data ? "DataEntities" : "TextEntities", data ? "External Data Entities" : "External Text Entities",
       false);
}

void PVWxPaneFaces::MakeFindFace(PVFindReplacePane& pane) {
  pane.SetFace(std::make_unique<PVWxFindFace>(
      &frame_, pane, [&pane](const PVFindReplacePane::Command& command) { pvDispatchFindCommand(pane, command); }));
}
