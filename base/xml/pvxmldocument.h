#pragma once

#include "base/encoding/pvfileencoding.h"
#include "base/core/pvtypes.h"
#include "base/xml/pvxmlelement.h"
#include "base/xml/pvxmlproblem.h"

#include <vector>

class PVWideBuffer;
class PVXmlHandler;

// One of the program's own small XML files as a light tree. The top-level
// nodes are the children of a root element named DUMMY, which is never
// written. The reader is tolerant: it reads any text and notes what it had
// to mend (GetProblems); the writer gives the same text back with CR LF line ends.
class PVXmlDocument {
public:
  PVXmlDocument();
  virtual ~PVXmlDocument();
  PVXmlDocument(const PVXmlDocument&) = delete;
  PVXmlDocument& operator=(const PVXmlDocument&) = delete;

  // Reads the file (XML sniffer; its encoding and byte-order mark are kept)
  // and parses it. False when the file cannot be read, else ParseText's answer.
  bool ParseFile(const PVWChar* path);
  // Replaces the top-level nodes with those of the text. True unless the
  // elements nest too deeply to be read; the document is then empty and the
  // problem says where.
  virtual bool ParseText(const PVWChar* text);
  // Appends the markup of every top-level node.
  void Write(PVWideBuffer& buffer) const;
  // Writes the file whole or not at all, in the encoding it was read in
  // (with its mark as read); a file read as single bytes, or a new one,
  // stays single bytes unless a character above U+00FF needs UTF-8 with
  // its mark. False when the file could not be written.
  bool WriteFile(const PVWChar* path) const;

  PVXmlNode* FirstChild() const { return root_.FirstChild(); }
  PVXmlElement& GetRoot() { return root_; }

  // Walks from the start node (null: the root) in document order to the end
  // of the document. A start element is entered at its child number skip;
  // from any other node the walk goes on with its next sibling.
  void Walk(PVXmlHandler& visitor, PVXmlNode* start, int skip);

  PVFileEncoding GetEncoding() const { return encoding_; }
  bool HasBOM() const { return hasBOM_; }
  // What the last parse mended or kept, in text order.
  const std::vector<PVXmlProblem>& GetProblems() const { return problems_; }

private:
  void LocateProblems(const PVWChar* text);

  PVXmlElement root_;
  PVFileEncoding encoding_ = PVFileEncoding::SingleByte;
  bool hasBOM_ = false;
  std::vector<PVXmlProblem> problems_;
};
