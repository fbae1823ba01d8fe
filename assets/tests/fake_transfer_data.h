/*
 * Plays a clipboard or a drop by keeping each offered format as text in a map, which tests can
 * also fill or read directly. Open succeeds every time and Close does nothing, so this fake does
 * not notice calls made in the wrong order.
 */
#pragma once

#include "assets/pvfxclipboard.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The clipboard and drops as data offers.
class FakeTransferData : public FXClipboardPort {
public:
  bool Open() override { return true; }
  void Close() override {}
  void Empty() override {
    values.clear();
    cut.reset();
  }
  // Adds to what is already held: a format that the content lacks keeps its earlier value until
  // Empty, and the cut mark changes only when files come along.
  bool Put(const FXClipboardContent& content) override {
    if (content.xmlFile) values[FXClipboardFormat::kXmlFile] = *content.xmlFile;
    if (content.xmlText) values[FXClipboardFormat::kXmlText] = *content.xmlText;
    if (content.text) values[FXClipboardFormat::kUnicodeText] = *content.text;
    if (!content.files.empty()) SetFiles(content.files);
    if (!content.files.empty()) cut = content.filesCut;
    return true;
  }
  bool Offers(FXClipboardFormat format) override { return values.count(format) > 0; }
  std::optional<std::u16string> Get(FXClipboardFormat format) override {
    auto found = values.find(format);
    return found == values.end() ? std::nullopt : std::optional<std::u16string>(found->second);
  }
  std::optional<bool> FilesCut() override { return cut; }
  void SetFiles(const std::vector<std::u16string>& paths) { values[FXClipboardFormat::kFiles] = FXUriList(paths); }

  std::map<FXClipboardFormat, std::u16string> values;
  std::optional<bool> cut;
};
