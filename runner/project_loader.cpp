#include "project_loader.h"

#include <strings.h>

#include "form_object.h"
#include "input_file.h"
#include "name_check.h"
#include "names.h"

namespace quindle {

namespace {

// The names every file of the project may use: the forms, and the modules'
// Global names and procedures.
std::vector<std::string> projectNames(const LoadedProject &project) {
  std::vector<std::string> names;
  for (const auto &form : project.forms)
    names.push_back(form->form.name);
  for (const auto &module : project.modules) {
    for (const auto &s : module->program.declarations)
      if (s->isGlobal)
        for (const auto &d : s->decls)
          names.push_back(d.name);
    for (const auto &p : module->program.procedures)
      names.push_back(p->name);
  }
  return names;
}

void checkProject(LoadedProject &project) {
  const std::vector<std::string> shared = projectNames(project);
  for (auto &form : project.forms) {
    std::vector<std::string> names = formObjectNames(form->form);
    names.insert(names.end(), shared.begin(), shared.end());
    basic::checkNames(form->program, names);
  }
  for (auto &module : project.modules)
    basic::checkNames(module->program, shared);
}

} // namespace

bool isProjectFile(const std::string &path) {
  return path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".MAK") == 0;
}

LoadedForm *LoadedProject::findForm(const std::string &name) const {
  for (const auto &form : forms)
    if (platform::sameName(form->form.name, name))
      return form.get();
  return nullptr;
}

LoadedProject loadProject(const std::string &path, const std::string &bytes, bool codeAsWarnings) {
  LoadedProject project;
  project.file = path;
  project.folder = folderOf(path);
  if (!isProjectFile(path)) {
    project.forms.push_back(std::make_unique<LoadedForm>(loadForm(bytes, path, codeAsWarnings)));
    project.formPaths.push_back(path);
    project.startupForm = project.forms.front().get();
    return project;
  }
  project.project = readProject(bytes, path);
  bool moduleFirst = false;
  for (const ProjectLine &line : project.project->lines) {
    if (line.kind != ProjectLine::Kind::Form && line.kind != ProjectLine::Kind::Module)
      continue;
    if (project.forms.empty() && project.modules.empty())
      moduleFirst = line.kind == ProjectLine::Kind::Module;
    std::optional<std::string> file = listedPath(project.folder, line.text);
    if (!file)
      throw basic::SourceError{path, line.line, line.text + " lies outside the project's folder"};
    std::string why;
    std::optional<std::string> text = readInputFile(*file, why);
    if (!text)
      throw basic::SourceError{path, line.line, "cannot open " + line.text + ": " + why};
    if (line.kind == ProjectLine::Kind::Module) {
      auto module = std::make_unique<LoadedModule>();
      module->file = *file;
      module->program = basic::parseCode(*text, *file, 1);
      project.modules.push_back(std::move(module));
      continue;
    }
    FormFile form = readForm(*text, *file);
    if (LoadedForm *other = project.findForm(form.name))
      throw basic::SourceError{path, line.line,
                               "two forms are named " + form.name + " (" + other->form.file +
                                   " and " + *file + ")"};
    basic::Program program = basic::parseCode(form.code, *file, form.codeLine);
    project.forms.push_back(
        std::make_unique<LoadedForm>(LoadedForm{std::move(form), std::move(program), {}}));
    project.formPaths.push_back(*file);
  }
  checkProject(project);
  bool hasMain = false;
  for (const auto &module : project.modules)
    hasMain = hasMain || module->program.find("Main");
  if (!(moduleFirst && hasMain)) {
    if (project.forms.empty())
      throw basic::SourceError{path, 1, "the project has no form and no Sub Main to start"};
    project.startupForm = project.forms.front().get();
  }
  return project;
}

} // namespace quindle
