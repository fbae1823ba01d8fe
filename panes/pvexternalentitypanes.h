#pragma once

#include "panes/pventitydeclpane.h"

class PVDocType;

// Pane type 14: external text entities, with their system and public
// identifiers.
class PVExtTextEntityPane : public PVEntityDeclPane {
public:
  static constexpr int kPaneType = 14;
  PVExtTextEntityPane() : PVEntityDeclPane({290, 19, 65}) {}

protected:
  void ShowEntity(PVUInt16 id) override;
  bool AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) override;
  PVUInt16 GetDeclarationType() const override { return 1; }
  unsigned long GetHelpTopic() const override { return 128; }
  void Browse() override;
};

// Pane type 11: external data entities, with their identifiers and the
// notation, chosen among the document type's notations.
class PVExtDataEntityPane : public PVEntityDeclPane {
public:
  static constexpr int kPaneType = 11;
  PVExtDataEntityPane() : PVEntityDeclPane({289, 18, 64}) {}

protected:
  void ShowEntity(PVUInt16 id) override;
  bool AddRow(std::vector<PVEntityRow>& rows, const PVEntityTable& table, PVUInt16 id) override;
  PVUInt16 GetDeclarationType() const override { return 4; }
  std::u16string GetNotation() const override { return fields_.notation; }
  unsigned long GetHelpTopic() const override { return 129; }
  void Browse() override;

private:
  // The combo box lists the notations of the active document's type, in
  // name order, whenever that type is not the one listed last.
  void RefreshNotations();

  const PVDocType* listedNotations_ = nullptr;  // compared only
  int notationCount_ = 0;
};

// The link to a chosen file formed against the document's path, or nothing
// when none can be formed.
std::u16string pvEntityReferenceFor(const std::u16string& chosen, const std::u16string& documentPath);

// The reference kind of a document editor as a command target; other
// targets report 0 or 1.
constexpr int kEditorReferenceKind = 2;

// The text that Browse puts into the system identifier, by the reference
// kind of the target the pane works for: for a document editor the formed
// link; for kinds 0 and 1 the formed link when it is a URL of a scheme other
// than http, file and ftp (a relative link among them), else the chosen path
// as it is; nothing for any other kind.
std::u16string pvEntityReferenceText(int referenceKind, const std::u16string& chosen, const std::u16string& formed);
