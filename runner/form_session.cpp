#include "form_session.h"

#include "form_builder.h"
#include "form_object.h"
#include "host_objects.h"
#include "names.h"
#include "project_file.h"

namespace quindle {

namespace {

using platform::sameName;

const basic::Procedure *eventProcedure(const basic::Program &program, const std::string &name,
                                       const std::string &event, size_t parameters,
                                       const std::string &profile) {
  const basic::Procedure *proc = program.find(name);
  if (proc && proc->params.size() != parameters)
    throw basic::SourceError{program.file, proc->line,
                             "the parameters of " + proc->name + " do not match the event " +
                                 event + " (" + profile + ")"};
  return proc;
}

// A control's CTLNAME_EVENT procedure; those of a control array's members
// take Index As Integer first.
const basic::Procedure *controlEvent(const basic::Program &program, const vbhost::Control &c,
                                     const vbhost::EventDescription &event) {
  const bool member = c.index() >= 0;
  std::string profile = event.parameterProfile;
  if (member)
    profile = "Index As Integer" + (profile.empty() ? "" : ", " + profile);
  return eventProcedure(program, c.name() + "_" + event.name, event.name,
                        event.parameterTypes.size() + (member ? 1 : 0), profile);
}

// The form's own events the host raises, as Form_EVENT procedures.
struct FormEvent {
  const char *name;
  size_t parameters;
  const char *profile;
};
using FormEvents = std::vector<FormEvent>;
const FormEvents kFormEvents = {
    {"Click", 0, ""},
    {"DragDrop", 3, "Source As Control, X As Single, Y As Single"},
    {"DragOver", 4, "Source As Control, X As Single, Y As Single, State As Integer"},
    {"Paint", 0, ""},
    {"DblClick", 0, ""},
    {"Resize", 0, ""},
    {"MouseDown", 4, "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {"MouseUp", 4, "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {"MouseMove", 4, "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {"KeyDown", 2, "KeyCode As Integer, Shift As Integer"},
    {"KeyUp", 2, "KeyCode As Integer, Shift As Integer"},
    {"KeyPress", 1, "KeyAscii As Integer"},
    {"GotFocus", 0, ""},
    {"LostFocus", 0, ""},
};

// The events the session raises itself, checked as the host's are.
const FormEvents kSessionEvents = {
    {"Load", 0, ""},
    {"Activate", 0, ""},
    {"Deactivate", 0, ""},
    {"QueryUnload", 2, "Cancel As Integer, UnloadMode As Integer"},
    {"Unload", 1, "Cancel As Integer"},
};

// An MDI form's event procedures are MDIForm_Load and the like.
std::string eventPrefix(bool mdi) {
  return mdi ? "MDIForm_" : "Form_";
}

// QueryUnload's UnloadMode for an MDI child closing with its MDI form.
constexpr int kClosedWithTheMdiForm = 4;

basic::SlotPtr integerSlot(int value) {
  auto slot = std::make_shared<basic::Slot>();
  slot->type = basic::Type::Integer;
  slot->value = basic::Value::integer(value);
  return slot;
}

} // namespace

FormSession::FormSession(LoadedProject &project, vbhost::Environment &environment,
                         PictureStore &pictures)
    : project_(project), environment_(environment), pictures_(pictures) {}

FormSession::~FormSession() {
  *alive_ = false;
  for (bool frames : {false, true}) // MDI children before their MDI form
    for (auto &instance : instances_)
      if (instance->form && instance->source->form.mdi == frames)
        environment_.destroyForm(instance->form);
}

void FormSession::attach(basic::Evaluator &evaluator) {
  evaluator_ = &evaluator;
}

std::vector<LoadWarning> FormSession::prepare(size_t index) {
  LoadedForm &source = *project_.forms[index];
  std::vector<LoadWarning> warnings = source.form.warnings;
  vbhost::Form &form =
      buildForm(source, environment_, pictures_, folderOf(project_.formPaths[index]), warnings);
  struct Destroy {
    vbhost::Environment &environment;
    vbhost::Form &form;
    ~Destroy() { environment.destroyForm(&form); }
  } destroy{environment_, form};
  checkEvents(source.program, form, source.form.mdi);
  return warnings;
}

// A procedure whose parameters do not match its event makes the form unusable.
void FormSession::checkEvents(const basic::Program &program, vbhost::Form &form, bool mdi) {
  for (vbhost::Control *c : form.controls())
    for (const vbhost::EventDescription &event : c->events())
      controlEvent(program, *c, event);
  for (const auto *list : {&kFormEvents, &kSessionEvents})
    for (const FormEvent &event : *list)
      eventProcedure(program, eventPrefix(mdi) + event.name, event.name, event.parameters,
                     event.profile);
}

FormInstance *FormSession::find(const std::string &key) {
  for (auto &instance : instances_)
    if (sameName(instance->key, key))
      return instance.get();
  return byName(key);
}

FormInstance *FormSession::byName(const std::string &name) {
  for (auto &instance : instances_)
    if (sameName(instance->key, name))
      return instance.get();
  LoadedForm *source = project_.findForm(name);
  if (!source)
    return nullptr;
  auto instance = std::make_unique<FormInstance>();
  instance->key = source->form.name;
  instance->source = source;
  made_[basic::canonicalName(source->form.name)] = 1;
  instances_.push_back(std::move(instance));
  return instances_.back().get();
}

FormInstance *FormSession::newInstance(const std::string &name) {
  LoadedForm *source = project_.findForm(name);
  if (!source)
    return nullptr;
  byName(name); // the named instance is always the first
  int &count = made_[basic::canonicalName(source->form.name)];
  auto instance = std::make_unique<FormInstance>();
  instance->key = source->form.name + "#" + std::to_string(++count);
  instance->source = source;
  instances_.push_back(std::move(instance));
  return instances_.back().get();
}

bool FormSession::load(FormInstance &instance) {
  if (evaluator_->stopped())
    return false;
  if (instance.form && !instance.unloaded)
    return true;
  if (instance.form) // unloaded while its code ran: that window goes now
    destroy(instance);
  size_t index = 0;
  while (project_.forms[index].get() != instance.source)
    ++index;
  if (loaded().size() >= kMaxLoadedForms)
    basic::raise(7);
  FormInstance *frame = nullptr;
  if (isMdiChildForm(instance.source->form)) {
    frame = mdiForm();
    if (!frame)
      basic::raise(366);
    if (!load(*frame))
      return false;
  }
  std::vector<LoadWarning> warnings; // reported when the project was read
  try {
    instance.form = &buildForm(*instance.source, environment_, pictures_,
                               folderOf(project_.formPaths[index]), warnings);
  } catch (const basic::SourceError &) {
    basic::raise(7); // the system has no window left for it
  }
  instance.unloaded = false;
  instance.values = initialFormValues(instance.source->form);
  applyStoredValues(instance);
  if (instance.source->form.mdi)
    instance.form->becomeMdiFrame();
  else if (frame)
    instance.form->becomeMdiChild(*frame->form, static_cast<int>(childrenOf(*frame).size()) - 1);
  bindEvents(instance);
  evaluator_->formLoaded(instance.key, instance.source->program);
  std::vector<basic::SlotPtr> none;
  runEvent(instance, "Form_Load", none);
  return instance.form && !instance.unloaded && !evaluator_->stopped();
}

void FormSession::show(FormInstance &instance, bool modal) {
  const bool wasLoaded = instance.form && !instance.unloaded;
  if (!load(instance)) {
    if (!evaluator_->stopped() && wasLoaded == false)
      basic::raise(364); // Form_Load unloaded it
    return;
  }
  if (FormInstance *frame = isMdiChildForm(instance.source->form) ? mdiForm() : nullptr;
      frame && frame->form && !IsWindowVisible(frame->form->hwnd()))
    show(*frame, false);
  const bool shown = IsWindowVisible(instance.form->hwnd());
  std::vector<basic::SlotPtr> none;
  if (modal && shown)
    basic::raise(400);
  if (!modal)
    for (FormInstance *other : front_)
      if (other->modal && other != &instance)
        basic::raise(401);
  if (!shown) // first shown at its size: Resize before it comes to the front
    runEvent(instance, "Form_Resize", none);
  if (!modal) {
    if (!shown)
      instance.form->showWindow();
    activate(&instance);
    if (!shown)
      focusWithin(instance);
    return;
  }
  std::vector<HWND> disabled;
  for (FormInstance *other : front_)
    if (IsWindowEnabled(other->form->hwnd())) {
      EnableWindow(other->form->hwnd(), FALSE);
      disabled.push_back(other->form->hwnd());
    }
  instance.modal = true;
  instance.form->showWindow();
  activate(&instance);
  focusWithin(instance);
  auto waiting = [&] {
    return instance.form && !instance.unloaded && IsWindowVisible(instance.form->hwnd()) &&
           !evaluator_->stopped();
  };
  while (waiting()) {
    environment_.pumpMessages();
    reap();
    if (!waiting())
      break;
    if (!waiter_ || !waiter_()) {
      // Nothing more will come to close it: the run ends as closing the window would.
      unloadAll();
      closed_ = true;
      evaluator_->end();
      break;
    }
  }
  instance.modal = false;
  for (HWND hwnd : disabled)
    if (IsWindow(hwnd))
      EnableWindow(hwnd, TRUE);
  if (*alive_ && !front_.empty())
    activate(front_.back());
}

void FormSession::hide(FormInstance &instance) {
  if (!instance.form || instance.unloaded)
    return;
  ShowWindow(instance.form->hwnd(), SW_HIDE);
  const bool wasFront = !front_.empty() && front_.back() == &instance;
  std::erase(front_, &instance);
  if (wasFront && !front_.empty())
    activate(front_.back());
}

void FormSession::bringToFront(FormInstance &instance) {
  if (instance.form && !instance.unloaded && IsWindowVisible(instance.form->hwnd()) &&
      IsWindowEnabled(instance.form->hwnd()))
    activate(&instance);
}

// After Activate, unless its code put the focus on one of its controls, the
// focus goes to the form's first control (or the form itself).
void FormSession::focusWithin(FormInstance &instance) {
  if (!instance.form || instance.unloaded || evaluator_->stopped() || active() != &instance)
    return;
  const HWND form = instance.form->hwnd();
  for (HWND h = GetFocus(); h; h = GetParent(h))
    if (h == form)
      return;
  instance.form->focusFirstControl();
}

void FormSession::sendToBack(FormInstance &instance) {
  if (front_.size() < 2 || std::find(front_.begin(), front_.end(), &instance) == front_.end())
    return;
  if (front_.back() == &instance) // the next one comes to the front, this one hears Deactivate
    activate(front_[front_.size() - 2]);
  std::erase(front_, &instance);
  front_.insert(front_.begin(), &instance);
}

// An MDI form asks itself, then each of its children; if none cancels,
// the children unload, then the MDI form.
bool FormSession::unload(FormInstance &instance, int mode) {
  if (!instance.form || instance.unloaded || evaluator_->stopped())
    return true;
  if (!queryUnload(instance, mode))
    return false;
  const std::vector<FormInstance *> children = childrenOf(instance);
  for (FormInstance *child : children)
    if (!queryUnload(*child, kClosedWithTheMdiForm))
      return false;
  for (FormInstance *child : children)
    if (!finishUnload(*child))
      return false;
  return finishUnload(instance);
}

// QueryUnload: false when its Cancel keeps the form (or the program stopped).
bool FormSession::queryUnload(FormInstance &instance, int mode) {
  std::vector<basic::SlotPtr> query{integerSlot(0), integerSlot(mode)};
  runEvent(instance, "Form_QueryUnload", query);
  return !evaluator_->stopped() && query[0]->value.toDouble() == 0;
}

// Unload, whose Cancel keeps the form, then the form goes.
bool FormSession::finishUnload(FormInstance &instance) {
  if (!instance.form || instance.unloaded || evaluator_->stopped())
    return true;
  std::vector<basic::SlotPtr> unloading{integerSlot(0)};
  runEvent(instance, "Form_Unload", unloading);
  if (evaluator_->stopped())
    return true;
  if (unloading[0]->value.toDouble() != 0)
    return false;
  hide(instance);
  instance.unloaded = true;
  reap();
  return true;
}

void FormSession::unloadAll() {
  std::vector<FormInstance *> forms = loaded();
  std::stable_partition(forms.begin(), forms.end(), // MDI children before their MDI form
                        [](FormInstance *f) { return !f->source->form.mdi; });
  for (FormInstance *instance : forms) {
    if (evaluator_->stopped())
      return;
    std::vector<basic::SlotPtr> unloading{integerSlot(0)};
    runEvent(*instance, "Form_Unload", unloading);
  }
}

// An MDI form's window goes only once its children's have gone.
void FormSession::reap() {
  for (auto &instance : instances_)
    if (instance->form && instance->unloaded && instance->busy == 0 &&
        !(instance->source->form.mdi && anyMdiChildWindow()))
      destroy(*instance);
}

FormInstance *FormSession::mdiForm() {
  for (const auto &source : project_.forms)
    if (source->form.mdi)
      return byName(source->form.name);
  return nullptr;
}

std::vector<FormInstance *> FormSession::childrenOf(const FormInstance &frame) const {
  std::vector<FormInstance *> children;
  if (frame.source->form.mdi)
    for (FormInstance *f : loaded())
      if (isMdiChildForm(f->source->form))
        children.push_back(f);
  return children;
}

bool FormSession::anyMdiChildWindow() const {
  for (const auto &instance : instances_)
    if (instance->form && isMdiChildForm(instance->source->form))
      return true;
  return false;
}

FormInstance *FormSession::activeChild(const FormInstance &frame) const {
  if (!frame.source->form.mdi)
    return nullptr;
  for (auto it = front_.rbegin(); it != front_.rend(); ++it)
    if (isMdiChildForm((*it)->source->form))
      return *it;
  return nullptr;
}

void FormSession::destroy(FormInstance &instance) {
  std::erase(front_, &instance);
  environment_.destroyForm(instance.form);
  instance.form = nullptr;
  instance.unloaded = false;
}

bool FormSession::anyLoaded() const {
  return !loaded().empty();
}

std::vector<FormInstance *> FormSession::loaded() const {
  std::vector<FormInstance *> forms;
  for (const auto &instance : instances_)
    if (instance->form && !instance->unloaded)
      forms.push_back(instance.get());
  return forms;
}

std::vector<FormInstance *> FormSession::visible() const {
  std::vector<FormInstance *> forms;
  for (FormInstance *instance : loaded())
    if (IsWindowVisible(instance->form->hwnd()))
      forms.push_back(instance);
  return forms;
}

FormInstance *FormSession::active() const {
  return front_.empty() ? nullptr : front_.back();
}

FormInstance *FormSession::ofForm(const vbhost::Form *form) const {
  for (const auto &instance : instances_)
    if (instance->form == form)
      return instance.get();
  return nullptr;
}

// The form comes to the front: the one that was there hears Deactivate,
// this one Activate.
void FormSession::activate(FormInstance *instance) {
  FormInstance *previous = active();
  std::erase(front_, instance);
  front_.push_back(instance);
  SetActiveWindow(instance->form->hwnd());
  if (previous == instance)
    return;
  std::vector<basic::SlotPtr> none;
  if (previous)
    runEvent(*previous, "Form_Deactivate", none);
  if (active() == instance)
    runEvent(*instance, "Form_Activate", none);
}

void FormSession::runEvent(FormInstance &instance, const std::string &procedure,
                           std::vector<basic::SlotPtr> &args) {
  ++instance.busy;
  std::shared_ptr<bool> alive = alive_;
  const bool mdi = instance.source->form.mdi && procedure.rfind("Form_", 0) == 0;
  evaluator_->runInForm(instance.key, instance.source->program,
                        mdi ? eventPrefix(true) + procedure.substr(5) : procedure, args);
  if (*alive)
    --instance.busy;
}

// A handler that runs an event procedure of the instance with the event's
// parameters, copying back what it changed; a member of a control array
// (index 0 or more) hands its Index first.
vbhost::EventHandler FormSession::handler(FormInstance &instance, const basic::Procedure *proc,
                                          int index) {
  std::shared_ptr<bool> alive = alive_;
  return [this, &instance, proc, alive, index](vbhost::EventArgs &args) {
    if (!*alive || evaluator_->stopped() || instance.unloaded)
      return;
    std::vector<vbhost::Value> given;
    if (index >= 0)
      given.emplace_back(int64_t{index});
    given.insert(given.end(), args.params.begin(), args.params.end());
    std::vector<basic::SlotPtr> slots;
    try {
      for (size_t i = 0; i < proc->params.size(); ++i) {
        auto slot = std::make_shared<basic::Slot>();
        slot->type = proc->params[i].type;
        const vbhost::Value &value = i < given.size() ? given[i] : vbhost::Value{};
        const auto *control = std::get_if<vbhost::ControlRef>(&value);
        if (control && control->control) {
          FormInstance *owner = ofForm(&control->control->form());
          slot->value = basic::Value::object((owner ? owner->key + "." : std::string()) +
                                             vbhost::referenceName(*control->control));
        } else {
          slot->value = fromHost(value, DT_SHORT).convertTo(slot->type);
        }
        slots.push_back(slot);
      }
    } catch (const basic::BasicError &) {
      return;
    }
    runEvent(instance, proc->name, slots);
    const size_t first = index >= 0 ? 1 : 0;
    for (size_t i = 0; i + first < slots.size() && i < args.params.size(); ++i) {
      if (std::holds_alternative<vbhost::ControlRef>(args.params[i]))
        continue; // a control handed over stays the same control
      try {
        args.params[i] = toHost(slots[i + first]->value);
      } catch (const basic::BasicError &) {
      }
    }
  };
}

void FormSession::bindControl(FormInstance &instance, vbhost::Control &c) {
  for (const vbhost::EventDescription &event : c.events())
    if (const basic::Procedure *proc = controlEvent(instance.source->program, c, event))
      c.on(event.name, handler(instance, proc, c.index()));
}

// Connects CTLNAME_EVENT and Form_EVENT procedures to the host's events; a
// procedure whose parameters do not match its event makes the form unusable.
void FormSession::bindEvents(FormInstance &instance) {
  const basic::Program &program = instance.source->program;
  for (vbhost::Control *c : instance.form->controls())
    bindControl(instance, *c);
  for (const FormEvent &event : kFormEvents)
    if (const basic::Procedure *proc =
            eventProcedure(program, eventPrefix(instance.source->form.mdi) + event.name, event.name,
                           event.parameters, event.profile))
      instance.form->on(event.name, handler(instance, proc, -1));
}

} // namespace quindle
