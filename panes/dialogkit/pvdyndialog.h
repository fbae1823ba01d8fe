#pragma once

#include "panes/dialogkit/pvdyntemplate.h"
#include "panes/dialogkit/pvdynwindow.h"

#include <memory>
#include <string>
#include <vector>

class PVDynItem;
class PVDynList;
class PVDynEdit;
class PVDynText;
class PVDynControl;
class PVDynPainter;
struct PVDynDrawRecord;

// A dialog built at run time from item objects (PVDynItem): the kit lays
// the items out, writes the template and has the window system make the
// dialog, modal or modeless. Items are created with the dialog as their
// owner and link themselves into its chain; the dialog deletes them.
// A kit dialog is a pane: the pane table's idle visit calls Refresh (false)
// on a visible one and its refresh visit CommitEdit.
class PVDynDialog : public PVDynTopWindow {
public:
  PVDynDialog(const PVWChar* text, void* owner, const PVDynPoint* position, const PVDynSize* size, PVInt32 kind,
              PVUInt16 id, int unused, bool modal, bool addStatusLine, const PVWChar* templateName,
              PVUInt16 focusId);
  ~PVDynDialog() override;

  // The stored rectangle, not the live window's.
  PVInt16 GetTop() const override { return PVDynWindow::GetTop(); }
  PVInt16 GetLeft() const override { return PVDynWindow::GetLeft(); }
  PVInt16 GetWidth() const override { return PVDynWindow::GetWidth(); }
  PVInt16 GetHeight() const override { return PVDynWindow::GetHeight(); }
  void SetText(const PVWChar* text) override;

  // Modal: returns when the dialog has ended. Modeless: opens (or shows
  // again) the window; hiding destroys it and keeps its place.
  PVPane* Show(bool show) override;
  void Close() override;
  void CloseForItem(PVDynWindow* item) override;
  // Builds the template from the items, or with a template name takes the
  // named layout (no template when there is none of that name).
  void BuildTemplate() override;
  // A dialog takes no input events of its own.
  void OnInputEvent(const PVInputEvent&) override {}
  bool HasTemplateName() const { return templateName_ && *templateName_; }

  // Hooks for subclasses.
  virtual bool BeforeItemAction(PVUInt16 /*id*/, int /*flag*/, PVInt32 /*value*/) { return true; }
  virtual bool AfterItemAction(PVUInt16 /*id*/, int /*flag*/, PVInt32 /*value*/) { return true; }
  // shown: the window has just been shown; false: the pane table's idle visit.
  virtual void Refresh(bool /*shown*/) {}
  virtual void CommitEdit() {}
  virtual bool BeforeCommand(int /*code*/, PVUInt16 /*id*/, PVInt32& /*a*/, PVInt32& /*b*/) { return false; }
  virtual void AfterCommand(int /*code*/, PVUInt16 /*id*/, PVInt32& /*a*/, PVInt32& /*b*/) {}
  virtual void SetCancelButton(PVDynItem*) {}

  void SetDefaultButton(PVUInt16 id);
  void SetCancelButtonById(PVUInt16 id);
  void SetStatusText(const PVWChar* text);
  void SetFocusItem(PVUInt16 id);
  void SetItemEnabled(bool enable, PVUInt16 id);
  void EnableItem(PVUInt16 id);
  void DisableItem(PVUInt16 id);
  const PVWChar* GetItemString(PVUInt16 id) { return GetString(id); }
  const PVWChar* SetItemString(const PVWChar* text, PVUInt16 id) { return SetString(text, id); }
  PVDynList* GetListItem(PVUInt16 id);
  PVDynEdit* GetEditItem(PVUInt16 id);
  // Selects the row of the list with the id whose first cell is the text.
  void SelectListString(const PVWChar* text, bool select, PVUInt16 id);
  // A copy of the built template; null before it is built.
  std::unique_ptr<PVDynTemplate> CopyTemplate() const;
  // Every item binds to its control, then the caption is set.
  void AttachAll();
  // The caption shown: the text for a modal dialog, the application
  // caption with the text for a modeless one.
  std::u16string Title(const std::u16string& text) const;

  // Placement (the passes that BuildTemplate runs when autoLayout is set).
  void AutoLayout();
  void PlaceItem(PVDynItem& item, bool vertical);
  // A row or a column of items; null references mean the dialog.
  void ArrangeItems(PVDynItem* const* items, int count, PVDynWindow* vRef, PVDynWindow* hRef, bool column);
  // Labelled fields one below the other, their controls starting at one x.
  void ArrangeFields(PVDynItem* const* items, int count, PVDynWindow* vRef, PVDynWindow* hRef);
  void ArrangeFieldsOfRecord(PVDynItem* const* items, int count, PVDynWindow* vRef, PVDynWindow* hRef);

  // Window events, from the window system: the window was made, or it is
  // gone (also when it went with its owner).
  void OnWindowCreated(PVDynDialogWindow* window);
  void OnWindowDestroyed();
  // A control's command with its notification code; the result of the handler.
  int OnControlCommand(PVUInt16 id, int notifyCode);
  // An owner-drawn control asks to be drawn: the item with the id, else a
  // group child whose id (or id + 1) it is, else the item whose label it is.
  void OnDrawItem(PVUInt16 id, PVDynPainter& painter, const PVDynDrawRecord& record);
  // A header control's notification: its code, the column and, when it was dragged, the new width.
  int OnHeaderNotify(PVUInt16 headerId, int code, int column, int width);

  void Append(PVDynWindow* object);
  PVDynItem* FirstItem() const;
  PVDynItem* OwnerOfId(PVUInt16 id) const;
  PVDynControl* ControlOf(PVUInt16 id) const;

  void* GetOwner() const { return owner_; }
  void SetOwner(void* owner) { owner_ = owner; }
  bool IsModal() const { return modal_; }
  bool IsClosing() const { return closing_; }
  void SetClosing(bool closing) { closing_ = closing; }
  void SetStayOpen(bool stayOpen) { stayOpen_ = stayOpen; }
  void SetAutoLayout(bool autoLayout) { autoLayout_ = autoLayout; }
  PVUInt16 GetDefaultId() const { return defaultId_; }
  PVUInt16 GetFocusId() const { return focusId_; }
  const PVDynTemplate* GetTemplate() const { return template_.get(); }
  bool IsTemplateBuilt() const { return templateBuilt_; }
  PVDynText* GetStatusLine() const { return statusLine_; }
  PVInt16 GetHMargin() const { return hMargin_; }
  PVInt16 GetVMargin() const { return vMargin_; }
  PVInt16 GetHGap() const { return hGap_; }
  PVInt16 GetVGap() const { return vGap_; }
  PVDynDialog* GetChainLink() const { return dynamic_cast<PVDynDialog*>(next); }
  void SetChainLink(PVDynDialog* link) { next = link; }

  // The pane table's visits.
  void IdleUpdate(int) override { Refresh(false); }
  void Refresh() override { CommitEdit(); }

private:
  void WriteDialogRecord();
  void AddStatusLine();
  void ShowModal();
  void ShowModeless();
  void HideModeless();

  bool autoLayout_ = true;
  void* owner_;
  bool closing_ = false;
  bool stayOpen_ = false;
  bool modal_;
  PVUInt16 focusId_;
  PVUInt16 defaultId_ = 0;
  PVDynDialogWindow* modelessWindow_ = nullptr;
  std::unique_ptr<PVDynTemplate> template_;
  const PVWChar* templateName_;  // not owned; null or empty: the items' own template
  PVInt16 hMargin_, vMargin_, vGap_, hGap_;
  bool addStatusLine_;
  bool templateBuilt_ = false;
  PVDynText* statusLine_ = nullptr;
  PVInt16 maxRight_ = 0, maxBottom_ = 0;  // of the placement pass under way
};

// The dialog being created, for the window system's early messages.
extern PVDynDialog* gDynDialogInCreation;
// The notification code of the command being handled.
extern int gDynNotifyCode;
// While set, control commands are ignored.
extern bool gDynCommandsSuspended;

// The pane table's visits of a chain of kit dialogs.
void RefreshVisible(PVDynDialog* chain);
void CommitVisible(PVDynDialog* chain);
