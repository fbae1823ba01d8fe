#pragma once

#include <string>

// The page the data viewer loaded for the selected folder, as the tree reads it.
class FXLoadedPage {
public:
  virtual ~FXLoadedPage() = default;
  // The address of the document shown; empty when there is none.
  virtual std::u16string DocumentUrl() = 0;
  // The text of the page's "FOLDERSXML" data island; empty when it has none.
  virtual std::u16string FoldersXmlText() = 0;
  // Replaces the shown document's body.
  virtual void SetBodyHtml(const std::u16string& html) = 0;
};
