#pragma once

#include "base/core/pvtypes.h"

#include <cstddef>
#include <span>
#include <vector>

// A bar of tool buttons laid out in rows of a fixed number of columns: the
// buttons' command ids (0 for a separator), which of them end a row, and
// the button and image sizes the bar's window draws them at.
class CPaletteBar {
public:
  struct Button {
    PVUInt32 id = 0;     // 0: a separator
    int image = -1;      // the index of its picture; -1: none (separators)
    bool wrapped = false;  // the last button of its row
    int width = 0;       // a separator's own width; 0: the bar's button width
  };
  static constexpr int kDefaultColumns = 3;
  static constexpr int kButtonWidth = 25, kButtonHeight = 23;
  static constexpr int kBorder = 5;  // left, top and bottom

  CPaletteBar() = default;
  virtual ~CPaletteBar() = default;
  CPaletteBar(const CPaletteBar&) = delete;
  CPaletteBar& operator=(const CPaletteBar&) = delete;

  // The bar's buttons become the ids (0: a separator); the buttons that are
  // not separators take the pictures 0, 1, … in their order.
  void SetKindButtons(std::span<const PVUInt32> ids);
  // Columns above 0 become the bar's column count; then every button whose
  // position (from 1) is a multiple of it ends its row.
  void WrapButtons(int columns);
  void SetButtonSizes(int buttonWidth, int buttonHeight, int imageWidth, int imageHeight);

  const std::vector<Button>& Buttons() const { return m_buttons; }
  int GetColumns() const { return m_nColumns; }
  std::size_t GetKindButtonCount() const { return m_nKindButtons; }
  int GetButtonWidth() const { return m_nButtonWidth; }
  int GetButtonHeight() const { return m_nButtonHeight; }
  int GetImageWidth() const { return m_nImageWidth; }
  int GetImageHeight() const { return m_nImageHeight; }

protected:
  void AppendButton(const Button& button) { m_buttons.push_back(button); }
  void DeleteButton(std::size_t position);
  Button& ButtonAt(std::size_t position) { return m_buttons[position]; }
  void SetColumns(int columns) { m_nColumns = columns; }

private:
  std::vector<Button> m_buttons;
  std::size_t m_nKindButtons = 0;
  int m_nColumns = kDefaultColumns;
  int m_nButtonWidth = kButtonWidth, m_nButtonHeight = kButtonHeight;
  int m_nImageWidth = 16, m_nImageHeight = 15;
};
