// The forms of a running program: each form of the project is a class (its
// form file and its code) with instances: the one its name gives and those
// made with New. The session loads an instance (its window and controls, its
// event procedures, its variables, Form_Load), shows it modeless or modal,
// hides and unloads it (QueryUnload and Unload, whose Cancel keeps it), and
// knows which is active. The program ends when its last form unloads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "environment.h"
#include "evaluator.h"
#include "picture_store.h"
#include "project_loader.h"

namespace quindle {

// Forms loaded at one time, at most; one more is error 7 (Out of memory).
constexpr size_t kMaxLoadedForms = 255;

// The values of a form's own properties that the window does not hold
// (Tag, KeyPreview, WindowState, BorderStyle, ...), by canonical name.
using FormValues = std::map<std::string, basic::Value>;

struct FormInstance {
  std::string key;              // "Form2"; "Form2#2" for one made with New
  LoadedForm *source = nullptr; // its form file and its code
  vbhost::Form *form = nullptr; // while loaded
  FormValues values;
  int busy = 0;          // event procedures of this instance running
  bool modal = false;    // shown with Show 1, until hidden or unloaded
  bool unloaded = false; // unloaded while busy: the window goes when it is not
};

class FormSession {
public:
  FormSession(LoadedProject &project, vbhost::Environment &environment, PictureStore &pictures);
  ~FormSession(); // every instance's window and controls destroyed

  // Set once before the program runs: the Basic that runs the forms' code.
  void attach(basic::Evaluator &evaluator);
  // Builds the project's form once to check it before anything runs: the
  // lines the host could not apply, and (a SourceError) event procedures
  // whose parameters do not match their events.
  std::vector<LoadWarning> prepare(size_t index);
  // Serves a modal form (Show 1) while it waits: gives the next input, or
  // answers false when there is none (the input ran out, the window closed).
  void setWaiter(std::function<bool()> waiter) { waiter_ = std::move(waiter); }

  // By key or by a form's name (its first instance); null when none.
  FormInstance *find(const std::string &key);
  // The instance a form's name gives (made, not loaded, the first time).
  FormInstance *byName(const std::string &name);
  // A new instance of the form of that name (Dim f As New Form1).
  FormInstance *newInstance(const std::string &name);

  // Load: builds the form and runs Form_Load; false when the program
  // stopped or Form_Load unloaded it again.
  bool load(FormInstance &instance);
  // Show (modal: until it is hidden or unloaded, serving the input), Hide.
  void show(FormInstance &instance, bool modal);
  void hide(FormInstance &instance);
  // A user brings a shown form to the front (clicking it), unless a modal
  // form keeps it disabled.
  void bringToFront(FormInstance &instance);
  // ZOrder 1: the form goes behind every other shown form; the one that is
  // in front then is activated.
  void sendToBack(FormInstance &instance);
  // Unload: QueryUnload then Unload, either of which may Cancel (false).
  // mode is QueryUnload's UnloadMode (0 closed by the user, 1 by code).
  bool unload(FormInstance &instance, int mode);
  // The program ends: every loaded form hears Unload (its Cancel not asked).
  void unloadAll();
  // Destroys the windows of unloaded forms whose code is no longer running.
  void reap();

  // True once a modal form waited for input that never came: the program
  // was ended as closing its window ends it (its forms stay to be listed).
  bool closed() const { return closed_; }
  bool anyLoaded() const;
  std::vector<FormInstance *> loaded() const; // in load order
  std::vector<FormInstance *> visible() const;
  FormInstance *active() const; // the form in front; null when none is shown
  FormInstance *ofForm(const vbhost::Form *form) const;
  // Connects a control's event procedures (a member Load added).
  void bindControl(FormInstance &instance, vbhost::Control &c);
  vbhost::Environment &environment() { return environment_; }
  // MDI: the project's MDI form (its first instance; null when the project
  // has none), the loaded children of an MDI form, and the one of them most
  // recently in front (null when none is).
  FormInstance *mdiForm();
  std::vector<FormInstance *> childrenOf(const FormInstance &frame) const;
  FormInstance *activeChild(const FormInstance &frame) const;

private:
  void bindEvents(FormInstance &instance);
  vbhost::EventHandler handler(FormInstance &instance, const basic::Procedure *proc, int index);
  static void checkEvents(const basic::Program &program, vbhost::Form &form, bool mdi);
  bool queryUnload(FormInstance &instance, int mode);
  bool finishUnload(FormInstance &instance);
  bool anyMdiChildWindow() const;
  void runEvent(FormInstance &instance, const std::string &procedure,
                std::vector<basic::SlotPtr> &args);
  void activate(FormInstance *instance);
  void focusWithin(FormInstance &instance);
  void destroy(FormInstance &instance);

  LoadedProject &project_;
  vbhost::Environment &environment_;
  PictureStore &pictures_;
  basic::Evaluator *evaluator_ = nullptr;
  std::function<bool()> waiter_;
  std::vector<std::unique_ptr<FormInstance>> instances_; // in the order made
  std::vector<FormInstance *> front_;                    // shown forms, the front last
  std::map<std::string, int> made_;                      // instances made per form
  bool closed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace quindle
