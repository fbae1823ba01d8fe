#pragma once

#include <string>

class PVDocEditor;
class PVDocType;

// The names the style editors can style: the pseudo-names of comments, the
// document and processing instructions, then the element names of a
// document type, each once, escaped as CSS type selectors.
struct PVStyleNameList {
  // The names, each followed by one space.
  std::u16string names;
  // The first element name of the document type; empty without one.
  std::u16string firstName;
  int count = 0;
};

class PVStyleNamesSource {
public:
  explicit PVStyleNamesSource(PVDocType* docType = nullptr) : docType_(docType) {}

  // Takes the document type of the editor's document; without an editor,
  // the one of the default rules. Null when there is none.
  PVDocType* AttachDocument(PVDocEditor* editor);
  // The same for the editor of the active document.
  PVDocType* AttachActiveDocument();

  PVStyleNameList BuildNameList() const;
  int GetCount() const { return BuildNameList().count; }
  std::u16string GetFirstName() const { return BuildNameList().firstName; }
  std::u16string GetNameList() const { return BuildNameList().names; }

private:
  PVDocType* docType_;
};
