#pragma once

#include "model/editing/pvinsertoperation.h"

#include <optional>
#include <string>

class PVCommand;
class PVDocEditor;
class PVDocument;

// What a new HTML table is to be: empty texts are kept as none, and the
// width's unit only together with a width.
struct PVInsertTableParams {
  PVInt32 rows = 0;
  PVInt32 columns = 0;
  std::optional<std::u16string> background;  // BGCOLOR
  std::optional<std::u16string> width;       // the number part of WIDTH
  std::optional<std::u16string> widthUnit;   // "%" for percent, none for pixels
  std::optional<std::u16string> border;
  std::optional<std::u16string> caption;     // present: an empty caption is made
  std::optional<std::u16string> padding;     // CELLPADDING
  std::optional<std::u16string> spacing;     // CELLSPACING
  bool head = false;
  bool foot = false;
};

// A copy that keeps the record's rules: empty texts become none, and a
// unit without a width is dropped.
PVInsertTableParams pvCopyInsertTableParams(const PVInsertTableParams& params);

// The table built into the scratch document's root with the document
// type's table elements: caption, head row, foot row, then the body rows
// (directly in the table when no head or foot was asked for and the
// document type lets rows stand there), at least one, each with the
// columns' empty cells. False when the document type has no HTML tables.
bool pvBuildHtmlTable(PVDocument& scratch, const PVInsertTableParams& params);
// The same table, built in a scratch document with the document's rules, as
// markup text; empty when it cannot be built.
std::u16string pvBuildHtmlTableText(const PVDocument& document, const PVInsertTableParams& params);

// The parameters 20707 carries: a PVInsertTableParams as its pointer, or an
// argument list (rows, columns, background colour, width, border, head,
// foot). False when it carries neither.
bool pvReadInsertTableParams(PVCommand& command, PVInsertTableParams& params);
// Selection.InsertTable with rows, columns and the six texts, each a string
// literal of the macro language.
PVWChar* pvInsertTableStatement(const PVInsertTableParams& params);

// 20707 with its parameters (a PVInsertTableParams as the command's
// pointer, or an argument list: rows, columns, background colour, width,
// border, head, foot): a new table at the nearest place around the
// selection where one may stand; its first cell becomes the selection.
class PVInsertTableOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 20707;
  explicit PVInsertTableOperation(PVDocEditor* editor);

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  // Rows, columns and the six texts, each a string literal of the macro language.
  PVWChar* GetScriptText() override;

  const PVInsertTableParams& GetParams() const { return params_; }

private:
  void AfterInsert() override;

  PVDocEditor* editor_;  // not owned
  PVInsertTableParams params_;
};
