#pragma once

#include "base/core/pvtypes.h"

#include <vector>

// What the colour scanners report: runs [start, end) of one line's
// characters, of a script kind or of a markup kind (with the tag flavour
// for tag runs).
class SrcEditColourSink {
public:
  virtual ~SrcEditColourSink() = default;
  virtual void ScriptRun(PVInt32 start, PVInt32 end, PVInt32 kind) = 0;
  virtual void MarkupRun(PVInt32 start, PVInt32 end, PVInt32 kind, PVInt32 extra, PVInt32 flavour) = 0;
  void MarkupRun(PVInt32 start, PVInt32 end, PVInt32 kind) { MarkupRun(start, end, kind, 0, 0); }
};

// The settings that decide which runs colour characters.
struct SrcEditColouring {
  bool html = true;        // source_view_color_html
  bool script = true;      // source_view_color_script
  bool entityRefs = true;  // color_entity_refs_in_text
};

// One attribute byte per character of the line, the bits of every run over
// it ORed together; painting picks the colour from it.
class SrcEditAttributeSink : public SrcEditColourSink {
public:
  SrcEditAttributeSink(std::vector<PVUInt8>& attributes, SrcEditColouring colouring)
      : attributes_(attributes), colouring_(colouring) {}
  void ScriptRun(PVInt32 start, PVInt32 end, PVInt32 kind) override;
  void MarkupRun(PVInt32 start, PVInt32 end, PVInt32 kind, PVInt32 extra, PVInt32 flavour) override;
  using SrcEditColourSink::MarkupRun;

private:
  void Mark(PVInt32 start, PVInt32 end, PVUInt8 bits);
  std::vector<PVUInt8>& attributes_;
  SrcEditColouring colouring_;
};
