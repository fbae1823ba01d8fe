#pragma once

#include "model/editing/pvinsertoperation.h"

#include <string>

class PVCommandArgs;
class PVDocEditor;
class PVDocument;
class PVNode;
class PVSpan;

// The shape of a new CALS table: rows and columns are brought into 1..150
// by the builder.
struct PVCalsTableShape {
  PVInt32 rows = 0;
  PVInt32 columns = 0;
  bool head = false;
  bool foot = false;
  // The table element around the tgroup; -1 builds the tgroup alone.
  PVInt16 tableElement = -1;
  // An entry table in place of an entry, with the entry's column and span
  // names (absent ones empty).
  bool entryTable = false;
  std::u16string colname, spanname, namest, nameend;
};

// The table built into the scratch document's root with the document
// type's CALS elements: the outer element (the table element, else the
// tgroup) with the content the document type requires of it, a colspec
// col1..coln per column, a head row, a foot row and the body rows, each
// entry named by its column. Required attributes get generated values. The
// entities come from the document. False without a tgroup.
bool pvBuildCalsTable(const PVDocument& document, PVDocument& scratch, const PVCalsTableShape& shape);
// The same table as markup text; empty when it cannot be built.
std::u16string pvBuildCalsTableText(const PVDocument& document, const PVCalsTableShape& shape);

// What 206 asks for, in the order of its arguments: rows, columns, then
// optionally the table element's name (empty for none), want-head and
// want-foot; missing ones read as 0, empty or false.
struct PVCalsTableRequest {
  PVCalsTableShape shape;
  std::u16string elementName;
};
PVCalsTableRequest pvReadCalsTableRequest(PVCommandArgs& args);
// Selection.InsertCALSTable 3, 2, "table", true, false
PVWChar* pvCalsTableStatement(const PVCalsTableRequest& request);

// 206: a new CALS table at the nearest place around the selection where one
// may stand. Its arguments: rows, columns, then optionally the table
// element's name (empty: the tgroup alone where one may stand, else an
// entry table in place of the entry that holds the caret), want-head and
// want-foot. The caret goes to the first entry.
class PVInsertCALSTableOperation : public PVInsertOperation {
public:
  static constexpr PVInt32 kCommandId = 206;
  explicit PVInsertCALSTableOperation(PVDocEditor* editor);

  void TakeArguments(PVCommand& command) override;
  void BuildFragment() override;
  PVInt32 Perform() override;
  PVWChar* GetScriptText() override;

  const PVCalsTableShape& GetShape() const { return request_.shape; }

private:
  void AfterInsert() override;
  // The entry that holds the place, when it may become an entry table.
  PVNode* EntryToReplace(const PVSpan& place) const;

  PVDocEditor* editor_;  // not owned
  PVCalsTableRequest request_;
};
