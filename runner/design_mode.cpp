#include "design_mode.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <strings.h>
#include <sys/stat.h>

#include "code_page.h"
#include "desktop.h"
#include "file_pair.h"
#include "form_builder.h"
#include "form_object.h"
#include "form_report.h"
#include "form_writer.h"
#include "help/help_engine.h"
#include "help_text.h"
#include "input_file.h"
#include "project_file.h"
#include "session.h"
#include "value.h"
#include "window_loader.h"

namespace quindle {

namespace {

// The control a step means when it names none: the first of class Quindle, else the form's first
// control, else null for a form without controls. Callers must handle the null.
vbhost::Control *firstQuindle(vbhost::Form &form) {
  for (vbhost::Control *c : form.controls())
    if (c->className() == "Quindle")
      return c;
  return form.controls().empty() ? nullptr : form.controls().front();
}

// The property of that name (CtlName also as Name), whether or not the sheet shows it.
std::optional<vbhost::PropertyDescription> sheetProperty(vbhost::Control &c,
                                                         const std::string &name) {
  std::optional<vbhost::PropertyDescription> found;
  for (const auto &p : c.properties())
    if (strcasecmp(p.name.c_str(), name.c_str()) == 0 ||
        (p.name == "CtlName" && strcasecmp(name.c_str(), "Name") == 0))
      found = p;
  return found;
}

// The file name a saved form gives its side file, as the form's text holds it.
std::string sideFileName(const std::string &path) {
  std::string base = path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".frm") == 0
                         ? path.substr(0, path.size() - 4)
                         : path;
  return base + ".frx";
}

// The parts of a --set edit: the control, the property as typed, the text.
struct Edit {
  vbhost::Control *control = nullptr;
  std::string target, text;
};

// Reads a --set edit; false with the reason on err when the command line
// itself is wrong (status 2). Names a --set CtlName gave earlier in the same
// command line are in renamed.
bool readEdit(const std::string &argument, vbhost::Form &form,
              const std::map<std::string, vbhost::Control *> &renamed, Edit &edit,
              std::ostream &err) {
  size_t eq = argument.find('=');
  if (eq == std::string::npos || eq == 0) {
    err << "quindle: --set needs NAME=VALUE\n";
    return false;
  }
  edit.target = argument.substr(0, eq);
  edit.text = argument.substr(eq + 1);
  size_t dot = edit.target.find('.');
  if (dot != std::string::npos) {
    const std::string name = edit.target.substr(0, dot);
    auto alias = renamed.find(basic::canonicalName(name));
    edit.control = alias != renamed.end() ? alias->second : form.control(name);
    edit.target = edit.target.substr(dot + 1);
  } else {
    edit.control = firstQuindle(form);
  }
  if (!edit.control) {
    err << "quindle: no control for --set " << argument.substr(0, eq) << "\n";
    return false;
  }
  // The command line is UTF-8; a text the form holds is Windows-1252. A
  // picture's value is a path, which stays as this system names it.
  std::optional<vbhost::PropertyDescription> property = sheetProperty(*edit.control, edit.target);
  if (property && property->dataType != DT_PICTURE) {
    std::string converted, why;
    size_t bad = 0;
    if (!basic::windows1252FromUtf8(edit.text, converted, bad, why)) {
      err << "quindle: --set " << edit.target << ": " << why << "\n";
      return false;
    }
    edit.text = converted;
  }
  return true;
}

// A --set edit the whole command line was checked for; `refused` when the
// property sheet refuses it (status 1).
void setProperty(const std::string &argument, vbhost::Form &form, vbhost::Environment &environment,
                 PictureStore &pictures, std::ostream &out, std::ostream &err, bool &refused) {
  Edit edit;
  if (!readEdit(argument, form, {}, edit, err))
    return;
  vbhost::Control *c = edit.control;
  const std::string &text = edit.text;
  std::optional<vbhost::PropertyDescription> property = sheetProperty(*c, edit.target);
  if (!property || (property->flags & (PF_fNoShow | PF_fPropArray))) {
    out << "Error: " << edit.target << " is not in the property sheet\n";
    refused = true;
    return;
  }
  vbhost::Status status;
  vbhost::Value value = sheetValue(property->dataType, text, pictures, status);
  if (status)
    status = c->sheetSet(property->name, value);
  if (!status) {
    out << "Error " << status.number << " (" << property->name << "): "
        << (status.message.empty() ? environment.errorMessage(status.number) : status.message)
        << "\n";
    refused = true;
  }
}

// Opens the About box and saves a picture of it. The popup does not return until the box closes,
// so the work is done by an idle handler set beforehand, which captures the box and then presses
// Escape. written is set once a capture is tried; with no control or no box it keeps the caller's
// value.
void openAbout(vbhost::Form &form, vbhost::Environment &environment, const std::string &path,
               std::ostream &err, bool &written) {
  vbhost::Control *c = firstQuindle(form);
  if (!c)
    return;
  int step = 0;
  win16::setIdleHandler([&]() {
    // The capture is tried once; later idle calls report nothing left to do.
    if (step++ > 0)
      return false;
    HWND box = GetActiveWindow();
    // If the form is still the active window, no box is up, and the form must not be saved in its
    // place.
    if (!box || box == form.hwnd())
      return false;
    auto picture = win16::captureWindow(box);
    written = picture && win16::savePng(*picture,
                                        RECT{0, 0, static_cast<int16_t>(picture->width()),
                                             static_cast<int16_t>(picture->height())},
                                        path);
    // Escape is sent even when the picture could not be written, so that the box does not stay
    // open.
    win16::keyEvent(VK_ESCAPE, true);
    win16::keyEvent(VK_ESCAPE, false);
    return true;
  });
  vbhost::Status s = c->openPropertyPopup("(About)");
  environment.pumpMessages();
  // The handler holds references to this call's locals, so it must be removed before they go out
  // of scope.
  win16::setIdleHandler(nullptr);
  if (!s)
    err << "quindle: the About box did not open: error " << s.number << "\n";
}

// A value as one sheet line, in UTF-8: one with a line break (or another
// control character) is escaped as the list escapes its texts.
std::string sheetText(const std::string &value) {
  for (char c : value)
    if (static_cast<unsigned char>(c) < 0x20)
      return escapedForList(value);
  return basic::utf8FromWindows1252(value);
}

// KIND:INDEX, or the name of a property or event of the control, or the
// control's class name; false when it is none of them.
bool helpRequest(const std::string &argument, vbhost::Control &c, unsigned &kind, unsigned &index) {
  char extra = 0;
  // extra catches text after the second number: 3:0 reads two items and passes, 3:0x reads three
  // and does not.
  if (std::sscanf(argument.c_str(), "%u:%u%c", &kind, &index, &extra) == 2)
    return kind <= 255 && index <= 255;
  if (argument.empty() || !std::isalpha(static_cast<unsigned char>(argument[0])))
    return false;
  auto same = [&](const std::string &name) {
    return strcasecmp(name.c_str(), argument.c_str()) == 0;
  };
  if (same(c.className())) {
    kind = 3;
    index = 0;
    return true;
  }
  // A name the sheet shows is the property's; one it does not (ItemChecked)
  // is the event's when the control has an event of that name.
  const std::vector<vbhost::PropertyDescription> properties = c.properties();
  // The order is shown properties, then events, then hidden properties, so a hidden property is
  // reached when no event has its name.
  for (bool shown : {true, false}) {
    for (const auto &p : properties)
      if (same(p.name) && ((p.flags & PF_fNoShow) == 0) == shown) {
        kind = 1;
        index = static_cast<unsigned>(p.index);
      }
    // Relies on kind being 0 on entry. The number scan above cannot have changed it, as an
    // argument that gets here starts with a letter.
    if (kind == 1)
      return true;
    if (shown)
      for (const auto &e : c.events())
        if (same(e.name)) {
          kind = 2;
          index = static_cast<unsigned>(e.index);
          return true;
        }
  }
  return false;
}

// The help file of a control's class, named as its module is: QUINDLE.HLP.
std::string helpFileOf(vbhost::Control &c) {
  std::string name = c.className();
  for (char &ch : name)
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name + ".HLP";
}

bool askHelp(const std::string &argument, vbhost::Form &form, vbhost::Environment &environment,
             std::ostream &out, std::ostream &err) {
  vbhost::Control *c = firstQuindle(form);
  unsigned kind = 0, index = 0;
  const size_t before = win16::help::requests().size();
  const size_t hostBefore = environment.hostHelpRequests().size();
  // Any other word (a method: AddItem) is looked up in the index of the
  // control's help file, as the code window's F1 looks up the word under it.
  const bool request = c ? helpRequest(argument, *c, kind, index)
                         : std::sscanf(argument.c_str(), "%u:%u", &kind, &index) == 2;
  if (!request && !(c && std::isalpha(static_cast<unsigned char>(argument[0])) &&
                    win16::help::showKeyword(form.hwnd(), helpFileOf(*c), argument))) {
    err << "quindle: --help needs KIND:INDEX (each 0 to 255) or the name of a property, an "
           "event, a method or the control, not '"
        << argument.substr(0, 60) << "'\n";
    return false;
  }
  if (!c)
    return true;
  if (request)
    c->help(static_cast<int>(kind), static_cast<int>(index));
  environment.pumpMessages();
  const auto &requests = win16::help::requests();
  for (size_t i = before; i < requests.size(); ++i) {
    const auto &r = requests[i];
    if (r.command == HELP_CONTENTS)
      out << "help: " << r.file << " contents\n";
    else if (r.command == HELP_CONTEXT)
      out << "help: " << r.file << " context " << r.data << "\n";
    else if (r.command == HELP_KEY)
      out << "help: " << r.file << " key " << r.keyword << "\n";
    else
      out << "help: " << r.file << " command " << r.command << " data " << r.data << "\n";
  }
  if (requests.size() > before)
    if (const auto &topic = win16::help::shownTopic())
      out << helpTopicText(topic->title, topic->text);
  if (environment.hostHelpRequests().size() > hostBefore)
    out << "help: host\n";
  return true;
}

// The controls whose window is inside `parent` (the form's, or a
// container's), each with what it holds, in creation order.
std::vector<SavedControl> savedControls(vbhost::Form &form, HWND parent, const LoadedForm &loaded) {
  std::vector<SavedControl> list;
  for (vbhost::Control *c : form.controls()) {
    if (GetParent(c->hwnd()) != parent)
      continue;
    SavedControl control{c->className(), c->name(), c->savedProperties()};
    const std::vector<vbhost::PropertyDescription> properties = c->properties();
    for (const auto &[name, value] : control.values) {
      int type = 0;
      for (const auto &p : properties)
        if (p.name == name)
          type = p.dataType;
      control.dataTypes.push_back(type);
    }
    if (auto kept = loaded.kept.find(c); kept != loaded.kept.end())
      control.kept = kept->second;
    control.children = savedControls(form, c->hwnd(), loaded);
    list.push_back(std::move(control));
  }
  return list;
}

// The files a form is saved as at path: the form, and its side file when it
// needs one; false with the reason when the form cannot be written.
bool formFiles(const std::string &path, const LoadedForm &loaded, vbhost::Form &form,
               PictureStore &pictures, std::vector<OutputFile> &files, std::string &why) {
  SavedForm saved;
  saved.name = loaded.form.name;
  saved.mdi = loaded.form.mdi;
  saved.caption = loaded.settings.caption;
  saved.clientWidth = loaded.settings.clientWidth;
  saved.clientHeight = loaded.settings.clientHeight;
  for (const PropertyLine &line : loaded.form.properties) {
    const PropertyText &v = line.value;
    if (v.kind == PropertyText::Kind::SideFile || v.kind == PropertyText::Kind::Key ||
        strcasecmp(line.name.c_str(), "Caption") == 0 ||
        strcasecmp(line.name.c_str(), "ClientWidth") == 0 ||
        strcasecmp(line.name.c_str(), "ClientHeight") == 0)
      continue;
    if (v.kind == PropertyText::Kind::Text)
      saved.otherValues.emplace_back(line.name, v.text);
    else if (v.integral)
      saved.otherValues.emplace_back(line.name, static_cast<int64_t>(v.number));
    else
      saved.otherValues.emplace_back(line.name, v.number);
  }
  saved.code = loaded.form.code;
  saved.controls = savedControls(form, form.hwnd(), loaded);
  const std::string sidePath = sideFileName(path);
  // The form names its side file in its own Windows-1252 text (the command
  // line was checked for a name it can hold).
  std::string sideName;
  size_t bad = 0;
  if (!basic::windows1252FromUtf8(sidePath.substr(sidePath.rfind('/') + 1), sideName, bad, why)) {
    why = "cannot save " + path + ": " + why;
    return false;
  }
  std::optional<WrittenForm> written = writeForm(
      saved, sideName, [&](HPIC h) { return pictures.bytesOf(h); }, why);
  if (!written)
    return false;
  files.push_back({path, written->text});
  if (!written->sideFile.empty())
    files.push_back({sidePath, written->sideFile});
  return true;
}

// Writes the files together, or none; false with the file named.
bool writeAll(const std::vector<OutputFile> &files, std::ostream &err) {
  std::string failed, why;
  if (writeTogether(files, failed, why))
    return true;
  err << "quindle: cannot write " << failed << ": " << why
      << (files.size() > 2   ? " (no file was written)"
          : files.size() > 1 ? " (neither file was written)"
                             : "")
      << "\n";
  return false;
}

// --save OUT.frm of a form, or --save OUT.MAK of a project: in the
// project's own folder the forms an edit changed (and the project file when
// it is another); elsewhere every file of the program, under the names the
// project lists.
bool save(const std::string &path, const LoadedProject &project, std::vector<DesignForm> &forms,
          PictureStore &pictures, std::ostream &err) {
  std::vector<OutputFile> files;
  std::string why;
  auto addForm = [&](const std::string &to, const DesignForm &f) {
    if (formFiles(to, *f.loaded, *f.form, pictures, files, why))
      return true;
    err << "quindle: " << why << "\n";
    return false;
  };
  if (!project.project)
    return addForm(path, forms.front()) && writeAll(files, err);
  const std::string folder = folderOf(path);
  const bool inPlace = folder == project.folder;
  size_t form = 0;
  for (const ProjectLine &line : project.project->lines) {
    if (line.kind != ProjectLine::Kind::Form && line.kind != ProjectLine::Kind::Module)
      continue;
    std::string listed = basic::utf8FromWindows1252(line.text);
    for (char &c : listed)
      if (c == '\\')
        c = '/';
    const std::string to = folder.empty() ? listed : folder + "/" + listed;
    if (line.kind == ProjectLine::Kind::Form) {
      DesignForm &f = forms[form++];
      if ((!inPlace || f.changed) && !addForm(inPlace ? f.path : to, f))
        return false;
    } else if (!inPlace) {
      std::optional<std::string> from = listedPath(project.folder, line.text);
      std::optional<std::string> bytes = from ? readInputFile(*from, why) : std::nullopt;
      if (!bytes) {
        err << "quindle: cannot read " << line.text << ": " << why << "\n";
        return false;
      }
      files.push_back({to, *bytes});
    }
  }
  if (!inPlace || path != project.file)
    files.push_back({path, projectText(*project.project)});
  return writeAll(files, err);
}

// FORM.CTL names a control of another form of the project, and the form's
// name is taken off the target; a name alone is one of the start-up form's.
DesignForm &formFor(std::vector<DesignForm> &forms, size_t main, std::string &target) {
  size_t dot = target.find('.');
  if (dot != std::string::npos)
    for (DesignForm &f : forms)
      if (strcasecmp(f.loaded->form.name.c_str(), target.substr(0, dot).c_str()) == 0) {
        target.erase(0, dot + 1);
        return f;
      }
  return forms[main];
}

// Every part of the command line that cannot be used refuses the whole run
// before anything is done or written (status 2); so does a form name whose
// side file the form's Windows-1252 text cannot name (status 3). An edit the
// property sheet refuses is not the command line's fault: it is reported where
// it stands and the run goes on (status 1 at the end).
int checkCommandLine(const CommandLine &command, std::vector<DesignForm> &forms, size_t main,
                     std::ostream &err) {
  std::map<std::string, vbhost::Control *> renamed;
  bool unusable = false, unnameable = false;
  for (const Action &a : command.actions) {
    std::string target = a.argument;
    vbhost::Form &form = *formFor(forms, main, target).form;
    if (a.kind == Action::Kind::Set) {
      Edit edit;
      std::ostringstream reason;
      if (!readEdit(target, form, renamed, edit, reason)) {
        err << reason.str();
        unusable = true;
      } else if (strcasecmp(edit.target.c_str(), "CtlName") == 0 ||
                 strcasecmp(edit.target.c_str(), "Name") == 0) {
        renamed[basic::canonicalName(edit.text)] = edit.control;
      }
    } else if (a.kind == Action::Kind::Sheet && !target.empty() && !form.control(target) &&
               !renamed.count(basic::canonicalName(target))) {
      err << "quindle: --sheet: no control named " << a.argument << "\n";
      unusable = true;
    } else if (a.kind == Action::Kind::Save) {
      std::string name = sideFileName(a.argument), converted, why;
      name = name.substr(name.rfind('/') + 1);
      size_t bad = 0;
      if (!basic::windows1252FromUtf8(name, converted, bad, why)) {
        err << "quindle: cannot save " << a.argument << ": its side file " << name
            << " has no name in the form's text: " << why << "\n";
        unnameable = true;
      }
    }
  }
  return unusable ? kUnusable : unnameable ? kOutputFailed : kDone;
}

// The design environment's keys in the live window: F1 the control's help,
// F4 the About box (its modal loop served by the window).
constexpr UINT kAboutKey = VK_F1 + 3; // F4

// True means the key was used here; false leaves it to the caller, as for other keys or a form
// without controls.
bool designKey(UINT key, LiveWindow &window, vbhost::Form &form, vbhost::Environment &environment,
               std::ostream &out, std::ostream &err) {
  vbhost::Control *c = firstQuindle(form);
  if (!c || (key != VK_F1 && key != kAboutKey))
    return false;
  if (key == VK_F1) {
    askHelp("3:0", form, environment, out, err);
  } else {
    // The About box runs its own modal loop, during which the window is served through this
    // handler. It refers to window and is removed as soon as the box closes.
    win16::setIdleHandler([&window] { return window.serveModal(); });
    vbhost::Status s = c->openPropertyPopup("(About)");
    win16::setIdleHandler(nullptr);
    if (!s)
      err << "quindle: the About box did not open: error " << s.number << "\n";
  }
  // The window may stay open for long, so the output is pushed out now and not at the end.
  out.flush();
  return true;
}

} // namespace

// Turns typed text into the value a property of this type takes. For types other than picture and
// string, True and False become -1 and 0, a whole number becomes an integer and another number a
// double: "3" gives 3 and "2.5" gives 2.5. A picture that cannot be loaded is reported through
// status.
vbhost::Value sheetValue(int dataType, const std::string &text, PictureStore &pictures,
                         vbhost::Status &status) {
  if (dataType == DT_PICTURE) {
    if (text.empty() || strcasecmp(text.c_str(), "(none)") == 0)
      return vbhost::PictureValue{0};
    return pictures.loadFile(text, status)->value();
  }
  // Strings return before the tests below, so a caption of True or 12 stays text.
  if (dataType == DT_HSZ)
    return text;
  if (strcasecmp(text.c_str(), "True") == 0)
    return int64_t{-1};
  if (strcasecmp(text.c_str(), "False") == 0)
    return int64_t{0};
  double number = 0;
  std::string numeric = text;
  // An enumeration may be typed as the sheet shows it: "1 - Middle".
  if (dataType == DT_ENUM && text.find(" - ") != std::string::npos)
    numeric = text.substr(0, text.find(" - "));
  // Text that is no number is passed on unchanged, which leaves it to the control to accept or
  // refuse it.
  if (!basic::parseNumeric(numeric, number))
    return text;
  if (number == static_cast<double>(static_cast<int64_t>(number)))
    return static_cast<int64_t>(number);
  return number;
}

int runDesign(const CommandLine &command, const LoadedProject &project,
              std::vector<DesignForm> &forms, size_t main, vbhost::Environment &environment,
              PictureStore &pictures, std::ostream &out, std::ostream &err, LiveWindow *window) {
  // Every form stands open in its frame, the start-up form in front.
  for (DesignForm &f : forms) {
    FormValues values = initialFormValues(f.loaded->form);
    applyFormFrame(*f.form, values);
  }
  for (size_t i = 0; i < forms.size(); ++i)
    if (i != main)
      forms[i].form->show();
  vbhost::Form &form = *forms[main].form;
  form.show();
  environment.pumpMessages();
  if (int status = checkCommandLine(command, forms, main, err); status != kDone)
    return status;
  int status = kDone;
  bool refused = false;
  for (const Action &a : command.actions) {
    switch (a.kind) {
    case Action::Kind::Set: {
      std::string edit = a.argument;
      DesignForm &target = formFor(forms, main, edit);
      bool refusedHere = false;
      setProperty(edit, *target.form, environment, pictures, out, err, refusedHere);
      target.changed = target.changed || !refusedHere;
      refused = refused || refusedHere;
      environment.pumpMessages();
      break;
    }
    case Action::Kind::Sheet: {
      std::string name = a.argument;
      vbhost::Form &sheetForm = *formFor(forms, main, name).form;
      vbhost::Control *c = name.empty() ? firstQuindle(sheetForm) : sheetForm.control(name);
      if (!c && !a.argument.empty()) {
        err << "quindle: --sheet: no control named " << a.argument << "\n";
        status = kUnusable;
      } else if (c) {
        for (const auto &[name, value] : c->sheet())
          out << name << " = " << sheetText(value) << "\n";
      }
      break;
    }
    case Action::Kind::About: {
      bool written = false;
      openAbout(form, environment, a.argument, err, written);
      if (!written) {
        err << "quindle: cannot write " << a.argument << "\n";
        status = kOutputFailed;
      }
      break;
    }
    case Action::Kind::Help:
      if (!askHelp(a.argument, form, environment, out, err))
        status = kUnusable;
      break;
    case Action::Kind::List:
      for (const DesignForm &f : forms)
        listItems(environment, *f.form, out, forms.size() > 1 ? f.loaded->form.name + "." : "");
      break;
    case Action::Kind::Screenshots: {
      mkdir(a.argument.c_str(), 0777);
      for (const DesignForm &f : forms) {
        const std::string path = a.argument + "/" + f.loaded->form.name + ".png";
        if (!screenshot(*f.form, path)) {
          err << "quindle: cannot write " << path << "\n";
          status = kOutputFailed;
          break;
        }
      }
      break;
    }
    case Action::Kind::Screenshot:
    case Action::Kind::Framed:
      if (!(a.kind == Action::Kind::Framed ? framedScreenshot(form, a.argument)
                                           : screenshot(form, a.argument))) {
        err << "quindle: cannot write " << a.argument << "\n";
        status = kOutputFailed;
      }
      break;
    case Action::Kind::Save:
      if (!save(a.argument, project, forms, pictures, err))
        status = kOutputFailed;
      break;
    }
  }
  if (window) {
    auto key = [&](UINT k) { return designKey(k, *window, form, environment, out, err); };
    std::string why;
    if (!showInWindow(
            *window, form, environment, command.scale, [] { return false; }, key, out, why)) {
      err << "quindle: --window: " << why << "\n";
      status = kUnusable;
    }
  }
  out.flush();
  // A refused edit is the least of the failures: the others say more.
  return status == kDone && refused ? kRefusedEdit : status;
}

} // namespace quindle
