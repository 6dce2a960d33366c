// What a library module shows the loader: the part of a module file's header
// that LoadLibrary, GetProcAddress and FindResource read. Build glue made from
// a module definition file and a resource script fills it in; the module's own
// code never sees it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "windows.h"

extern "C" {

struct Win16Export {
  uint16_t ordinal;
  const char *name;
  FARPROC proc;
};

// A resource: type and name are each either a number (typeName/name null) or a
// text matched without regard to case.
struct Win16Resource {
  uint16_t typeId;
  const char *typeName;
  uint16_t nameId;
  const char *name;
  const unsigned char *data;
  size_t size;
};

typedef int(FAR PASCAL *Win16LibEntry)(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize,
                                       LPSTR lpszCmdLine);

struct Win16ModuleDescriptor {
  const char *moduleName;
  const char *description;
  Win16LibEntry libEntry; // called once when the module is loaded
  const Win16Export *exports;
  size_t exportCount;
  const Win16Resource *resources;
  size_t resourceCount;
};

// Every module file defines this one symbol.
#define WIN16_MODULE_SYMBOL "win16_module"
}
