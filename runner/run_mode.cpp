#include "run_mode.h"

#include <filesystem>

#include <sys/stat.h>

#include "clipboard_object.h"
#include "code_page.h"
#include "dialog_answers.h"
#include "evaluator.h"
#include "form_report.h"
#include "host_objects.h"
#include "input_replay.h"
#include "names.h"
#include "program_disk.h"
#include "program_drives.h"
#include "session.h"
#include "window_loader.h"

namespace quindle {

namespace {

// Run-time error 'N': MESSAGE (or Stop statement), then where: the procedure and the
// statement's line.
void reportRunTimeError(const basic::Outcome &o, const LoadedProject &project, std::ostream &err) {
  const basic::BasicError &e = o.error;
  const std::string &file = e.file;
  if (o.atStop) {
    err << "Stop statement\n";
  } else {
    err << "Run-time error '" << e.number << "': " << basic::utf8FromWindows1252(e.message);
    if (!e.subject.empty())
      err << ": " << basic::utf8FromWindows1252(e.subject);
    err << "\n";
  }
  if (!e.line)
    return;
  // The procedure's file: a form's name, or a module's file.
  std::string where = project.forms.size() == 1 && project.modules.empty()
                          ? project.forms.front()->form.name
                          : file;
  for (const auto &form : project.forms)
    if (form->program.file == file)
      where = form->form.name;
  err << "  in " << where << "." << e.procedure << ", at " << file << ":" << e.line << "\n";
}

// The code of every file: the modules, then each form's.
std::vector<basic::CodeModule> codeOf(const LoadedProject &project) {
  std::vector<basic::CodeModule> modules;
  for (const auto &m : project.modules)
    modules.push_back({&m->program, false});
  for (const auto &f : project.forms)
    modules.push_back({&f->program, true});
  return modules;
}

// An event names a control of the active form, or of another by FORM.NAME.
bool splitFormName(const std::string &name, std::string &form, std::string &control) {
  size_t dot = name.find('.');
  if (dot == std::string::npos)
    return false;
  form = name.substr(0, dot);
  control = name.substr(dot + 1);
  return true;
}

// Every loaded form's controls; each line names its form when the program
// has more than one. Then the clipboard's text, when it holds some.
void listForms(const LoadedProject &project, FormSession &session, std::ostream &out) {
  const std::vector<FormInstance *> forms = session.loaded();
  const bool named = project.forms.size() > 1 || forms.size() > 1;
  for (FormInstance *f : forms)
    listItems(session.environment(), *f->form, out, named ? f->key + "." : "");
  if (std::string text; clipboardHoldsText(text))
    out << "Clipboard text=\"" << escapedForList(text) << "\"\n";
}

// The form in front (or the first still loaded, when none is shown), its
// client area or (framed) the whole window.
bool screenshotFront(FormSession &session, const std::string &path, bool framed = false) {
  FormInstance *front = session.active();
  if (!front && session.anyLoaded())
    front = session.loaded().front();
  return front && (framed ? framedScreenshot(*front->form, path) : screenshot(*front->form, path));
}

// Each visible form as DIR/KEY.png; false with the file that failed.
bool screenshotForms(FormSession &session, const std::string &folder, std::string &failed) {
  mkdir(folder.c_str(), 0777);
  for (FormInstance *f : session.visible()) {
    const std::string path = folder + "/" + f->key + ".png";
    if (!screenshot(*f->form, path)) {
      failed = path;
      return false;
    }
  }
  return true;
}

// The drives given, and C: the program's folder unless one of them is.
bool mapDrives(const std::vector<DriveMapping> &given, const std::string &folder,
               basic::Evaluator &evaluator, std::string &why) {
  basic::Drives drives;
  bool hasC = false;
  for (const DriveMapping &d : given) {
    hasC = hasC || d.letter == 'C';
    if (!drives.map(d.letter, d.folder, why)) {
      why = std::string(1, d.letter) + "=" + d.folder + ": " + why;
      return false;
    }
  }
  if (!hasC && !drives.map('C', folder.empty() ? "." : folder, why)) {
    why = "C=" + folder + ": " + why;
    return false;
  }
  drives.changeDrive("C");
  evaluator.mapDrives(drives);
  return true;
}

} // namespace

int runProgram(const CommandLine &command, LoadedProject &project, FormSession &session,
               std::ostream &out, std::ostream &err, LiveWindow *window) {
  const RunClipboard clipboard;
  HostObjects objects(session, project.folder);
  basic::Evaluator evaluator(codeOf(project), objects, out);
  evaluator.limitSteps(command.stepLimit);
  evaluator.setCommandText(command.commandText);
  if (std::string why; !mapDrives(command.drives, project.folder, evaluator, why)) {
    err << "quindle: --drive " << why << "\n";
    return kUnusable;
  }
  // The system's own dialogs see the program's drives, and no others.
  ProgramDrives drives(evaluator.drives());
  DosDrivesScope givenDrives(&drives);
  ProgramDisk disk(evaluator.drives());
  const DiskInstalled installed(disk);
  objects.setProgramPlace({evaluator.drives().dosFolder(project.folder),
                           std::filesystem::path(project.file).stem().string()});
  session.attach(evaluator);

  // The input, one event at a time: from the top, and for a modal form
  // that waits (then the live window's, once it runs).
  size_t next = 0;
  std::string fault, pictureFault;
  bool windowRunning = false;
  DialogAnswers answers({[&]() -> const InputEvent * {
                           return next < command.input.size() ? &command.input[next] : nullptr;
                         },
                         [&] { ++next; }});
  auto ended = [&] { return evaluator.stopped() || !session.anyLoaded(); };
  auto endedByEnd = [&] {
    return evaluator.stopped() && !evaluator.outcome().failed && !session.closed();
  };
  // An answer no dialog could take, or a picture that could not be written,
  // ends the run as bad input does; answers no dialog asked for are warned of.
  auto inputFault = [&]() -> std::optional<int> {
    const std::string &why = answers.fault().empty() ? pictureFault : answers.fault();
    if (why.empty())
      return std::nullopt;
    evaluator.flush();
    err << "quindle: " << why << "\n";
    return answers.fault().empty() || answers.faultIsOutput() ? kOutputFailed : kUnusable;
  };
  // What is printed goes to the printer when the program ends, however it ends.
  objects.printer().setOutput(command.printerFolder, &err);
  auto finished = [&]() {
    evaluator.flush();
    try {
      objects.printer().finish();
    } catch (const basic::BasicError &) {
      err << "quindle: cannot write a page into " << command.printerFolder << "\n";
      return static_cast<int>(kOutputFailed);
    }
    if (std::optional<int> status = inputFault())
      return *status;
    for (const std::string &left : answers.untaken())
      err << "quindle: warning: no dialog opened to take " << basic::utf8FromWindows1252(left)
          << "\n";
    const basic::Outcome &o = evaluator.outcome();
    if (!o.failed)
      return static_cast<int>(kDone);
    reportRunTimeError(o, project, err);
    return static_cast<int>(kRunTimeError);
  };

  auto giveInput = [&]() {
    if (!fault.empty() || !pictureFault.empty() || next >= command.input.size() ||
        evaluator.stopped())
      return false;
    InputEvent e = command.input[next++];
    if (e.kind == InputEvent::Kind::Answer) {
      answers.queue(e);
      return true;
    }
    if (e.kind == InputEvent::Kind::Screenshot) {
      if (!screenshotFront(session, e.text))
        pictureFault = "cannot write " + e.text;
      return pictureFault.empty();
    }
    FormInstance *target = session.active();
    std::string formName, control;
    if (splitFormName(e.name, formName, control)) {
      target = session.find(formName);
      if (!target || !target->form || target->unloaded) {
        fault = "no form " + formName + " is loaded";
        return false;
      }
      if (!IsWindowVisible(target->form->hwnd())) {
        fault = "the form " + formName + " is not shown";
        return false;
      }
      e.name = control;
      session.bringToFront(*target);
    }
    if (!target) {
      fault = "no form is shown to take the input";
      return false;
    }
    if (!replayEvent(e, session.environment(), *target->form, fault))
      return false;
    session.reap();
    return true;
  };
  session.setWaiter([&] {
    if (giveInput())
      return true;
    return fault.empty() && window && windowRunning && window->serveModal();
  });
  // A dialog's modal loop asks for the user's part; an answer it cannot take
  // ends the program.
  std::function<bool()> user = [&] { return window && windowRunning && window->serveModal(); };
  IdleScope idle([&] {
    // A pop-up menu takes the input's next events, as a modal form does.
    if (FormInstance *front = session.active();
        front && front->form && win16::menuView(front->form->hwnd()).popup)
      return giveInput() || user();
    const bool served = answers.serve(window && windowRunning ? user : nullptr);
    if (!answers.fault().empty())
      evaluator.end();
    return served;
  });

  evaluator.initialise();
  if (project.startsWithMain()) {
    std::vector<basic::SlotPtr> none;
    evaluator.run("Main", none);
  } else if (FormInstance *startup = session.byName(project.startupForm->form.name);
             session.load(*startup)) {
    try {
      session.show(*startup, false);
    } catch (const basic::BasicError &) {
      // Form_Load showed a modal form and left this one unable to show: it stays hidden.
    }
  } else if (startup->form && !startup->unloaded) {
    startup->form->show(); // stopped in Form_Load: shown as it stood
  }
  if (endedByEnd())
    return finished();
  // A program that stopped on an error is still shown as it stood, for --list
  // and --screenshot; its handlers run no more.
  session.environment().pumpMessages();
  session.reap();
  while (!ended() && giveInput()) {
  }
  session.environment().pumpMessages();
  session.reap();
  if (endedByEnd())
    return finished();
  if (std::optional<int> status = inputFault())
    return *status;
  if (!fault.empty() && !evaluator.stopped()) {
    evaluator.flush();
    err << "quindle: " << fault << "\n";
    return kUnusable;
  }
  if (window && !ended()) {
    // Closing the window ends the program: the forms are unloaded on the way out.
    std::string why;
    windowRunning = true;
    if (!showInWindow(*window, *session.active()->form, session.environment(), command.scale, ended,
                      nullptr, out, why)) {
      evaluator.flush();
      err << "quindle: --window: " << why << "\n";
      return kUnusable;
    }
    windowRunning = false;
    if (endedByEnd())
      return finished();
  }
  if (!evaluator.stopped()) {
    session.unloadAll();
    session.environment().pumpMessages();
  }
  if (endedByEnd())
    return finished();
  for (const Action &a : command.actions) {
    std::string failed = a.argument;
    if (a.kind == Action::Kind::List) {
      evaluator.flush();
      listForms(project, session, out);
    } else if (((a.kind == Action::Kind::Screenshot || a.kind == Action::Kind::Framed) &&
                !screenshotFront(session, a.argument, a.kind == Action::Kind::Framed)) ||
               (a.kind == Action::Kind::Screenshots &&
                !screenshotForms(session, a.argument, failed))) {
      evaluator.flush();
      err << "quindle: cannot write " << failed << "\n";
      return kOutputFailed;
    }
  }
  return finished();
}

} // namespace quindle
