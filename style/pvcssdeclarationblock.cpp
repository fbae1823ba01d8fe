/*
 * Turns the name and value pairs handed over by the parser into style properties, with
 * pendingName_ holding a name until its value arrives.
 */
#include "style/pvcssdeclarationblock.h"

#include "style/pvcssparser.h"
#include "style/pvstylevaluereader.h"

#include <algorithm>

void PVCssDeclarationBlock::OnPropertyName(std::unique_ptr<PVCssItem> item) { pendingName_ = std::move(item); }

void PVCssDeclarationBlock::OnPropertyValue(std::unique_ptr<PVCssItem> item) {
  // Taking the name out first means it cannot pair with a second value, even when this one is
  // rejected.
  std::unique_ptr<PVCssItem> name = std::move(pendingName_);
  if (name && name->valid && item->valid) AddDeclaration(name->Normalized(), item->Normalized());
}

void PVCssDeclarationBlock::AddDeclaration(std::u16string_view name, std::u16string_view value) {
  PVStylePropArray values;
  expandStyleDeclaration(name, value, values);
  for (std::unique_ptr<PVStylePropValue>& v : values) {
    const int id = v->GetPropertyId();
    if (id < 0 || id >= kStylePropCount) continue;
    // Setting a property again changes style_ but leaves its number at its first place in ids_.
    if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) ids_.push_back(id);
    style_.Set(PVStyle::Value(std::move(v)), true);
  }
}

void PVCssDeclarationBlock::ParseDeclarations(std::u16string_view text) {
  PVCssParser parser(text, *this, PVCssParser::kDeclarationList, std::u16string());
  parser.Parse();
  pendingName_.reset();
}
