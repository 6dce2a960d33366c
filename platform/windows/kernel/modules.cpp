// Library modules: LoadLibrary opens a module file and reads the descriptor it
// exports; exports are bound by name or ordinal, resources found by number or
// by name.
#include <dlfcn.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "global_memory.h"
#include "handle_table.h"
#include "module_descriptor.h"

namespace win16::kernel {
namespace {

constexpr HINSTANCE kFileNotFound = 2;
constexpr HINSTANCE kBadFormat = 11;
constexpr HINSTANCE kInitFailed = 20;

struct Module {
  std::string path;
  void *library = nullptr;
  const Win16ModuleDescriptor *descriptor = nullptr;
  int uses = 1;
  std::vector<HRSRC> resourceHandles; // by index in the resource table, 0 until asked
  std::vector<HGLOBAL> loaded;        // resource views not yet freed
};

struct ResourceRef {
  HINSTANCE module;
  size_t index;
};

// Module handles start at 32, clear of the error codes LoadLibrary answers.
using ModuleTable = HandleTable<Module, std::unique_ptr<Module>, 32>;

ModuleTable &modules() {
  static ModuleTable table;
  return table;
}

HandleTable<ResourceRef> &resources() {
  static HandleTable<ResourceRef> table;
  return table;
}

bool isOrdinal(LPCSTR s) {
  return reinterpret_cast<uintptr_t>(s) < 0x10000;
}

std::string directoryOf(const std::string &path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string baseName(const std::string &path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The program's folder, then WIN16_PATH, then the current folder.
std::string findModuleFile(const std::string &name) {
  if (name.find('/') != std::string::npos)
    return access(name.c_str(), F_OK) == 0 ? name : "";
  std::vector<std::string> folders;
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0)
    folders.push_back(directoryOf(std::string(exe, n)));
  if (const char *path = std::getenv("WIN16_PATH")) {
    std::string list = path;
    size_t start = 0;
    while (start <= list.size()) {
      const size_t colon = std::min(list.find(':', start), list.size());
      if (colon > start)
        folders.push_back(list.substr(start, colon - start));
      start = colon + 1;
    }
  }
  folders.push_back(".");
  for (const std::string &folder : folders) {
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), F_OK) == 0)
      return candidate;
  }
  return "";
}

std::string canonical(const std::string &path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

HINSTANCE findLoaded(const std::string &path) {
  HINSTANCE found = 0;
  modules().forEach([&](uint16_t h, const Module &m) {
    if (!found && m.path == path)
      found = h;
  });
  return found;
}

// A resource's type or name against what FindResource was given: a number,
// "#number", or a name matched without regard to case.
bool matches(uint16_t id, const char *name, LPCSTR wanted) {
  if (isOrdinal(wanted))
    return !name && id == reinterpret_cast<uintptr_t>(wanted);
  if (wanted[0] == '#')
    return !name && id == std::strtoul(wanted + 1, nullptr, 10);
  return name && strcasecmp(name, wanted) == 0;
}

// The name table (type 15, number 1) gives names to resources stored under
// numbers: entries of a size word, type | 0x8000, number | 0x8000, the type's
// name and the resource's name, ended by a zero size.
long numberFromNameTable(const Win16ModuleDescriptor &d, LPCSTR name, LPCSTR type) {
  for (size_t i = 0; i < d.resourceCount; ++i) {
    const Win16Resource &r = d.resources[i];
    if (r.typeName || r.typeId != 15 || r.name || r.nameId != 1)
      continue;
    size_t at = 0;
    while (at + 6 <= r.size) {
      const auto word = [&](size_t p) { return uint16_t(r.data[p] | r.data[p + 1] << 8); };
      const uint16_t size = word(at);
      if (size < 6 || at + size > r.size)
        break;
      const uint16_t typeId = word(at + 2) & 0x7FFF, number = word(at + 4) & 0x7FFF;
      const char *texts = reinterpret_cast<const char *>(r.data + at + 6);
      const size_t room = size - 6;
      const size_t typeLength = strnlen(texts, room);
      if (typeLength < room) {
        const char *typeName = typeLength ? texts : nullptr;
        std::string resourceName(texts + typeLength + 1,
                                 strnlen(texts + typeLength + 1, room - typeLength - 1));
        if (matches(typeId, typeName, type) && strcasecmp(resourceName.c_str(), name) == 0)
          return number;
      }
      at += size;
    }
  }
  return -1;
}

HRSRC handleFor(HINSTANCE hinst, Module &m, size_t index) {
  if (m.resourceHandles.empty())
    m.resourceHandles.assign(m.descriptor->resourceCount, 0);
  HRSRC &h = m.resourceHandles[index];
  if (!h)
    h = resources().add(std::make_unique<ResourceRef>(ResourceRef{hinst, index}));
  return h;
}

const Win16Resource *resourceOf(HINSTANCE hinst, HRSRC hrsrc) {
  const ResourceRef *ref = resources().find(hrsrc);
  const Module *m = modules().find(hinst);
  if (!ref || !m || ref->module != hinst)
    return nullptr;
  return &m->descriptor->resources[ref->index];
}

} // namespace
} // namespace win16::kernel

using namespace win16::kernel;

extern "C" {

HINSTANCE WINAPI LoadLibrary(LPCSTR lpszLibFileName) {
  if (!lpszLibFileName || !*lpszLibFileName)
    return kFileNotFound;
  const std::string file = findModuleFile(lpszLibFileName);
  if (file.empty())
    return kFileNotFound;
  const std::string path = canonical(file);
  if (HINSTANCE loaded = findLoaded(path)) {
    ++modules().find(loaded)->uses;
    return loaded;
  }
  void *library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library)
    return kBadFormat;
  const auto *descriptor =
      static_cast<const Win16ModuleDescriptor *>(dlsym(library, WIN16_MODULE_SYMBOL));
  if (!descriptor) {
    dlclose(library);
    return kBadFormat;
  }
  auto module = std::make_unique<Module>();
  module->path = path;
  module->library = library;
  module->descriptor = descriptor;
  const HINSTANCE h = modules().add(std::move(module));
  if (!h) {
    dlclose(library);
    return kBadFormat;
  }
  char empty[1] = "";
  if (descriptor->libEntry && descriptor->libEntry(h, 0, 0, empty) == 0) {
    modules().remove(h);
    dlclose(library);
    return kInitFailed;
  }
  return h;
}

void WINAPI FreeLibrary(HINSTANCE hinst) {
  Module *m = modules().find(hinst);
  if (!m || --m->uses > 0)
    return;
  using Wep = int(FAR PASCAL *)(int);
  if (auto wep = reinterpret_cast<Wep>(GetProcAddress(hinst, "WEP")))
    wep(WEP_FREE_DLL);
  for (HGLOBAL view : m->loaded)
    removeResourceView(view);
  for (HRSRC r : m->resourceHandles)
    if (r)
      resources().remove(r);
  void *library = m->library;
  modules().remove(hinst);
  dlclose(library);
}

FARPROC WINAPI GetProcAddress(HINSTANCE hinst, LPCSTR lpszProcName) {
  const Module *m = modules().find(hinst);
  if (!m || !lpszProcName)
    return nullptr;
  const Win16ModuleDescriptor &d = *m->descriptor;
  for (size_t i = 0; i < d.exportCount; ++i) {
    const Win16Export &e = d.exports[i];
    if (isOrdinal(lpszProcName) ? e.ordinal == reinterpret_cast<uintptr_t>(lpszProcName)
                                : std::strcmp(e.name, lpszProcName) == 0)
      return e.proc;
  }
  return nullptr;
}

// By the module's own name or by its file name, without regard to case.
HMODULE WINAPI GetModuleHandle(LPCSTR lpszModuleName) {
  if (!lpszModuleName || isOrdinal(lpszModuleName))
    return 0;
  const std::string wanted = baseName(lpszModuleName);
  HMODULE found = 0;
  modules().forEach([&](uint16_t h, const Module &m) {
    if (found)
      return;
    const std::string file = baseName(m.path);
    const std::string stem = file.substr(0, file.find('.'));
    if (strcasecmp(m.descriptor->moduleName, wanted.c_str()) == 0 ||
        strcasecmp(file.c_str(), wanted.c_str()) == 0 ||
        strcasecmp(stem.c_str(), wanted.c_str()) == 0)
      found = h;
  });
  return found;
}

int WINAPI GetModuleFileName(HINSTANCE hinst, LPSTR lpszFileName, int cbFileName) {
  const Module *m = modules().find(hinst);
  if (!m || !lpszFileName || cbFileName <= 0)
    return 0;
  lstrcpyn(lpszFileName, m->path.c_str(), cbFileName);
  return lstrlen(lpszFileName);
}

HRSRC WINAPI FindResource(HINSTANCE hinst, LPCSTR lpszName, LPCSTR lpszType) {
  Module *m = modules().find(hinst);
  if (!m || !lpszName || !lpszType)
    return 0;
  const Win16ModuleDescriptor &d = *m->descriptor;
  for (size_t i = 0; i < d.resourceCount; ++i) {
    const Win16Resource &r = d.resources[i];
    if (r.data && matches(r.typeId, r.typeName, lpszType) && matches(r.nameId, r.name, lpszName))
      return handleFor(hinst, *m, i);
  }
  if (!isOrdinal(lpszName) && lpszName[0] != '#') {
    const long number = numberFromNameTable(d, lpszName, lpszType);
    if (number >= 0)
      return FindResource(hinst, MAKEINTRESOURCE(number), lpszType);
  }
  return 0;
}

HGLOBAL WINAPI LoadResource(HINSTANCE hinst, HRSRC hrsrc) {
  const Win16Resource *r = resourceOf(hinst, hrsrc);
  if (!r)
    return 0;
  const HGLOBAL h = addResourceView(r->data, r->size);
  if (h)
    modules().find(hinst)->loaded.push_back(h);
  return h;
}

LPVOID WINAPI LockResource(HGLOBAL hglb) {
  return lockBlock(hglb);
}

BOOL WINAPI FreeResource(HGLOBAL hglb) {
  if (!removeResourceView(hglb))
    return TRUE; // not a loaded resource: the call fails
  modules().forEach([&](uint16_t, Module &m) { std::erase(m.loaded, hglb); });
  return FALSE;
}

DWORD WINAPI SizeofResource(HINSTANCE hinst, HRSRC hrsrc) {
  const Win16Resource *r = resourceOf(hinst, hrsrc);
  return r ? static_cast<DWORD>(r->size) : 0;
}

} // extern "C"
