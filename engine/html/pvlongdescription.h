#pragma once

#include <optional>
#include <string>
#include <string_view>

class PVDocEditor;
class PVNode;

// The link from a described element to its long description: a d-link, an
// "A" element with the text "d" right after the element (or alone in a "P"
// there), whose HREF is the descriptions page's file: address, "#" and the
// described file's name. The image, applet and object dialogs keep one of
// these while they run and apply it when the author accepts.
class PVLongDescriptionLink {
public:
  // Looks for the d-link in the node after the element (only while no page
  // is known yet); its HREF's local file becomes the known page.
  void FindLink(const PVDocEditor& editor, PVNode* nodeAfter);
  // The description went to the page: the link to make or to change.
  // parentIsBody: the described element stands directly in BODY, so a new
  // d-link gets a P of its own.
  void DescriptionWritten(std::u16string_view pagePath, std::u16string_view elementFile, bool parentIsBody);
  // The description dialog was cancelled, or the author declined the
  // description: nothing is applied.
  void DropPending() { pending_.reset(); }
  void Forget() {
    link_ = nullptr;
    pending_.reset();
  }
  // The pending change goes into the document: a changed HREF of the
  // d-link (command 20201), or the new d-link's markup just after the node
  // that holds the selection (command 306). Nothing without a change.
  void Apply(PVDocEditor& editor) const;

  PVNode* GetLink() const { return link_; }
  const std::optional<std::u16string>& GetPending() const { return pending_; }
  // The page the d-link points to, empty when none is known.
  const std::u16string& GetPage() const { return page_; }

private:
  PVNode* link_ = nullptr;  // the d-link, in the document
  std::optional<std::u16string> pending_;
  std::u16string page_;
};

// The local file of the descriptions page an address points to ("#..." dropped).
std::optional<std::u16string> pvDescriptionPageOf(const PVDocEditor& editor, std::u16string_view href);
