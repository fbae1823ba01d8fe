#pragma once

#include "panes/dialogkit/pvdynsystem.h"
#include "panes/dialogkit/pvdyntemplate.h"

#include <vector>

class PVDynDialog;
class wxWindow;

// A control of a kit dialog made from its template record: the toolkit
// control of the record's class and style, with its events handed to the
// dialog under the kit's own id and notification codes.
class PVWxDynControl : public PVDynControl {
public:
  enum class Kind { kButton, kOwnerDrawn, kCheck, kRadio, kGroup, kText, kEdit, kList, kChoice, kCombo, kScrollBar };

  PVWxDynControl(wxWindow* parent, PVDynDialog& dialog, const PVDynControlRecord& record);
  // A control of a tool panel goes with its item; a dialog's goes with the dialog.
  ~PVWxDynControl() override;
  PVWxDynControl(const PVWxDynControl&) = delete;
  PVWxDynControl& operator=(const PVWxDynControl&) = delete;
  void DestroyWithItem() { destroyWindow_ = true; }

  void SetText(const std::u16string& text) override;
  std::u16string GetText() const override;
  void Enable(bool enable) override;
  void Show(bool show) override;
  bool HasFocus() const override;
  void SetFocus() override;
  void SetRect(const PVDynRect& rect) override;
  bool GetCheck() const override;
  void SetCheck(bool check) override;
  void ResetContent() override;
  void InsertEntry(int index, const std::u16string& text) override;
  int GetEntryCount() const override;
  std::u16string GetEntry(int index) const override;
  int GetSelection() const override;
  void SetSelection(int index) override;
  void SetEntrySelected(int index, bool on) override;
  int GetItemHeight() const override;
  void SetTabStops(const std::vector<int>& stops) override;
  void SetColumnWidths(const std::vector<int>& widths) override;
  std::vector<int> GetColumnWidths() const override;
  void SetColumnTitles(const std::vector<std::u16string>& titles) override;
  void SetLimit(int limit) override;
  void SelectText(int start, int end) override;

  wxWindow* GetWindow() const { return window_; }
  Kind GetKind() const { return kind_; }
  PVUInt16 GetId() const { return id_; }

private:
  static Kind KindOf(const PVDynControlRecord& record);
  void Create(wxWindow* parent, const PVDynControlRecord& record);
  void BindEvents();
  void Command(int code);
  void EnsureColumns(int count);

  PVDynDialog& dialog_;
  PVUInt16 id_;
  Kind kind_;
  wxWindow* window_ = nullptr;  // a child of the dialog window or of a tool panel
  bool destroyWindow_ = false;
  std::vector<std::u16string> rows_;  // the list's entries as given
};
