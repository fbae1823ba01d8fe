#pragma once

#include "style/pvcsshandler.h"
#include "style/pvstyle.h"

#include <memory>
#include <string_view>
#include <vector>

// The declarations of one rule or of one inline style. As a parse handler
// it pairs each valid property name with the valid value that follows it
// and reads the pair through the declaration reader; a later declaration of
// a property replaces an earlier one.
class PVCssDeclarationBlock : public PVCssHandler {
public:
  void OnPropertyName(std::unique_ptr<PVCssItem> item) override;
  void OnPropertyValue(std::unique_ptr<PVCssItem> item) override;

  // One declaration from its normalised name and value texts.
  void AddDeclaration(std::u16string_view name, std::u16string_view value);
  // Reads a declaration list (an inline style) into the block.
  void ParseDeclarations(std::u16string_view text);

  const PVStyle& GetStyle() const { return style_; }
  PVStyle& GetStyle() { return style_; }
  // The property numbers set, in the order they were first set.
  const std::vector<int>& PropertyIds() const { return ids_; }

private:
  PVStyle style_;
  std::vector<int> ids_;
  std::unique_ptr<PVCssItem> pendingName_;
};
