/*
 * Shows validation messages in a list, follows the active document and leads from a row back to
 * its message. Update copies the document's messages into stored_ and, when forced or when the
 * document changed, on into rows_ and the face. Printing and Go to work from rows_, and
 * MessageOfRow checks a row against the live list before its message is used. An attached face is
 * called from the destructor, so it must outlive the pane or be detached first.
 */
#include "shell/panes/pvresultspane.h"

#include "base/core/pvmessages.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "model/document/pvdocument.h"
#include "model/doctype/pvvalidationerrors.h"

namespace {

constexpr PVUInt16 kMsgSeverityError = 3717;
constexpr PVUInt16 kMsgSeverityWarning = 3718;
constexpr PVUInt16 kMsgSeverityInformation = 3719;

// The list and the three buttons keep these distances from the client's edges.
constexpr int kListLeft = 11, kListTop = 11, kListRightGap = 14, kListBottomGap = 45;
constexpr int kButtonsBelowList = 10, kCloseRightGap = 15, kButtonGap = 18;

PVDocument* activeDocument() { return gActiveEditor ? gActiveEditor->GetDocument() : nullptr; }

// The reference points into the message, so it is good only as long as the message lives.
const std::u16string& shownText(const PVValidationError& message) {
  return message.message.empty() ? message.text : message.message;
}

// A severity outside 0 to 3 gets no prefix and prints as bare text.
std::u16string severityPrefix(PVInt32 severity) {
  switch (severity) {
    case 0: return std::u16string(pvLoadMessage(kMsgSeverityInformation)) + u":\t";
    case 1: return std::u16string(pvLoadMessage(kMsgSeverityWarning)) + u":\t";
    case 2: case 3: return std::u16string(pvLoadMessage(kMsgSeverityError)) + u":\t\t";
    default: return {};
  }
}

}  // namespace

std::vector<PVResultsRow> pvResultsRowsOf(const PVValidationErrors* list) {
  std::vector<PVResultsRow> rows;
  if (!list) return rows;
  for (PVInt32 i = 0; i < list->Count(); ++i) {
    const PVValidationError* message = list->Item(i);
    rows.push_back({message->level, shownText(*message), i});
  }
  return rows;
}

std::u16string pvResultsPrintText(const std::vector<PVResultsRow>& rows) {
  std::u16string text;
  for (const PVResultsRow& row : rows) text += severityPrefix(row.severity) + row.text + u"\n";
  return text;
}

// The buttons are placed from right to left, each measured from its neighbour. A 400 by 300 client
// with 75 by 23 buttons gives a list of 375 by 244, buttons at y 265, and x 310 for close, 217 for
// print and 124 for Go to.
PVResultsLayout pvResultsLayout(int clientWidth, int clientHeight, int buttonWidth, int buttonHeight) {
  PVResultsLayout layout;
  layout.list = {kListLeft, kListTop, clientWidth - kListRightGap - kListLeft, clientHeight - kListBottomGap - kListTop};
  const int top = layout.list.y + layout.list.height + kButtonsBelowList;
  layout.close = {clientWidth - kCloseRightGap - buttonWidth, top, buttonWidth, buttonHeight};
  layout.print = {layout.close.x - kButtonGap - buttonWidth, top, buttonWidth, buttonHeight};
  layout.goTo = {layout.print.x - kButtonGap - buttonWidth, top, buttonWidth, buttonHeight};
  return layout;
}

PVResultsPane::~PVResultsPane() {
  if (face_) face_->OnPaneDeleted(window != nullptr);
}

void PVResultsPane::SetFace(PVResultsFace* face) {
  face_ = face;
  // A new face receives the current rows and visibility at once.
  if (face_) {
    FillFace();
    face_->ShowFace(IsShown());
  }
}

PVPane* PVResultsPane::Show(bool show) {
  PVPane::Show(show);
  if (face_) face_->ShowFace(show);
  return this;
}

void PVResultsPane::SetMessageList(const PVValidationErrors* list) { stored_ = pvResultsRowsOf(list); }

void PVResultsPane::Update(bool force) {
  const PVDocument* document = activeDocument();
  // Without an active document stored_ keeps what it had, from SetMessageList or from the last
  // document.
  if (document) stored_ = pvResultsRowsOf(document->GetValidationErrors());
  // Idle calls with an unchanged document stop here: stored_ is fresh, but the rows shown wait for
  // a forced update.
  if (force || document != lastDocument_) {
    lastDocument_ = document;
    rows_ = stored_;
    FillFace();
  }
  UpdateGoTo();
}

void PVResultsPane::FillFace() {
  if (!face_) return;
  face_->DeleteAllRows();
  for (const PVResultsRow& row : rows_) face_->AddRow(row);
}

PVValidationError* PVResultsPane::MessageOfRow(int row) const {
  PVDocument* document = activeDocument();
  if (row < 0 || row >= static_cast<int>(rows_.size()) || !document || document != lastDocument_) return nullptr;
  PVValidationErrors* list = document->GetValidationErrors();
  PVValidationError* message = list ? list->Item(rows_[row].index) : nullptr;
  // The index may hold another message by now. A row copied with severity 2 is refused if that
  // entry has level 1 or a different text.
  const bool same = message && message->level == rows_[row].severity && shownText(*message) == rows_[row].text;
  return same ? message : nullptr;
}

void PVResultsPane::UpdateGoTo() {
  const int row = face_ ? face_->GetSelectedRow() : -1;
  const PVValidationError* message = MessageOfRow(row);
  // A message is found only with an active document, which implies an active editor, so
  // gActiveEditor needs no test here or in GoTo.
  goToEnabled_ = message && gActiveEditor->CanGoToMessage(*message);
  if (face_) face_->EnableGoTo(goToEnabled_);
}

void PVResultsPane::GoTo() {
  PVValidationError* message = face_ ? MessageOfRow(face_->GetSelectedRow()) : nullptr;
  if (!message) return;
  PVDocEditor& editor = *gActiveEditor;
  editor.GoToMessage(*message);
  if (activateView_) activateView_(editor);
}

void PVResultsPane::Print() {
  if (face_) face_->PrintText(pvResultsPrintText(rows_));
}

bool PVResultsPane::HandleCommand(int command) {
  if (command == kCmdGoTo) GoTo();
  else if (command == kCmdPrint) Print();
  else return false;
  // True means the command belongs to this pane, even if no row was selected or no face attached.
  return true;
}
