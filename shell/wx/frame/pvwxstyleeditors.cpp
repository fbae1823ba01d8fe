/*
 * Connects the style editors to the main frame, the application's profile and the browser control
 * through installed windows and callbacks, which pvRemoveWxStyleEditors resets. The size callbacks
 * fetch gApp and its profile at each call, so they cope with either being null.
 */
#include "shell/wx/frame/pvwxstyleeditors.h"

#include "platform/registry/pvappprofile.h"
#include "shell/app/pvapp.h"
#include "platform/wx/browser/pvwxwebbrowser.h"
#include "styleeditor/pvstylecommands.h"
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/wx/pvwxcreateselector.h"
#include "styleeditor/wx/pvwxcsseditor.h"
#include "styleeditor/wx/pvwxquickstyles.h"
#include "styleeditor/wx/pvwxstylelist.h"
#include "styleeditor/wx/pvwxstylepreview.h"
#include "styleeditor/wx/pvwxstylepropsheet.h"

namespace {

// Fits the browser control to the preview interface. It is held by value, so the control object
// lives exactly as long as the preview.
class BrowserPreview final : public PVStylePreviewWindow {
public:
  bool Create(wxWindow* parent, int id) { return browser_.Create(parent, id); }
  wxWindow* GetWindow() const override { return browser_.GetWindow(); }
  void SetPage(const std::u16string& html) override { browser_.SetPage(html); }

private:
  PVWxWebBrowser browser_;
};

}  // namespace

void pvInstallWxStyleEditors(wxWindow* frame) {
  pvInstallWxCssEditor(frame);
  pvSetCreateSelectorSize([](const wxSize& defaultSize) {
    const PVAppProfile* profile = gApp ? gApp->GetProfile() : nullptr;
    // Width and height fall back separately: with only a width of 400 stored and a default of 300
    // by 200, the result is 400 by 200.
    if (!profile) return defaultSize;
    return wxSize(int(profile->GetInt(u"Create Selector Dialog", u"width", defaultSize.x)),
                  int(profile->GetInt(u"Create Selector Dialog", u"height", defaultSize.y)));
  });
  pvInstallWxQuickStyles(frame, [](int width, int height) {
    PVAppProfile* profile = gApp ? gApp->GetProfile() : nullptr;
    if (!profile) return;
    profile->WriteInt(u"Quick Styles Editor", u"width", width);
    profile->WriteInt(u"Quick Styles Editor", u"height", height);
  });
  pvInstallStyleCommands();
  pvInstallWxStyleList(frame);
  pvInstallWxStylePropSheet();
  pvSetStylePreviewMaker([](wxWindow* parent, int id) -> std::unique_ptr<PVStylePreviewWindow> {
    // Null tells the caller that there is no preview, either because the browser is missing or
    // because its control could not be created.
    if (!PVWxWebBrowser::IsAvailable()) return nullptr;
    auto preview = std::make_unique<BrowserPreview>();
    if (!preview->Create(parent, id)) return nullptr;
    return preview;
  });
}

void pvRemoveWxStyleEditors() {
  pvSetCssEditorRunner(nullptr);
  pvSetCreateSelectorSize(nullptr);
  pvSetQuickStylesWindow(nullptr);
  pvSetStyleListWindow(nullptr);
  pvSetStylePropSheetWindow(nullptr);
  pvSetStylePreviewMaker(nullptr);
}
