#include "environment.h"

#include <cstdio>

#include "desktop.h"
#include "error_messages.h"
#include "host.h"
#include "host_form.h"
#include "standard_controls/standard_controls.h"

namespace vbhost {
namespace {

typedef BOOL(FAR PASCAL *InitProc)(USHORT usVersion, BOOL fRuntime);
typedef LPMODELINFO(FAR PASCAL *ModelInfoProc)(USHORT usVersion);

struct Library {
  std::string file;
  HINSTANCE module = 0;
};

std::string hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%04X", value);
  return buffer;
}

class EnvironmentImpl final : public Environment {
public:
  explicit EnvironmentImpl(const Options &options) : host_(options) {
    if (options.mode == Mode::Run)
      win16::setMessageFilter(HostForm::takeFormKey);
  }
  ~EnvironmentImpl() override {
    win16::setMessageFilter(nullptr);
    unloadLibraries();
    HostForm::unregisterWindowClass();
    forgetRegisteredErrors();
  }

  Mode mode() const override { return host_.mode(); }

  bool loadLibrary(const std::string &file, std::string *why) override {
    std::string reason;
    const bool ok = load(file, reason);
    if (!ok && why)
      *why = reason;
    return ok;
  }

  // Controls cannot outlive the code that runs them: every form goes first.
  void unloadLibraries() override {
    forms_.clear();
    for (auto it = libraries_.rbegin(); it != libraries_.rend(); ++it) {
      host_.forgetModels(it->module);
      FreeLibrary(it->module);
    }
    libraries_.clear();
  }

  std::optional<ControlClassInfo> controlClass(const std::string &name) const override {
    const ModelEntry *entry = host_.model(name);
    if (!entry)
      return std::nullopt;
    ControlClassInfo info;
    info.holdsControls = entry->has(MODEL_fChildrenOk);
    info.standsInAs = entry->standsInAs;
    if (entry->standard) {
      info.defaultWidth = entry->standard->defaultWidth;
      info.defaultHeight = entry->standard->defaultHeight;
      info.listed = entry->standard->listed;
      info.listsItems = entry->standard->listsItems;
      info.comboItems = entry->standard->comboItems;
    }
    return info;
  }

  std::string registerStandIn(const std::string &className) override {
    if (host_.model(className))
      return "";
    return vbhost::registerStandIn(host_, className);
  }

  Form *createForm(const std::string &name, int clientWidthTwips, int clientHeightTwips) override {
    auto form = HostForm::create(host_, name, clientWidthTwips, clientHeightTwips);
    if (!form)
      return nullptr;
    forms_.push_back(std::move(form));
    return forms_.back().get();
  }

  void destroyForm(Form *form) override {
    std::erase_if(forms_, [form](const auto &f) { return f.get() == form; });
  }

  void pumpMessages() override { win16::pumpMessages(); }
  std::vector<HelpRequest> hostHelpRequests() const override { return host_.helpRequests; }
  std::string errorMessage(int number) const override { return errorText(number); }

private:
  bool load(const std::string &file, std::string &why) {
    const HINSTANCE module = LoadLibrary(file.c_str());
    if (module < 32) {
      why = "cannot load " + file + " (LoadLibrary answered " + std::to_string(module) + ")";
      return false;
    }
    auto init = reinterpret_cast<InitProc>(GetProcAddress(module, MAKEINTRESOURCE(2)));
    if (!init) {
      why = file + " has no VBINITCC (ordinal 2)";
      FreeLibrary(module);
      return false;
    }
    const BOOL fRuntime = host_.mode() == Mode::Run ? TRUE : FALSE;
    if (!init(host_.version(), fRuntime)) {
      why = file + " refused the host: VBINITCC(" + hex(host_.version()) + ", " +
            std::to_string(fRuntime) + ") answered 0";
      host_.forgetModels(module);
      FreeLibrary(module);
      return false;
    }
    registerListedModels(module);
    if (host_.modelsOf(module).empty()) {
      why = file + " registered no model";
      FreeLibrary(module);
      return false;
    }
    libraries_.push_back(Library{file, module});
    return true;
  }

  // Models a library lists in its model information but did not register.
  void registerListedModels(HINSTANCE module) {
    auto info = reinterpret_cast<ModelInfoProc>(GetProcAddress(module, MAKEINTRESOURCE(3)));
    LPMODELINFO list = info ? info(host_.version()) : nullptr;
    for (size_t i = 0; list && list->lplpmodel && list->lplpmodel[i] && i < 64; ++i) {
      const MODEL *model = list->lplpmodel[i];
      if (model->npszClassName && !host_.model(model->npszClassName))
        host_.registerModel(module, model);
    }
  }

  Host host_;
  std::vector<Library> libraries_;
  std::vector<std::unique_ptr<HostForm>> forms_;
};

} // namespace

std::unique_ptr<Environment> Environment::start(const Options &options) {
  return std::make_unique<EnvironmentImpl>(options);
}

} // namespace vbhost
