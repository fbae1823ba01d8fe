#pragma once

#include "forms/designer/properties/larkproplistmodel.h"
#include "forms/designer/properties/larkpropeditdlg.h"
#include "forms/designer/view/larkpropertywindow.h"
#include "forms/framework/larkfont.h"
#include "forms/framework/util/larkpagestrip.h"

#include <string>
#include <vector>

class ILarkPropertyOwner;
class ILarkPropWindowControls;

// The designer's property window, free of the toolkit: the rows of the
// current page, in-place editing over the current row, the object
// selector, the multi check, the pages, the context commands and the
// messages to the view that owns it. Modal, it edits lists its view built
// and ends; modeless, it follows the view's selection, floating or docked,
// and every apply is preceded by an undo step of the view, which drives it
// as its property window.
class CLarkPropertyDlg : public CLarkPropEditDlg, public ILarkPropertyWindow {
public:
  static constexpr PVUInt32 kTemplate = 27930;
  static constexpr PVUInt32 kFirstPageName = 27027;
  static constexpr int kPageCount = 3;
  static constexpr PVInt32 kMultiSelection = 26636;  // the selector's index and text of a multiple selection
  static constexpr PVUInt32 kLabelObjectName = 27142;
  static constexpr PVUInt32 kLabelFormName = 26685;
  // The context menu's commands.
  static constexpr PVUInt32 kCmdDeleteDefaults = 27674;
  static constexpr PVUInt32 kCmdDelete = 27675;
  static constexpr PVUInt32 kCmdStoreDefaults = 27676;
  static constexpr PVUInt32 kCmdMultiCheck = 27677;
  static constexpr PVUInt32 kCmdSortByName = 27678;
  static constexpr int kEndOK = 1, kEndCancel = 2;

  CLarkPropertyDlg(ILarkPropWindowControls& controls, ILarkPropEditors& editors, ILarkPropertyOwner* owner);

  // Set up by the view before the window opens.
  void SetModal(bool modal) { m_bModal = modal; }
  bool IsModal() const { return m_bModal; }
  void SetFormCaption(std::string caption) { m_strFormCaption = std::move(caption); }
  void SetPages(int count, PVUInt32 firstNameId);
  // The page names loaded and the page last chosen in the run; the rows filled.
  void OnInitDialog();

  // The page the user last chose in any property window of the run.
  static int& LastPage();
  int GetCurrentPage() const { return m_pageStrip.m_nCurrent; }
  const CLarkPageStrip& GetPageStrip() const { return m_pageStrip; }
  // A click at x in the page strip of the width.
  void OnPageStripClick(PVInt32 x, PVInt32 stripWidth);

  // The rows of the current page, in the list's order.
  void FillList();
  const std::vector<int>& GetRows() const { return m_rows; }
  int RowToItem(int row) const override;
  void RefreshRows();
  void InvalidateRow(const CPropOb& item) override;
  bool SelectItem(bool commit) override;
  bool IsUndetermined(int itemIndex) const;
  // What the list draws of the row.
  LarkPropRowLook DescribeRow(int row, bool selected) const;
  CLarkPropListModel& ListModel() { return m_listModel; }

  void SetObjectSelector(const std::vector<CLarkOb*>& objects, CLarkBaseOb* frame, PVInt32 index, bool autoMulti);
  void OnSelectorChanged(int entry);
  void OnMultiCheckClicked(bool checked);
  bool GetMultiCheck() const { return m_bMultiCheck; }

  // The list's selection changed; a keyboard move or a click in the name column opens no editor.
  void OnRowSelected(bool navigationOnly);
  // The editor of the current row over its value cell.
  void BeginEdit(bool dropDown);
  PVUInt32 GetActiveEditor() const { return m_nActiveEditor; }
  int GetEditorRow() const { return m_nEditorRow; }
  // The active editor lost the focus: commit and close it (an edit box with a refused value stays).
  void OnEditorLostFocus();
  // A change in an editor, committed at once for items that apply at once.
  void OnEditorChanged();
  void OnListDoubleClick();
  void OnTabReleased();
  void OnListScrolled() { m_bBackFromEditor = false; }
  void OnActivate() { m_bBackFromEditor = false; }
  void OnResized() { m_bBackFromEditor = false; }
  const std::string& GetValueText() const { return m_strValueText; }

  void ApplyChanges() override;
  void CancelChanges() override;
  // The font dialog's Apply (0x8100) while it edits the current row: the font it shows is committed and applied.
  void OnFontApply(const LarkLogFont& shown);
  void OnOK();
  void OnClose();
  // The context menu's commands; the state of an entry.
  void OnCommand(PVUInt32 id);
  bool IsCommandEnabled(PVUInt32 id) const;

  bool GetKeepOpen() const { return m_bKeepOpen; }
  void SetKeepOpen(bool keep) { m_bKeepOpen = keep; }
  bool IsDocked() const;
  // A docked window asked to hide: it empties and stays.
  void HideDocked();
  void ShowDocked() { m_bHidden = false; }
  bool IsHidden() const { return m_bHidden; }
  // The window moved: its client left edge as the move reports it, its window's screen position.
  void OnMoved(PVInt32 clientLeft, LarkPoint windowPosition);

  // Nothing is shown: no object, form or selection.
  bool IsEmpty() const { return GetList() == nullptr; }
  // The design view's calls: its items read again; its items forgotten
  // (an open editor closed without a commit) before the view replaces the
  // objects they edit; the lock the view holds while it selects from here.
  void Refresh() override { RefreshRows(); }
  void DropPendingEdits() override;
  void LockUpdates(bool locked) override { m_bUpdatesLocked = locked; }
  bool AreUpdatesLocked() const override { return m_bUpdatesLocked; }
  // The window lists one selected object or the selected group (the view's choice), not the selection.
  bool ListsOwnItems() const override { return m_bOwnLists; }
  void SetOwnLists(bool own) { m_bOwnLists = own; }
  ILarkPropWindowControls& WindowControls() const { return m_windowControls; }
  ILarkPropertyOwner* Owner() const { return m_pOwner; }

protected:
  void AfterRowChange() override;

private:
  void CloseEditor();
  // No rows, the selector empty and off; the lists freed when the window owns them, else forgotten.
  void Empty();
  void RenameSelectorEntry();

  ILarkPropWindowControls& m_windowControls;
  ILarkPropertyOwner* m_pOwner;
  CLarkPropListModel m_listModel;
  CLarkPageStrip m_pageStrip;
  bool m_bHasPageStrip = false;
  PVUInt32 m_nFirstPageName = 0;
  std::vector<int> m_rows;
  std::string m_strFormCaption;
  std::string m_strValueText;
  bool m_bModal = true;
  bool m_bMultiCheck = false;
  bool m_bCheckGuard = false;
  bool m_bHidden = false;
  bool m_bUpdatesLocked = false;
  bool m_bOwnLists = false;
  bool m_bKeepOpen = false;
  PVUInt32 m_nActiveEditor = 0;
  int m_nEditorRow = -1;
  bool m_bBackFromEditor = false;
  bool m_bSuppressChange = false;
  bool m_bSuppressSelector = false;
};
