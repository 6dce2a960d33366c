// Host pictures (HPIC): reference-counted owners of a bitmap, metafile or
// icon. Handle 0 is the empty picture; every reference held is counted.
#pragma once

#include <cstdint>
#include <vector>

#include "vbapi.h"

namespace vbhost {

// A new picture owning the GDI object of the record, with one reference;
// 0 when refused (fault point) or for an empty record.
HPIC allocatePicture(const PIC &pic);
// One reference more; 0 when refused, for handle 0 or a bad handle.
HPIC referencePicture(HPIC hpic);
// One reference less; the last one deletes the GDI object.
void releasePicture(HPIC hpic);
// The record of a live picture; type 0 for handle 0 or a bad handle.
PIC describePicture(HPIC hpic);
bool isPicture(HPIC hpic); // handle 0 included
// The file's bytes a picture was made from, kept while it lives, so that it
// is saved as it came; none for a picture made by a program.
void keepPictureSource(HPIC hpic, std::vector<uint8_t> bytes);
const std::vector<uint8_t> *pictureSource(HPIC hpic);
// Deletes the bitmap, metafile or icon of a record no picture owns.
void deletePictureObject(const PIC &pic);

} // namespace vbhost
