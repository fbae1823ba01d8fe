#pragma once

#include "forms/framework/larkframeworkclasses.h"
#include "forms/framework/viewobs/larkframeob.h"
#include "forms/runtime/file/qftformfile.h"
#include "forms/runtime/view/larkrunview.h"
#include "script/slarchive.h"

#include <filesystem>
#include <fstream>
#include <string>

// A form file: the frame's caption, client size and boxes, and plain
// objects; with damaged the first object names a class no program knows.
inline void qfWriteTestForm(const std::filesystem::path& path, PVInt32 styleBits, int objects = 0,
                            bool damaged = false) {
  LarkRegisterFrameworkClasses();
  CLarkRunView view;
  for (int i = 0; i < objects; ++i) view.AddObject(static_cast<CLarkOb*>(CLarkOb::CreateObject()));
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
  std::string bytes(archive.Bytes().begin(), archive.Bytes().end());
  if (damaged) bytes.replace(bytes.find("CLarkOb"), 7, "CLarkOc");
  std::ofstream(path, std::ios::binary) << bytes;
}

