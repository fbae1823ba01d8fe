#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <string_view>

class SrcEditColourSink;
class SrcEditScriptScanner;

// Reports the coloured runs of one line of markup from the states recorded
// for its start: tags with their quoted values, comments, declarations,
// marked sections, server blocks, SCRIPT elements and entity references.
class SrcEditMarkupScanner {
public:
  SrcEditMarkupScanner(SrcEditScriptScanner& script, SrcEditColourSink& sink) : script_(script), sink_(sink) {}

  struct LastTag {
    PVInt32 extra = 0;
    PVInt32 flavour = 0;
  };
  // The line's visible text, its markup state and script state at the start.
  LastTag ScanLine(std::u16string_view text, PVInt32 markupState, PVInt32 scriptState);

private:
  std::size_t ScanConstruct(std::u16string_view text, std::size_t i, bool tag);
  std::size_t ScanScriptBody(std::u16string_view text, std::size_t i, PVInt32 scriptState);
  std::size_t RunTo(std::u16string_view text, std::size_t start, std::size_t from, std::u16string_view end,
                    PVInt32 kind);
  void TagRun(std::size_t start, std::size_t end, PVInt32 kind, PVInt32 flavour);

  SrcEditScriptScanner& script_;
  SrcEditColourSink& sink_;
  LastTag last_;
};
