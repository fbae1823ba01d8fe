#pragma once

#include "base/commands/pvoperation.h"

#include <string>
#include <string_view>

class PVDocServices;
class PVOpenQuestions;
struct PVOpenRequest;

// The operation that makes a new, empty document of the document type a
// DTD, schema or compiled rules file gives (File New with a rules file, and
// File New Page once the author chose one). A prolog naming the DTD is
// parsed, so that the rules are found or compiled as for an opened file; the
// document is untitled and has no file of its own, so that Save asks a name.
class PVNewFromRulesOp : public PVOperation {
public:
  static constexpr PVInt32 kCmdNew = 57600;
  static constexpr PVInt32 kCmdNewFromRules = 20010;

  PVNewFromRulesOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services, PVOpenQuestions& questions);

  // A string value, or the first string of an argument list (then the
  // request), is the rules file; without one the command fails.
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

  // The DTD or schema the document type is read from.
  const std::u16string& GetSourcePath() const { return path_; }
  bool IsSchema() const { return schema_; }

private:
  PVDocServices& services_;
  PVOpenQuestions& questions_;
  PVOpenRequest* request_ = nullptr;  // borrowed
  std::u16string path_;
  bool schema_ = false;
};

// The source file of a document-type file: a compiled rules name (".rls",
// ".rlx", ".mtl") gives its DTD, ".rld" its schema; any other name is the
// source itself, a schema when it ends in ".xsd". The case of the
// extension is ignored.
std::u16string pvDocTypeSourceOf(std::u16string_view path, bool& schema);

// The prolog of a new document of the DTD: the XML declaration and a
// document type declaration whose system identifier is the DTD's path; a
// schema gets the XML declaration only. Empty when no literal can hold the
// path (it holds both kinds of quote).
std::u16string pvNewDocumentProlog(std::u16string_view sourcePath, bool schema);
