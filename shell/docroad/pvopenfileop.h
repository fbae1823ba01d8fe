#pragma once

#include "base/commands/pvoperation.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PVDocServices;
class PVDocument;
class PVRules;
class PVOpenQuestions;
struct PVOpenRequest;

// The operation that opens a file into a new document editor: the file is
// parsed on the document-type road, the editor is made for the request's
// document site and given the document. A parse stopped with code 203 runs
// once more on the well-formed road, and so does a document without DOCTYPE,
// or whose DTD cannot be found, that the author agrees to edit as
// well-formed (it gets its DTD set up). A parse the author stopped at such a
// question, or any other fatal parse error, falls back to the plain-text
// view. A request that carries rules (an entity opened with its referring
// document's type) has the file parsed with them, DOCTYPE or not; the
// request's reference on them is released when the open ends. Remote URLs
// cannot be opened yet.
class PVOpenFileOp : public PVOperation {
public:
  static constexpr PVInt32 kCmdOpen = 57601;
  static constexpr PVInt32 kCmdOpenSecond = 54;
  static constexpr PVInt32 kCmdOpenString = 446;
  // A new document from a template: the template is read as an open file
  // is, and the document is untitled.
  static constexpr PVInt32 kCmdOpenTemplate = 20002;

  PVOpenFileOp(PVInt32 commandId, PVCmdTarget* target, PVDocServices& services, PVOpenQuestions& questions);
  ~PVOpenFileOp() override;

  // A string value is the path; an argument list gives the path, the request
  // and optionally the edit-as-well-formed flag. Without a path the command fails.
  void ExecuteCommand(PVCommand& command) override;
  PVWChar* GetScriptText() override;
  void Do() override;

  bool IsWellFormed() const { return wellFormed_; }
  // The stop option's checkbox, when the author stopped the parse over a missing document type.
  bool GetRequestFlag() const { return requestFlag_; }

protected:
  // The steps an open of another source replaces: the status text while
  // it reads, what becomes of a parse that stopped, and where the new
  // document's editor goes.
  virtual PVUInt16 OpeningMessage() const;
  // A parse that stopped: the file opens in the plain-text view where that
  // view can be made (the author's stop, and unreadable markup), else the open fails.
  virtual void FailUnparsed(PVDocument& document, PVInt32 fatalCode);
  virtual void HandToEditor(std::unique_ptr<PVDocument> document);

  // The markup is parsed from `text` in place of the file of `path`.
  void SetTextSource(std::u16string path, std::u16string text, PVOpenRequest* request);
  const std::u16string& GetPath() const { return path_; }
  PVOpenRequest* GetRequest() const { return request_; }
  PVDocServices& Services() const { return services_; }

private:
  // The parsed document; null when the parse failed (the fatal code is the parser's).
  std::unique_ptr<PVDocument> LoadDocument(PVRules* rules, bool& complete);
  // The first characters of what is opened, as far as they tell its kind.
  std::u16string StartOfText() const;
  void FetchLocalCopy();
  // The file the markup is read from: the local copy of a remote document.
  const std::u16string& ReadPath() const { return readPath_.empty() ? path_ : readPath_; }
  void OpenParsed(PVRules* givenRules);
  // A document without DOCTYPE: true when the author edits it as well-formed,
  // false when the author stopped the open; cancelling fails the open.
  bool AskForDocumentType();
  void OpenAsText(PVDocument& failed);

  PVDocServices& services_;
  PVOpenQuestions& questions_;
  PVOpenRequest* request_ = nullptr;  // borrowed
  std::u16string path_;
  // The local copy a remote document is read from; empty for a local file.
  std::u16string readPath_;
  std::u16string input_;  // the markup of an open from a string
  bool readsText_ = false;  // input_ is parsed, and no file is read
  bool wellFormed_ = false;
  bool generateDtd_ = false;  // the well-formed document gets its DTD set up
  bool requestFlag_ = false;
  bool stoppedAtQuestion_ = false;  // the author stopped at the document-type question
  bool rulesReadNow_ = false;       // the parse read the document type, not shared it
  bool markupChanged_ = false;      // an HTML page's markup had to change to be read
  std::u16string chosenDtd_;  // the well-formed DTD the author browsed for
};

// The encoding code an XML declaration at the very start of the text names
// (1 ASCII, 2 Latin 1, 4 UTF-8, 5 UTF-16 little endian, 6 big endian); false
// with code 0 when there is none that is known. The text must start with
// "<?xml" exactly.
bool pvSniffXmlEncoding(std::u16string_view text, PVInt32& code);

// Where the XML declaration at the very start of the text names its
// encoding: the offsets of the pseudo-attribute's name and of the quotes
// around its value; none when the declaration names none.
struct PVDeclaredEncodingPlace {
  std::size_t name, open, close;
};
std::optional<PVDeclaredEncodingPlace> pvFindDeclaredEncoding(std::u16string_view text);

// The text with the encoding pseudo-attribute of its XML declaration taken
// out: text held as characters has no encoding of its own to declare, and
// the declared one names how the document is saved.
std::u16string pvWithoutDeclaredEncoding(std::u16string text);

// The first error a parse left in the document's messages; empty when none.
std::u16string pvFirstParseError(const PVDocument& document);

// Loads the system's SGML and XML catalogs once, for the documents the
// program opens.
void pvEnsureSystemCatalogs();
