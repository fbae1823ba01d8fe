/*
 * Gives each callback an empty default, so a handler overrides just the events it needs; an item
 * that reaches a default is destroyed with its unique_ptr parameter.
 */
#include "style/pvcsshandler.h"

void PVCssHandler::OnAtRule(std::unique_ptr<PVCssItem>, const std::u16string&) {}
void PVCssHandler::OnSelectorGroup(std::unique_ptr<PVCssItem>) {}
void PVCssHandler::OnSelector(std::unique_ptr<PVCssItem>) {}
void PVCssHandler::OnPropertyName(std::unique_ptr<PVCssItem>) {}
void PVCssHandler::OnPropertyValue(std::unique_ptr<PVCssItem>) {}
void PVCssHandler::OnBlockEnd(std::unique_ptr<PVCssItem>) {}
void PVCssHandler::OnTrailingText(std::unique_ptr<PVCssItem>) {}
void PVCssHandler::OnImport(const std::u16string&, const std::u16string&, bool) {}
void PVCssHandler::OnEndOfParse() {}
