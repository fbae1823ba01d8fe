#pragma once

#include "shell/docroad/pvrulesfiledlg.h"

#include <string>
#include <string_view>

class PVDocument;
class PVOpenQuestions;
class PVRules;

// What a file's text declares of its document type before it is parsed:
// kind 0 nothing, 1 a document type declaration with an external
// identifier, 2 a schema reference on the first element (the namespace and
// location, or the location alone, in the public and system fields).
struct PVScannedDocType {
  int kind = 0;
  PVDocTypeDecl decl;
};
PVScannedDocType pvScanDocType(std::u16string_view text);

// The prompt flags of a scanned kind: 24, 17, 9 and 25 for kinds 0 to 3.
int pvTextOpenFlags(int kind);

// The rules of a document opened into the plain-text view. Unless this
// open is the fallback of a stopped parse, the rules its declaration names
// are looked up first (catalogs, compiled rules, the DTD compiled when
// needed); then the author chooses between the default rules and a file to
// browse for. The fallback asks nothing: it browses when the stop option's
// checkbox was set, else it takes the default rules.
class PVOpenRulesChoice {
public:
  PVOpenRulesChoice(PVScannedDocType scanned, std::u16string documentPath, bool fallback, bool browseForRules,
                    PVOpenQuestions& questions);

  // Gives the document the rules decided; false when the author cancelled
  // or no rules could be had. An error box says why: message 4509 for
  // missing default rules (not in the fallback, which did not ask for
  // them), 3086 for a chosen file that gives none.
  bool Decide(PVDocument& document);
  // The answer the decision went by (a code of pvruleschoice.h).
  int GetAnswer() const { return answer_; }

private:
  PVRules* DefaultRules();
  PVRules* BrowsedRules();

  PVScannedDocType scanned_;
  std::u16string documentPath_;
  bool fallback_;
  bool browseForRules_;
  PVOpenQuestions& questions_;
  int answer_ = -1;
};

// The rules a DTD, schema or compiled rules file gives, read the way an
// opened document's declaration is (compiled names turned back into their
// source); one use counted for the caller, null when the file gives none.
PVRules* pvRulesOfDocTypeFile(const std::u16string& path);
// The rules a declaration names, found for a document at the path without
// asking anything; one use counted for the caller, null when none is found.
PVRules* pvRulesOfDeclaration(const PVDocTypeDecl& decl, const std::u16string& documentPath);
