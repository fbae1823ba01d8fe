#pragma once

#include "base/core/pvtypes.h"
#include "engine/html/pvimagemaprecord.h"

#include <optional>
#include <string>

class PVDocEditor;
class PVNode;

// The image-map link dialog without its window: whether an image uses a
// server-side map (ISMAP, the map file its enclosing link names) or a
// client-side one (USEMAP, a MAP of the page by name), and the checks of OK.
class PVImageMapLink {
public:
  static constexpr PVUInt16 kClientName = 101, kServerFile = 102, kBrowse = 104, kServerNote = 105,
                            kServerSide = 106, kClientSide = 107, kNote = 108;
  static constexpr PVUInt16 kTitle = 3890, kNoteText = 3900, kServerSideText = 3904, kClientSideText = 3905,
                            kServerNoteText = 3906, kClientNameText = 3907, kBrowseText = 3909;
  static constexpr PVUInt16 kNameTaken = 3910, kUseOtherName = 3911, kNameEmpty = 3912, kFileEmpty = 3913,
                            kProposedPrefix = 3914, kNoneChosen = 3915;
  static constexpr int kHighestProposed = 4096;

  // Start values for the image of the editor's page.
  void Fill(PVDocEditor* editor, const PVNode* image);

  bool serverSide = false;
  std::u16string mapFile;
  bool clientSide = false;
  std::u16string mapName;

  // Without a page both groups are disabled.
  bool IsEnabled() const { return hasPage_; }

  // OK's checks in order: 3913 server-side without a file, 3912 client-side
  // without a name, 3910 a name another MAP of the page has (asked, with
  // the other button 3911 keeping the dialog open), 3915 neither.
  enum class Check { kAccept, kError, kAskNameTaken };
  struct Verdict {
    Check check = Check::kAccept;
    PVUInt16 message = 0;
  };
  Verdict CheckOk(PVDocEditor* editor) const;
  // OK as the author meets it: the checks' error shown, or the question
  // asked (its second button keeps the dialog open). True when the dialog
  // may close.
  bool ConfirmOk(PVDocEditor* editor) const;

  // Browse: the map file the author picks, as a URL against the page.
  // False when nothing was chosen.
  bool ChooseMapFile(PVDocEditor* editor);

  // The accepted choice into the record: the map name of a client-side
  // map, the map file of a server-side one, each only when not empty.
  void ApplyTo(PVImageMapRecord& record) const;

  // Text 3914 and the smallest number from 1 that no MAP of the page has
  // as its name.
  static std::u16string ProposedName(PVDocEditor* editor);

private:
  bool hasPage_ = false;
  std::optional<std::u16string> currentUsemap_;
};
