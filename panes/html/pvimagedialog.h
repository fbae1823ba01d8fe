#pragma once

#include "base/core/pvtypes.h"
#include "engine/html/pvlongdescription.h"
#include "engine/operations/pvinsertimageoperation.h"

#include <array>
#include <optional>
#include <string>

class PVDocEditor;
class PVElement;
class PVNode;

// What the image dialog edits and decides, without its window: the six
// values of an IMG element, the accessibility prompting (the validating
// variant insists on an alternative text), the check of WIDTH and HEIGHT
// against the document type, and the long description's d-link.
class PVImageDialog {
public:
  // Item ids.
  static constexpr PVUInt16 kSource = 101, kChoose = 102, kAlign = 104, kWidth = 105, kHeight = 106, kBorder = 107;
  static constexpr PVUInt16 kSourceNote = 113, kAlternative = 212, kTitle = 215, kIntro = 216;
  static constexpr PVUInt16 kLongDescription = 221, kAccessHelp = 222, kNoDescription = 223, kEditMap = 224;
  static constexpr PVUInt16 kHelp = 4;
  // Message numbers.
  static constexpr PVUInt16 kCaption = 4610, kSourceLabel = 4612, kAlternativeLabel = 4613, kSourceNoteText = 4614,
                            kAlignLabel = 4615, kWidthLabel = 4619, kHeightLabel = 4620, kBorderLabel = 4621,
                            kChooseText = 4622, kEditMapText = 4623, kAlternativePrompt = 4624,
                            kNoDescriptionText = 4633, kTitleText = 3865, kIntroText = 3866,
                            kLongDescriptionText = 3871, kAccessHelpText = 3872;
  static constexpr unsigned long kAccessHelpTopic = 50, kHelpTopic = 14;
  static constexpr std::array<const char16_t*, 9> kAlignments{u"BOTTOM",  u"MIDDLE",    u"TOP",
                                                              u"LEFT",    u"RIGHT",     u"TEXTTOP",
                                                              u"ABSMIDDLE", u"BASELINE", u"ABSBOTTOM"};

  // Accessibility prompting follows accessibility_prompting (not 0: on).
  PVImageDialog(bool validating, bool accessibility);

  bool IsValidating() const { return validating_; }
  bool HasAccessibilityItems() const { return accessibility_; }
  // "ValidateImageDlog", "ImageDlog", or none without accessibility items.
  const char16_t* TemplateName() const;

  // The values of the image at the editor's selection, else the empty
  // start values (no alternative text, border "0").
  void Fill(PVDocEditor* editor);
  PVImageValues& Values() { return values_; }
  const PVImageValues& Values() const { return values_; }

  // The long description needs a source; the validating variant's OK an
  // alternative text.
  bool CanDescribe() const { return !values_.source.empty(); }
  bool CanAccept() const { return !validating_ || !values_.alternative.empty(); }

  // A picture chosen (an address relative to the document): its size goes
  // into WIDTH and HEIGHT, or both are emptied when it cannot be read.
  void TakeChosenPicture(PVDocEditor* editor, const std::u16string& address);

  // OK: WIDTH, then HEIGHT, checked against the img element's declaration;
  // the first that fails gives the checker's message reflowed to 50 columns
  // with a hanging indent of 3, and the field to focus. None: accepted.
  struct Problem {
    PVUInt16 field = 0;
    std::u16string message;
  };
  std::optional<Problem> Accept(PVDocEditor* editor);
  bool IsAccepted() const { return accepted_; }

  // Leaves without a long description (223).
  void DeclineDescription() { link_.Forget(); }
  PVLongDescriptionLink& Link() { return link_; }
  // The node after the image the dialog describes (for the d-link).
  PVNode* NodeAfterImage() const { return nodeAfter_; }

  // The accepted values onto an element, in the order SRC, ALT, ALIGN,
  // WIDTH, HEIGHT, BORDER; empty fields set nothing.
  void ApplyTo(PVDocEditor& editor, PVElement& image) const;

private:
  bool validating_;
  bool accessibility_;
  bool accepted_ = false;
  PVImageValues values_;
  PVNode* nodeAfter_ = nullptr;
  PVLongDescriptionLink link_;
};

// Whether the HTML tools prompt for accessibility (accessibility_prompting not 0).
bool pvAccessibilityPrompting();
// The checker's message as the image dialog shows it.
std::u16string pvReflowWithHangingIndent(const std::u16string& text, std::size_t width, std::size_t indent);
