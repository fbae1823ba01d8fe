#pragma once

#include "base/core/pvtypes.h"

class PVCatalog;

// Chooses the SGML declaration of a document that brings none of its own,
// once its DOCTYPE has named the DTD: the declaration the catalogs give for
// the DTD's public identifier (a DTDDECL entry, else SGMLDECL), then a
// declaration file beside the DTD (".dec", then ".dcl", the name Debian's
// packages use); without one the defaults stay in force. A declaration that
// cannot be used is reported (notice 205: it is no fault of the document) and the next source is tried. A
// declaration that describes XML leaves the defaults in force, so that the
// document keeps every XML check.
void sgmlChooseDeclaration(const PVCatalog& catalog, const PVWChar* publicId, const PVWChar* dtdFile);

// The parser's default for the declaration slot of a DOCTYPE (value: the
// public identifier, else the document type name; fileName: the DTD's file
// when known): the choice above with the default catalog.
void sgmlChooseDeclarationFor(const PVWChar* value, const PVWChar* fileName);
