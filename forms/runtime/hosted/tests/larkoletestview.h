/*
 * Gives the hosted form tests two control kinds whose content can be followed through a file, and
 * an OLE view that notes requests in place of acting on them. Each kind adds its own data after
 * the base box's in the record and reads it back in the same order. The view's public fields are
 * there for a test to set or inspect directly.
 */
#pragma once

#include "forms/designer/tests/larkdesigntestform.h"
#include "forms/framework/bitmaps/larkextdib.h"
#include "forms/runtime/hosted/ole/larkoleview.h"
#include "script/slarchive.h"

#include <vector>

// A text kind that keeps its caption in its record, as the text kinds do.
class LarkOleTestText : public LarkTestBox {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkOleTestText; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  // The base part comes first and the caption after it. The reader below has to keep this order,
  // or it would take the caption from the wrong bytes.
  void Serialize(CSLArchiveWriter& archive) override {
    LarkTestBox::Serialize(archive);
    archive.WriteString8(m_strCaption);
  }
  void Serialize(CSLArchiveReader& archive) override {
    LarkTestBox::Serialize(archive);
    m_strCaption = archive.ReadString8();
  }
};
inline const LarkFormClass LarkOleTestText::kClass = {"LarkOleTestText", 1, &LarkTestBox::kClass,
                                                      &LarkOleTestText::CreateObject};

// A picture kind that keeps the file image it was given.
class LarkOleTestPicture : public LarkTestBox {
public:
  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new LarkOleTestPicture; }
  const LarkFormClass& GetFormClass() const override { return kClass; }
  // Keeps the bytes of the picture's file, not its pixels, so a test can compare them with what it
  // put in.
  bool SetPicture(const CExtDib& picture) override {
    m_image = picture.GetFileImage();
    return true;
  }
  void CopyFrom(const CLarkBaseOb& other) override {
    LarkTestBox::CopyFrom(other);
    // An object of another kind gives its base part alone; the image held here then stays as it
    // was.
    if (const auto* picture = dynamic_cast<const LarkOleTestPicture*>(&other)) m_image = picture->m_image;
  }
  void Serialize(CSLArchiveWriter& archive) override {
    LarkTestBox::Serialize(archive);
    // The length goes before the bytes so that the reader knows how many to take: an image of
    // three bytes is written as the number 3 and then those bytes.
    archive.WriteUInt32(PVUInt32(m_image.size()));
    archive.WriteBytes(m_image);
  }
  void Serialize(CSLArchiveReader& archive) override {
    LarkTestBox::Serialize(archive);
    // The inner call reads the length and has to finish first; an empty image reads zero bytes and
    // clears the old one.
    const auto bytes = archive.ReadBytes(archive.ReadUInt32());
    m_image.assign(bytes.begin(), bytes.end());
  }
  std::vector<PVUInt8> m_image;
};
inline const LarkFormClass LarkOleTestPicture::kClass = {"LarkOleTestPicture", 1, &LarkTestBox::kClass,
                                                         &LarkOleTestPicture::CreateObject};

// The OLE view of the tests: records the objects its tools were asked to
// make and the keys its tab-order mode was given.
class LarkOleTestView : public CLarkOleView {
public:
  bool IsTabOrderModeOn() const override { return tabOrderOn; }
  // Answers true for every code, so a key is used up whether or not this view does anything with
  // it.
  bool OnTabOrderKey(PVUInt32 code) override {
    tabOrderKeys.push_back(code);
    return true;
  }
  void StartTabOrder() { tabOrderOn = true; }
  bool tabOrderOn = false;
  std::vector<PVUInt32> tabOrderKeys;

  // Claims success without making an object, so the form's object count does not change; a test
  // looks in createdAt instead.
  bool CreateObjectAt(LarkPoint logical, PVUInt32 tool, bool) override {
    createdAt.push_back({logical, tool});
    return true;
  }
  struct Creation {
    LarkPoint at;
    PVUInt32 tool = 0;
  };
  std::vector<Creation> createdAt;
};
