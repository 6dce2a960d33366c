#include "host.h"

#include <algorithm>

#include "control_instance.h"
#include "standard_controls/standard_controls.h"
#include "surface.h"

namespace vbhost {
namespace {

Host *running = nullptr;

} // namespace

Host *currentHost() {
  return running;
}

Host::Host(const Environment::Options &options)
    : mode_(options.mode), version_(options.hostVersion),
      twipsPerPixel_(1440 / (options.dpi > 0 ? options.dpi : 96)) {
  win16::displayConfig().logPixels = options.dpi > 0 ? options.dpi : 96;
  running = this;
  for (const StandardControl &row : standardControls())
    registerModel(0, row.model, &row);
}

Host::~Host() {
  for (auto &[name, entry] : models_)
    entry->unregisterWindowClass();
  if (running == this)
    running = nullptr;
}

int Host::toPixels(LONG twips) const {
  const long t = twips;
  return static_cast<int>(t >= 0 ? (t + twipsPerPixel_ / 2) / twipsPerPixel_
                                 : -((-t + twipsPerPixel_ / 2) / twipsPerPixel_));
}

bool Host::registerModel(HANDLE module, const MODEL *model, const StandardControl *standard) {
  if (!model || !model->npszClassName || !model->pctlproc)
    return false;
  std::string className(model->npszClassName);
  if (className.empty() || className.size() > 40)
    return false;
  auto &entry = models_[lowerName(className)];
  if (!entry)
    entry = std::make_unique<ModelEntry>();
  entry->model = model;
  entry->module = module;
  entry->standard = standard;
  entry->className = className;
  entry->schema = Schema::read(*model);
  if (entry->windowClass.empty())
    entry->windowClass = "Thunder" + className;
  return true;
}

bool Host::registerCopy(const std::string &className, const MODEL &model,
                        const StandardControl *standard) {
  auto copy = std::make_unique<ModelCopy>(ModelCopy{className, model});
  copy->model.npszClassName = copy->className.c_str();
  copy->model.npszDefCtlName = copy->className.c_str();
  if (!registerModel(0, &copy->model, standard))
    return false;
  copies_.push_back(std::move(copy));
  return true;
}

ModelEntry *Host::model(std::string_view className) const {
  auto it = models_.find(lowerName(className));
  return it == models_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Host::modelsOf(HANDLE module) const {
  std::vector<std::string> names;
  for (const auto &[key, entry] : models_)
    if (entry->module == module)
      names.push_back(entry->className);
  return names;
}

void Host::forgetModels(HANDLE module) {
  for (auto it = models_.begin(); it != models_.end();) {
    if (it->second->module == module) {
      it->second->unregisterWindowClass();
      it = models_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

auto findControl(auto &controls, HCTL hctl) {
  return std::lower_bound(controls.begin(), controls.end(), hctl,
                          [](const auto &entry, HCTL h) { return entry.first < h; });
}

} // namespace

HCTL Host::enroll(ControlInstance *control) {
  // Numbers only grow, so the array stays sorted; after a wrap they start
  // again above the highest still in use.
  const HCTL highest = controls_.empty() ? 0 : controls_.back().first;
  if (++lastHctl_ <= highest || lastHctl_ == 0)
    lastHctl_ = highest + 1;
  controls_.emplace_back(lastHctl_, control);
  return lastHctl_;
}

void Host::withdraw(HCTL hctl) {
  if (lastFound_.first == hctl)
    lastFound_ = {0, nullptr};
  auto it = findControl(controls_, hctl);
  if (it != controls_.end() && it->first == hctl)
    controls_.erase(it);
}

ControlInstance *Host::search(HCTL hctl) const {
  auto it = findControl(controls_, hctl);
  if (it == controls_.end() || it->first != hctl)
    return nullptr;
  lastFound_ = *it;
  return it->second;
}

ControlInstance *Host::controlOfWindow(HWND hwnd) const {
  return windows_[hwnd];
}

void Host::bindWindow(HWND hwnd, ControlInstance *control) {
  windows_[hwnd] = control;
}
void Host::unbindWindow(HWND hwnd) {
  windows_[hwnd] = nullptr;
}

} // namespace vbhost
