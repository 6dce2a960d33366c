// The running host: its mode, the models controls registered, and the live
// control instances by their HCTL and window. The host door's C entry points
// reach the environment through currentHost().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drag_drop.h"
#include "environment.h"
#include "schema.h"

namespace vbhost {

class ControlInstance;
struct StandardControl;

// A registered model and the window class the host builds on its parent class.
struct ModelEntry {
  const MODEL *model = nullptr;
  HANDLE module = 0;
  const StandardControl *standard = nullptr; // its row, for the host's own controls
  std::string standsInAs;                    // for a class no library has: "a placeholder", ...
  std::string className;
  Schema schema;
  std::string windowClass;
  WNDPROC parentProc = DefWindowProc; // the parent class's, once it is known
  bool classRegistered = false;

  bool has(FLONG flag) const { return (model->fl & flag) != 0; }
  // Registers the window class on first use; false when the system refuses.
  bool ensureWindowClass();
  void unregisterWindowClass();
};

class Host {
public:
  explicit Host(const Environment::Options &options);
  ~Host();
  Host(const Host &) = delete;
  Host &operator=(const Host &) = delete;

  Mode mode() const { return mode_; }
  USHORT version() const { return version_; }
  int twipsPerPixel() const { return twipsPerPixel_; }
  int toPixels(LONG twips) const;
  double toTwips(int pixels) const { return static_cast<double>(pixels) * twipsPerPixel_; }

  // Models: one per class name; registering a name again replaces it.
  bool registerModel(HANDLE module, const MODEL *model, const StandardControl *standard = nullptr);
  ModelEntry *model(std::string_view className) const;
  // Registers a copy of a model under another class name (for a class a form
  // names that no library has); the copy lives as long as the host.
  bool registerCopy(const std::string &className, const MODEL &model,
                    const StandardControl *standard);
  std::vector<std::string> modelsOf(HANDLE module) const;
  void forgetModels(HANDLE module);

  // Live instances.
  HCTL enroll(ControlInstance *control);
  void withdraw(HCTL hctl);
  ControlInstance *control(HCTL hctl) const {
    ControlInstance *last = lastControl(hctl);
    return last ? last : search(hctl);
  }
  // The instance found last if it has this HCTL, or null.
  ControlInstance *lastControl(HCTL hctl) const {
    return lastFound_.first == hctl ? lastFound_.second : nullptr; // 0 finds {0, null}
  }
  ControlInstance *controlOfWindow(HWND hwnd) const;
  void bindWindow(HWND hwnd, ControlInstance *control);
  void unbindWindow(HWND hwnd);
  // The instance whose window is being created: it owns the first messages.
  ControlInstance *creating = nullptr;

  std::vector<HelpRequest> helpRequests;
  DragDrop drag; // the drag under way, if any

private:
  Mode mode_;
  USHORT version_;
  int twipsPerPixel_;
  std::map<std::string, std::unique_ptr<ModelEntry>> models_; // by lower-case class name
  struct ModelCopy {
    std::string className;
    MODEL model;
  };
  std::vector<std::unique_ptr<ModelCopy>> copies_;
  // Live instances in ascending HCTL order (each new one is the highest): a
  // look-up is a binary search of a short array.
  std::vector<std::pair<HCTL, ControlInstance *>> controls_;
  // The instance found last: a control's calls name the same HCTL again and
  // again. Withdrawing it forgets it.
  mutable std::pair<HCTL, ControlInstance *> lastFound_{0, nullptr};
  // By window handle: a slot for every handle, so no bounds check.
  std::vector<ControlInstance *> windows_ = std::vector<ControlInstance *>(0x10000);
  HCTL lastHctl_ = 0;

  ControlInstance *search(HCTL hctl) const;
};

// The host of the running environment, or null when none runs.
Host *currentHost();

} // namespace vbhost
