#pragma once

#include "shell/docroad/pvdocautomation.h"
#include "shell/docroad/pvdocevents.h"
#include "shell/docroad/pvdoceventsink.h"
#include "engine/host/pvdocsite.h"
#include "shell/docroad/pvdoctemplate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PVDocServices;
class PVDocWindow;
struct PVCommandState;
class PVShellDocEditor;
struct PVOpenRequest;

// The document of one open XML or SGML document window: the seam between the
// window's document machinery and the editing engine. It holds no content:
// open and save become commands dispatched through the engine's chain, and
// around them it runs the event macros of the document's life, keeps the
// path name and title, and asks before a changed document is closed.
class PVDoc : public PVDocSite {
public:
  static constexpr int kCmdNew = 57600;
  static constexpr int kCmdOpen = 57601;
  static constexpr int kCmdClose = 57602;
  static constexpr int kCmdSave = 57603;
  static constexpr int kCmdSaveAs = 57604;
  static constexpr int kCmdOpenString = 446;
  static constexpr int kCmdOpenTemplate = 20002;
  static constexpr int kCmdNewPage = 20010;
  static constexpr int kCmdReparse = 252;

  PVDoc(PVDocServices& services, PVDocTemplate docTemplate = PVDocTemplate(u""));
  PVDoc(const PVDoc&) = delete;
  PVDoc& operator=(const PVDoc&) = delete;
  // The editor loses its active role and its listeners, then goes.
  ~PVDoc() override;

  void SetWindow(PVDocWindow* window) { window_ = window; }
  PVDocWindow* GetWindow() const { return window_; }
  PVShellDocEditor* GetEditor() const { return editor_.get(); }
  // The view the document opened in, taken from view_for_open when it was
  // loaded: 0 plain text, 1 tags on, 2 normal. A document made by File Open
  // Template, and any document while there is no plain-text view, opens in
  // the normal view.
  int GetInitialView() const { return initialView_; }
  const std::u16string& GetPathName() const { return path_; }
  PVDocEvents& GetEvents() { return events_; }
  // The sinks that hear the document's New, Open and Close.
  PVDocEventSinks& GetEventSinks() { return sinks_; }
  // The document's Document object (no new reference).
  PVDocumentObj* GetDocumentObject() const { return automation_.GetDocumentObject(); }

  // ---- The document machinery's operations ----
  bool OnNewDocument();
  bool OnOpenDocument(std::u16string_view path);
  bool OnSaveDocument(std::u16string_view path);
  // Save As: no path asks for one.
  bool DoSave(std::optional<std::u16string> path, bool replace, bool addToRecent);
  bool DoFileSave();
  // False when the user cancelled the close.
  bool SaveModified();
  bool CanCloseFrame();
  // The close event macros; the owner then destroys the document.
  void OnCloseDocument();
  void SetPathName(std::u16string_view path, bool addToRecent);
  bool IsModified();
  // The document's own commands (Save, Save As, Close); false for others.
  bool OnCommand(int id);
  bool OnUpdateCommand(int id, PVCommandState& state);

  // ---- PVDocSite ----
  PVDocEditor* GetDocTarget() const override;
  void SetDocTarget(PVDocEditor* editor) override;
  bool Open(std::u16string_view path) override { return OnOpenDocument(path); }
  bool New() override { return OnNewDocument(); }
  bool Save() override { return DoFileSave(); }
  bool SaveAs(std::u16string_view path, bool replace, bool addToRecent) override;
  bool SaveIfModified() override { return SaveModified(); }
  bool Close() override;
  std::u16string GetPath() const override { return path_; }
  void SetPath(std::u16string_view path) override { SetPathName(path, true); }
  std::u16string GetTitle() const override { return title_; }
  void SetTitle(std::u16string_view title) override;
  void Activate() override;
  PVDocLink* GetDocLink() override { return &automation_; }
  bool PostReparse(std::u16string text) override;
  bool ShouldCreate(PVDocEditor* target, PVNode* element, PVReplacement* declaration) override;
  HRESULT BindForm(PVDocEditor* target, PVNode* element, IQFTForm* form) override;
  bool CommitFormData(PVDocEditor* target, PVNode* element, IQFTForm* form, IQFTMapper* mapper) override;
  HRESULT FormForceUpdate(PVDocEditor* target, PVNode* element, IQFTForm* form, IQFTMapper* mapper,
                          bool documentToForm) override;
  // The posted reading of the text: the new editor is shown as an opened
  // document is; false when it failed and the old editor stayed.
  bool Reparse(const std::u16string& text);

  // Set by the owner: destroys the document after OnCloseDocument.
  std::function<void(PVDoc&)> onClosed;

private:
  void EnsureOpenRequest();
  bool LoadDocument(int command, const std::u16string& argument);
  void UpdateTitle();

  PVDocServices& services_;
  PVDocTemplate template_;
  PVDocEvents events_;
  PVDocEventSinks sinks_;
  PVDocAutomation automation_{*this};
  std::unique_ptr<PVShellDocEditor> editor_;
  PVOpenRequest* request_ = nullptr;  // borrowed while an open runs
  PVDocWindow* window_ = nullptr;     // not owned
  int initialView_ = 2;
  std::u16string path_;
  std::u16string title_;
  bool modified_ = false;
};
