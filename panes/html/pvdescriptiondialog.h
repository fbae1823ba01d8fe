#pragma once

#include "base/core/pvtypes.h"
#include "engine/html/pvdescriptionpage.h"

#include <string>

// The description dialog without its window: the page path, the
// description of the element's file read from that page, and OK writing it.
class PVDescriptionDialog {
public:
  static constexpr PVUInt16 kTitle = 215, kLabel = 231, kDescription = 232, kPagePath = 234, kBrowse = 235,
                            kAccessHelp = 222;
  static constexpr PVUInt16 kCaption = 4634, kPagePathLabel = 4649, kBrowseText = 4650;
  static constexpr std::size_t kDescriptionLimit = 32767, kPagePathLimit = 512;
  static constexpr unsigned long kAccessHelpTopic = 74;

  // knownPage: the page the d-link already points to (may be empty).
  PVDescriptionDialog(std::u16string elementFile, PVDescribedKind kind, const std::u16string& knownPage);

  // The kind's title (4635 image, 4636 applet, 4637 object) and the label
  // "<kind's label><file name>:".
  PVUInt16 TitleMessage() const;
  std::u16string LabelText() const;

  // Opening reads the page of the start path.
  void Open();
  // Before each command: a page path that changed (case ignored) is read
  // again; a page that reads becomes accessibility_description_file.
  void BeforeCommand();
  // OK needs a description.
  bool CanAccept() const { return !description.empty(); }
  // OK: writes the page; false (the dialog stays open) when there is no page
  // or the write fails, after telling the author.
  bool Accept();
  bool IsCancelled() const { return cancelled_; }

  std::u16string pagePath;
  std::u16string description;

private:
  void ReadPage();

  std::u16string elementFile_;
  PVDescribedKind kind_;
  std::u16string remembered_;
  PVDescriptionPage page_;
  bool cancelled_ = true;
};

// An error box of the descriptions page: the message and, on a new line, 4652.
void pvDescriptionErrorBox(PVUInt16 message);
