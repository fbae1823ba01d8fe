#pragma once

#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

#include <filesystem>
#include <fstream>

// A form file of no objects: the frame's caption, client size and boxes.
inline void qfWriteTestForm(const std::filesystem::path& path, PVInt32 styleBits) {
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  auto* frame = static_cast<CLarkFrameOb*>(CLarkFrameOb::CreateObject());
  frame->m_strTitle = "Order";
  frame->m_nWidth = 320;
  frame->m_nHeight = 200;
  frame->m_nBorderStyle = styleBits & 0x40000;
  frame->m_nMinimizeBox = styleBits & 0x20000;
  frame->m_nMaximizeBox = styleBits & 0x10000;
  CSLArchiveWriter archive;
  QftWriteForm(archive, view, *frame);
  frame->Discard();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(archive.Bytes().data()), std::streamsize(archive.Bytes().size()));
}

