#pragma once

#include "script/textblock/srfontmeasurer.h"

#include <memory>
#include <vector>

class CSRTextAttr;
class CSRParaFormat;

// The one process-wide owner of shared character attributes and paragraph
// formats. Identical formats are stored once; users count references.
class CSRFormatCache {
public:
  static CSRFormatCache& Instance();

  CSRFormatCache(const CSRFormatCache&) = delete;
  CSRFormatCache& operator=(const CSRFormatCache&) = delete;

  // Newest entry first; equal means the 92 format bytes are equal.
  CSRTextAttr* FindAttr(const CSRTextAttr& attr) const;
  CSRTextAttr* AddAttr(const CSRTextAttr& attr);
  CSRParaFormat* AddParaFormat(const CSRParaFormat& format);
  // The shared attribute for base with cf applied; adds no reference.
  CSRTextAttr* DeriveAttr(const CSRTextAttr& base, const CHARFORMATW& cf);

  // The measuring device, or null while it is in use (it is not re-entrant).
  ISRFontMeasurer* LockDC();
  void UnlockDC();
  int LogPixelsX() const { return m_measurer->LogPixelsX(); }
  int LogPixelsY() const { return m_measurer->LogPixelsY(); }

  // Installed once at start-up by the window library (and by tests).
  void SetMeasurer(std::unique_ptr<ISRFontMeasurer> measurer);

  std::size_t AttrCount() const { return m_attrs.size(); }
  std::size_t ParaFormatCount() const { return m_paraFormats.size(); }

private:
  friend class CSRTextAttr;
  friend class CSRParaFormat;

  CSRFormatCache();
  ~CSRFormatCache();

  // Deletes the object when it is listed; an unlisted one belongs to its embedder.
  void Remove(CSRTextAttr* attr);
  void Remove(CSRParaFormat* format);

  std::unique_ptr<ISRFontMeasurer> m_measurer;
  bool m_bDCInUse = false;
  std::vector<CSRTextAttr*> m_attrs;          // in order of creation
  std::vector<CSRParaFormat*> m_paraFormats;  // in order of creation
};
