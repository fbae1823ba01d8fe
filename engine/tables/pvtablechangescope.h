#pragma once

class PVDocEditor;
class PVDocument;
class PVNode;

// The bracket around a change of a table's structure or attributes: the
// outermost table part holding the table is announced as changing before
// the edit touches it and as changed (laid out again) after.
class PVTableChangeScope {
public:
  PVTableChangeScope(PVDocEditor& editor, PVNode* table);
  ~PVTableChangeScope();
  PVTableChangeScope(const PVTableChangeScope&) = delete;
  PVTableChangeScope& operator=(const PVTableChangeScope&) = delete;

  // The outermost of the table parts at and above the table.
  static PVNode* OutermostPart(PVDocument* document, PVNode* table);

private:
  PVDocEditor& editor_;
  PVNode* outer_;
};
