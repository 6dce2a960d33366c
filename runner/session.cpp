#include "session.h"

#include <algorithm>
#include <climits>
#include <unistd.h>

#include "code_page.h"
#include "design_mode.h"
#include "form_builder.h"
#include "form_reader.h"
#include "input_file.h"
#include "picture_store.h"
#include "project_loader.h"
#include "run_mode.h"
#include "window_loader.h"

namespace quindle {

std::string moduleFolder() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0)
    return ".";
  std::string exe(path, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

int quindleMain(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
  if (const char *usage = usageAskedFor(args)) {
    out << usage;
    return kDone;
  }
  std::string why;
  std::optional<CommandLine> command = parseCommandLine(args, why);
  if (!command) {
    err << "quindle: " << why << "\n" << modeUsage(args);
    return kUnusable;
  }
  return runCommand(*command, out, err);
}

namespace {

// Lines the host could not apply, in line order: warnings and one summary
// line, or with --strict the refusal of the form (false).
bool reportWarnings(const CommandLine &command, const std::string &file,
                    std::vector<LoadWarning> &warnings, std::ostream &err) {
  if (warnings.empty())
    return true;
  std::stable_sort(warnings.begin(), warnings.end(),
                   [](const LoadWarning &a, const LoadWarning &b) { return a.line < b.line; });
  for (const LoadWarning &w : warnings)
    err << file << ":" << w.line << ": " << (command.strict ? "" : "warning: ") << w.subject << ": "
        << basic::utf8FromWindows1252(w.reason) << "\n";
  if (command.strict)
    return false;
  err << file << ": errors during load (" << warnings.size()
      << (warnings.size() == 1 ? " warning" : " warnings") << "); loading went on without "
      << (warnings.size() == 1 ? "that line" : "those lines") << "\n";
  return true;
}

} // namespace

int runCommand(const CommandLine &command, std::ostream &out, std::ostream &err) {
  std::unique_ptr<LiveWindow> window;
  if (command.window) {
    std::string why; // before anything runs: without a display nothing should
    window = openLiveWindow(why);
    if (!window) {
      err << "quindle: --window: " << why << "\n";
      return kUnusable;
    }
  }
  std::string why;
  std::optional<std::string> bytes = readInputFile(command.form, why);
  if (!bytes) {
    err << "cannot open " << command.form << ": " << why << "\n";
    return kUnusable;
  }
  try {
    // The design environment opens a form whatever its code says.
    LoadedProject project = loadProject(command.form, *bytes, command.design);
    vbhost::Environment::Options options;
    options.mode = command.design ? vbhost::Mode::Design : vbhost::Mode::Run;
    options.dpi = command.dpi;
    std::unique_ptr<vbhost::Environment> environment = vbhost::Environment::start(options);
    if (!environment->loadLibrary(moduleFolder() + "/QUINDLE.VBX", &why)) {
      err << "quindle: cannot load QUINDLE.VBX: " << why << "\n";
      return kUnusable;
    }
    PictureStore pictures;
    struct Release {
      PictureStore &pictures;
      vbhost::Environment &environment;
      ~Release() {
        pictures.clear();
        environment.unloadLibraries();
      }
    } release{pictures, *environment};
    if (command.design) {
      std::vector<DesignForm> forms;
      struct Unload {
        vbhost::Environment &environment;
        std::vector<DesignForm> &forms;
        ~Unload() {
          for (DesignForm &f : forms)
            environment.destroyForm(f.form);
        }
      } unload{*environment, forms};
      size_t main = 0;
      for (size_t i = 0; i < project.forms.size(); ++i) {
        LoadedForm &loaded = *project.forms[i];
        std::vector<LoadWarning> warnings = loaded.form.warnings;
        vbhost::Form &form =
            buildForm(loaded, *environment, pictures, folderOf(project.formPaths[i]), warnings);
        forms.push_back({&loaded, &form, project.formPaths[i]});
        if (&loaded == project.startupForm)
          main = i;
        if (!reportWarnings(command, loaded.form.file, warnings, err))
          return kUnusable;
      }
      return runDesign(command, project, forms, main, *environment, pictures, out, err,
                       window.get());
    }
    FormSession session(project, *environment, pictures);
    for (size_t i = 0; i < project.forms.size(); ++i) {
      std::vector<LoadWarning> warnings = session.prepare(i);
      if (!reportWarnings(command, project.forms[i]->form.file, warnings, err))
        return kUnusable;
    }
    return runProgram(command, project, session, out, err, window.get());
  } catch (const basic::SourceError &e) {
    out.flush();
    err << e.describe() << "\n";
    return kUnusable;
  }
}

} // namespace quindle
