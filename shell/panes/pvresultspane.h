#pragma once

#include "base/core/pvtypes.h"
#include "shell/pvpane.h"
#include "shell/pvpanefaces.h"

#include <functional>
#include <string>
#include <vector>

class PVDocEditor;
class PVDocument;
struct PVValidationError;
class PVValidationErrors;

// One row of the results list: what the pane shows and prints of a message,
// and where the message stood in its list.
struct PVResultsRow {
  PVInt32 severity = 0;
  std::u16string text;
  PVInt32 index = 0;
};

// The windowed face of the results pane: list control 600 with one row per
// message and the Go to button 401.
class PVResultsFace : public PVPaneFace {
public:
  virtual void DeleteAllRows() = 0;
  // The row's image is its severity (0 to 3).
  virtual void AddRow(const PVResultsRow& row) = 0;
  // The first selected row in row order; -1 when none.
  virtual int GetSelectedRow() const = 0;
  virtual void EnableGoTo(bool enable) = 0;
  // Shows the print dialog and prints the text; false when cancelled or failed.
  virtual bool PrintText(const std::u16string& text) = 0;
};

// The validation results pane (pane type 69): the messages of the active
// document, or of the list handed to it while no document editor is active.
// The rows keep copies of the messages' texts; a message itself is looked up
// again in the active document's list when it is visited, so that a list
// that was cleared or a document that closed is never reached through a row.
class PVResultsPane : public PVPane {
public:
  static constexpr int kPaneType = 69;
  static constexpr int kCmdGoTo = 401;
  static constexpr int kCmdPrint = 402;

  PVResultsPane() = default;
  ~PVResultsPane() override;

  // The face is not owned; null detaches it.
  void SetFace(PVResultsFace* face);
  PVResultsFace* GetFace() const { return face_; }
  // Makes the editor's view the active view after Go to.
  void SetViewActivator(std::function<void(PVDocEditor&)> activate) { activateView_ = std::move(activate); }

  PVPane* Show(bool show) override;
  void IdleUpdate(int) override { Update(false); }
  void Refresh() override { Update(true); }

  // The list shown while no document editor is active (copied).
  void SetMessageList(const PVValidationErrors* list);
  // Refills the rows when forced or when the active document changed, then
  // re-evaluates the Go to button.
  void Update(bool force);

  const std::vector<PVResultsRow>& GetRows() const { return rows_; }
  bool IsGoToEnabled() const { return goToEnabled_; }

  // 401 and a double click: the active editor goes to the selected row's message.
  void GoTo();
  // 402: prints the rows.
  void Print();
  // A row's state changed.
  void OnRowStateChanged() { UpdateGoTo(); }
  bool HandleCommand(int command);

private:
  // The message of the row in the active document's list; null when the
  // rows did not come from that list or the list changed since.
  PVValidationError* MessageOfRow(int row) const;
  void UpdateGoTo();
  void FillFace();

  PVResultsFace* face_ = nullptr;
  std::function<void(PVDocEditor&)> activateView_;
  const PVDocument* lastDocument_ = nullptr;  // compared only, never reached
  std::vector<PVResultsRow> stored_;
  std::vector<PVResultsRow> rows_;
  bool goToEnabled_ = false;
};

// The rows of a list in list order; none for a null list.
std::vector<PVResultsRow> pvResultsRowsOf(const PVValidationErrors* list);
// The text that Print sends to the printer: each row with its severity prefix
// (severity 0 message 3719, 1 message 3718, 2 and 3 message 3717) and a line feed.
std::u16string pvResultsPrintText(const std::vector<PVResultsRow>& rows);

// Where the pane's controls stand in a client area of the size: the list
// and the buttons 401, 402 and 2, all of button 2's size.
struct PVResultsLayout {
  struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
  };
  Box list, goTo, print, close;
};
PVResultsLayout pvResultsLayout(int clientWidth, int clientHeight, int buttonWidth, int buttonHeight);
