// The fixed table of face names: each maps to the files that stand in for it,
// so that what a name draws never depends on what else is installed.
#pragma once

#include <string>

#include "windows.h"

namespace win16::gdi {

// An outline face in four styles.
struct OutlineFace {
  const char *folder;
  const char *files[4]; // regular, bold, italic, bold italic
  BYTE family;          // FF_SWISS, FF_ROMAN or FF_MODERN
};

struct FaceEntry {
  const char *name;
  // Raster faces: the .fon file for 96 and for 120 dpi; null for an outline face.
  const char *strikes96;
  const char *strikes120;
  // The outline face itself, or the one a raster face falls back to when its
  // file cannot be read.
  const OutlineFace *outline;
  // A name that only stands for another face (Helv, Tms Rmn): the mapper
  // takes it, but the device's faces do not list it.
  bool substitute = false;
};

// The entry for a face name, ignoring case; null for a name not in the table.
// An empty name is MS Sans Serif's, the mapper's face for no name.
const FaceEntry *faceEntry(const char *name);
// Every entry of the table, in its order, and how many there are.
const FaceEntry *faceEntries(size_t &count);

// The face for names the table does not know, and the last one tried.
const OutlineFace &lastResortFace();

std::string strikeFilePath(const FaceEntry &entry, int dpi);
std::string outlineFilePath(const OutlineFace &face, bool bold, bool italic);

} // namespace win16::gdi
