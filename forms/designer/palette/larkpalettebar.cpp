/*
 * Holds the palette's buttons as one flat list and marks where rows end; the kind buttons come
 * first and later ones are appended behind them.
 */
#include "forms/designer/palette/larkpalettebar.h"

void CPaletteBar::SetKindButtons(std::span<const PVUInt32> ids) {
  m_buttons.clear();
  m_nKindButtons = ids.size();
  int image = 0;
  for (const PVUInt32 id : ids) m_buttons.push_back({id, id ? image++ : -1, false, 0});
}

void CPaletteBar::WrapButtons(int columns) {
  // Zero or less keeps the count and just renews the row ends: with 3 columns, those are indexes
  // 2, 5 and so on.
  if (columns > 0) m_nColumns = columns;
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    m_buttons[i].wrapped = (i + 1) % std::size_t(m_nColumns) == 0;
}

void CPaletteBar::SetButtonSizes(int buttonWidth, int buttonHeight, int imageWidth, int imageHeight) {
  m_nButtonWidth = buttonWidth;
  m_nButtonHeight = buttonHeight;
  m_nImageWidth = imageWidth;
  m_nImageHeight = imageHeight;
}

void CPaletteBar::DeleteButton(std::size_t position) {
  if (position < m_buttons.size()) m_buttons.erase(m_buttons.begin() + std::ptrdiff_t(position));
}
