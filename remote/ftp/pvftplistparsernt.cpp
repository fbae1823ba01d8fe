/*
 * Cuts the listing at CR LF pairs and gives the lines to Keep, which drops block totals.
 */
#include "remote/ftp/pvftplistparsernt.h"

#include "remote/ftp/pvftplisttext.h"

void PVFtpListParserNT::SetListing(std::u16string_view text) {
  Keep(pvSplitFtpListAtCrLf(text), pvIsFtpListTotalLine);
}
