#pragma once

#include "cmdbars/pvcustomizepage.h"
#include "cmdbars/pvtoolbarmanager.h"

#include <optional>
#include <string>
#include <vector>

class PVCmdBar;
class PVCustomToolBar;

// Where the toolbars the author makes on the Toolbars page float first:
// offsets 5, 10, ... 100 from the frame's top dock, then 5 again.
class PVNewBarOffset {
public:
  int Next();

private:
  int offset_ = 5;
};
extern PVNewBarOffset gNewBarOffset;

// The window side of the Toolbars page: its questions, the new-toolbar
// dialog and where a new bar floats.
class PVToolbarsPageHost {
public:
  virtual ~PVToolbarsPageHost() = default;
  // A Yes/No question whose default is No; true for Yes.
  virtual bool Ask(int message) = 0;
  virtual void Tell(int message) = 0;
  // The name the author gives a new toolbar; none when cancelled.
  virtual std::optional<std::u16string> AskNewToolbarName() = 0;
  // The new bar floats at the offset from the frame's top dock bar.
  virtual void FloatNewBar(PVCustomToolBar& bar, int offset) = 0;
  // The title a bar window shows.
  virtual std::u16string CaptionOf(const PVCustomToolBar& bar) const = 0;
};

// The Toolbars page of the Customize sheet: which bars exist and show,
// their names, reset or delete, and the tooltips and cool-look options.
class PVToolbarsPage : public PVCustomizePage, public PVBarNotifyListener {
public:
  static constexpr int kNameTaken = 7047;
  static constexpr int kNameEmpty = 7048;
  static constexpr int kAskDelete = 7049;
  static constexpr int kAskReset = 7050;
  static constexpr int kResetCaption = 20536;
  static constexpr int kDeleteCaption = 20537;
  static constexpr int kCoolLookStyle = 768;
  static constexpr std::size_t kNameLimit = 128;

  struct Entry {
    std::u16string text;
    int barId = 0;
    bool checked = false;
  };

  explicit PVToolbarsPage(PVToolbarsPageHost& host) : host_(host) {}
  ~PVToolbarsPage() override;

  // The list takes the bars in the frame's order; the first is selected.
  void Fill(const std::vector<PVCustomToolBar*>& bars);
  const std::vector<Entry>& Entries() const { return entries_; }
  int GetSelection() const { return selection_; }
  void Select(int index);

  // The controls that follow the selection.
  const std::u16string& GetNameText() const { return name_; }
  bool IsNameEnabled() const { return nameEnabled_; }
  int GetResetDeleteCaption() const { return resetDeleteCaption_; }
  bool IsResetDeleteEnabled() const { return resetDeleteEnabled_; }

  // The check of the entry changed: the menu bar stays shown.
  void OnCheckToggled(int index, bool checked);
  // The selected bar of the author's is deleted, a built-in one reset,
  // each after its question.
  void OnResetOrDelete();
  // The selected bar takes the name; false (after saying why) when another
  // bar has it or it is empty. Longer names are cut to 128 characters.
  bool Rename(std::u16string name);
  // A new bar under the name the author gives.
  void OnNew();

  bool IsToolTips() const { return toolTips_; }
  bool IsCoolLook() const { return coolLook_; }
  void SetToolTips(bool on);
  void SetCoolLook(bool on);
  // The sheet closes with OK (the working settings stay) or is cancelled
  // (those read when the page was attached come back).
  void OnOk();
  void OnCancel();

  void OnBarNotify(int barId, Code code) override;

protected:
  void OnAttachManager() override;

private:
  struct Settings {
    bool toolTips = true, coolLook = true, largeButtons = false;
  };
  void Apply(const Settings& settings);
  int IndexOf(int barId) const;
  PVCustomToolBar* SelectedBar() const;
  PVCmdBar* ModelOf(const PVCustomToolBar& bar) const;

  PVToolbarsPageHost& host_;
  std::vector<Entry> entries_;
  int selection_ = -1;
  std::u16string name_;
  bool nameEnabled_ = false;
  int resetDeleteCaption_ = kResetCaption;
  bool resetDeleteEnabled_ = true;
  bool toolTips_ = true;
  bool coolLook_ = true;
  Settings attached_;
};
