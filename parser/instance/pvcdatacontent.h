#pragma once

// Content of elements declared CDATA or RCDATA: read up to the element's end
// tag and delivered with appCharacters in runs of at most 512 units.
void readCdataContent();
void readRcdataContent();
