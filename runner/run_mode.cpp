#include "run_mode.h"

#include "code_page.h"
#include "evaluator.h"
#include "form_report.h"
#include "host_objects.h"
#include "input_replay.h"
#include "session.h"
#include "window_loader.h"

namespace quindle {

namespace {

// A handler that runs a Basic procedure with the event's parameters, copying
// back what it changed.
vbhost::EventHandler procedureHandler(basic::Evaluator &evaluator, const basic::Procedure *proc,
                                      const std::shared_ptr<bool> &active) {
  return [&evaluator, proc, active](vbhost::EventArgs &args) {
    if (!*active || evaluator.stopped())
      return;
    std::vector<basic::SlotPtr> slots;
    try {
      for (size_t i = 0; i < proc->params.size(); ++i) {
        auto slot = std::make_shared<basic::Slot>();
        slot->type = proc->params[i].type;
        slot->value = fromHost(i < args.params.size() ? args.params[i] : vbhost::Value{}, DT_SHORT)
                          .convertTo(slot->type);
        slots.push_back(slot);
      }
    } catch (const basic::BasicError &) {
      return;
    }
    evaluator.run(proc->name, slots);
    for (size_t i = 0; i < slots.size() && i < args.params.size(); ++i) {
      if (std::holds_alternative<vbhost::ControlRef>(args.params[i]))
        continue; // a control handed over stays the same control
      try {
        args.params[i] = toHost(slots[i]->value);
      } catch (const basic::BasicError &) {
      }
    }
  };
}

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

// The form's own events the host raises, as Form_EVENT procedures.
struct FormEvent {
  const char *name;
  size_t parameters;
  const char *profile;
};
constexpr FormEvent kFormEvents[] = {
    {"Click", 0, ""},
    {"DragDrop", 3, "Source As Control, X As Single, Y As Single"},
    {"DragOver", 4, "Source As Control, X As Single, Y As Single, State As Integer"},
    {"Unload", 1, "Cancel As Integer"},
};

// Connects CTLNAME_EVENT and Form_EVENT procedures to the host's events; a
// procedure whose parameters do not match its event makes the form unusable.
void bindEvents(const basic::Program &program, basic::Evaluator &evaluator, vbhost::Form &form,
                const std::shared_ptr<bool> &active) {
  for (vbhost::Control *c : form.controls())
    for (const vbhost::EventDescription &event : c->events())
      if (const basic::Procedure *proc =
              eventProcedure(program, c->name() + "_" + event.name, event.name,
                             event.parameterTypes.size(), event.parameterProfile))
        c->on(event.name, procedureHandler(evaluator, proc, active));
  for (const FormEvent &event : kFormEvents)
    if (const basic::Procedure *proc = eventProcedure(program, std::string("Form_") + event.name,
                                                      event.name, event.parameters, event.profile))
      form.on(event.name, procedureHandler(evaluator, proc, active));
}

// The program ends: Form_Unload runs while the form still stands (its
// Cancel is not asked, as nothing can keep a finished run going).
void unloadForm(vbhost::Form &form, basic::Evaluator &evaluator) {
  if (evaluator.stopped())
    return;
  vbhost::EventArgs args{{int64_t{0}}};
  form.raise("Unload", args);
}

// Run-time error 'N': MESSAGE (or Stop statement), then where: the procedure and the
// statement's line.
void reportRunTimeError(const basic::Outcome &o, const LoadedForm &loaded, std::ostream &err) {
  const basic::BasicError &e = o.error;
  if (o.atStop) {
    err << "Stop statement\n";
  } else {
    err << "Run-time error '" << e.number << "': " << basic::utf8FromWindows1252(e.message);
    if (!e.subject.empty())
      err << ": " << basic::utf8FromWindows1252(e.subject);
    err << "\n";
  }
  if (e.line)
    err << "  in " << loaded.form.name << "." << e.procedure << ", at " << loaded.program.file
        << ":" << e.line << "\n";
}

} // namespace

int runProgram(const CommandLine &command, const LoadedForm &loaded,
               vbhost::Environment &environment, vbhost::Form &form, const std::string &folder,
               std::ostream &out, std::ostream &err, LiveWindow *window) {
  HostObjects objects(environment, form, folder);
  basic::Evaluator evaluator(loaded.program, objects, out);
  evaluator.limitSteps(command.stepLimit);
  auto active = std::make_shared<bool>(true);
  struct Deactivate {
    std::shared_ptr<bool> active;
    ~Deactivate() { *active = false; }
  } deactivate{active};
  bindEvents(loaded.program, evaluator, form, active);

  auto finished = [&]() {
    evaluator.flush();
    const basic::Outcome &o = evaluator.outcome();
    if (!o.failed)
      return static_cast<int>(kDone);
    reportRunTimeError(o, loaded, err);
    return static_cast<int>(kRunTimeError);
  };
  auto endedByEnd = [&] { return evaluator.stopped() && !evaluator.outcome().failed; };

  evaluator.initialise();
  std::vector<basic::SlotPtr> none;
  evaluator.run("Form_Load", none);
  if (endedByEnd())
    return finished();
  // A program that stopped on an error is still shown as it stood, for --list
  // and --screenshot; its handlers run no more.
  form.show();
  environment.pumpMessages();
  if (!evaluator.stopped()) {
    std::string why;
    bool replayed = replayInput(
        command.input, environment, form, [&] { return evaluator.stopped(); }, why);
    environment.pumpMessages();
    if (endedByEnd())
      return finished();
    if (!replayed && !evaluator.stopped()) {
      evaluator.flush();
      err << "quindle: " << why << "\n";
      return kUnusable;
    }
    if (window && !evaluator.stopped()) {
      // Closing the window ends the program: the form is unloaded on the way out.
      auto ended = [&] { return evaluator.stopped(); };
      if (!showInWindow(*window, form, environment, command.scale, ended, nullptr, out, why)) {
        evaluator.flush();
        err << "quindle: --window: " << why << "\n";
        return kUnusable;
      }
      if (endedByEnd())
        return finished();
    }
    unloadForm(form, evaluator);
    environment.pumpMessages();
    if (endedByEnd())
      return finished();
  }
  for (const Action &a : command.actions) {
    if (a.kind == Action::Kind::List) {
      evaluator.flush();
      listItems(environment, form, out);
    } else if (a.kind == Action::Kind::Screenshot && !screenshot(form, a.argument)) {
      evaluator.flush();
      err << "quindle: cannot write " << a.argument << "\n";
      return kOutputFailed;
    }
  }
  return finished();
}

} // namespace quindle
