#include "shell/wx/panes/pvwxassetpane.h"

#include "assets/wx/chooser/fxwxchooserwnd.h"
#include "platform/wx/pvwxtext.h"
#include "shell/wx/frame/pvwxdockingview.h"

#include <wx/frame.h>
#include <wx/sizer.h>

FXWxChooserWnd* pvInstallAssetChooser(PVWxDockingView& view, PVAppProfile* profile) {
  wxWindow* inner = view.GetInnerWindow();
  if (!inner) return nullptr;
  if (wxSizer* sizer = inner->GetSizer()) sizer->Clear(true);
  auto* chooser = new FXWxChooserWnd(inner, profile);
  if (wxSizer* sizer = inner->GetSizer()) sizer->Add(chooser, 1, wxEXPAND);
  inner->Layout();
  view.saveState = [chooser] {
    chooser->SaveState();
    chooser->CloseViewer();
  };
  view.initialise = [chooser](bool) { chooser->ResetTrees(true); };
  chooser->onContextMenu = [&view](const wxPoint& at) {
    view.ShowContextMenu(view.GetWindow()->ScreenToClient(at), false);
  };
  chooser->onStatusText = [chooser](const std::u16string& text) {
    if (auto* frame = wxDynamicCast(wxGetTopLevelParent(chooser), wxFrame)) frame->SetStatusText(pvToWx(text));
  };
  view.SetOwnMenu(
      [chooser] {
        std::vector<PVViewMenuItem> items;
        for (const FXFoldersTree::MenuEntry& entry : chooser->AppendContextMenu())
          items.push_back({entry.command, entry.text, entry.enabled});
        return items;
      },
      [chooser](int command) { return chooser->HandleCommand(command); });
  return chooser;
}
