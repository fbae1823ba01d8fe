#pragma once

#include "sourcesettings/srceditcolourtable.h"
#include "sourceview/buffer/srceditbuffer.h"
#include "sourceview/colour/srceditcoloursink.h"
#include "sourceview/colour/srceditlinestates.h"

#include <optional>
#include <string>
#include <vector>

// The source buffer that knows markup: it keeps every line's colouring start
// states right, colours lines, keeps its copy of the colour table, and finds
// the XML and DOCTYPE declarations of the text.
class SrcEditMarkupBuffer : public SrcEditBuffer {
public:
  explicit SrcEditMarkupBuffer(void* owner = nullptr, const SrcEditSettings& settings = {},
                               const SrcEditProfileReader* profile = nullptr);

  void LoadColourProfile() override;
  void Recolour() override;
  // Copies the program-wide colour table; its first two entries become the
  // default text and background colours.
  virtual void RebuildColourTable();
  const SrcEditColourTable& GetColourTable() const { return colours_; }

  SrcEditLineStates& LineStates() { return lineStates_; }
  // The runs of one line, from its recorded start states.
  void ColourLine(const SrcEditLine& line, SrcEditColourSink& sink);
  // One attribute byte per visible character of the line.
  std::vector<PVUInt8> AttributesOf(const SrcEditLine& line, SrcEditColouring colouring);

  // The XML declaration: its start and end, its text, its encoding value.
  bool FindXmlDeclaration(SrcEditPos& start, SrcEditPos& end);
  std::optional<std::u16string> GetXmlDeclarationText();
  std::optional<std::u16string> GetDeclaredEncoding();
  // Records where the DOCTYPE declaration starts and ends (none: both empty).
  void FindDoctype();
  SrcEditPos GetDoctypeStart() const { return doctypeStart_; }
  SrcEditPos GetDoctypeEnd() const { return doctypeEnd_; }

  // A walk over the text in pieces of lines; without the whole-text flag the
  // DOCTYPE declaration is left out. NextPiece gives null at the end.
  void StartWalk(bool wholeText);
  const PVWChar* NextPiece(std::size_t& length);

private:
  bool FindDeclaration(PVInt32 kind, std::u16string_view prefix, SrcEditPos& start, SrcEditPos& end);

  SrcEditLineStates lineStates_;
  SrcEditColourTable colours_{};

  enum WalkPhase { kIdle, kBeforeDoctype, kInDoctype, kAfterDoctype };
  SrcEditLine* walkLine_ = nullptr;
  std::size_t walkOffset_ = 0;
  WalkPhase walkPhase_ = kIdle;
  bool walkWhole_ = false;
  SrcEditPos doctypeStart_, doctypeEnd_;
};
