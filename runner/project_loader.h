// A whole program of the host as `run` and `design` start from it: a project
// file's forms and modules, read and their code parsed, with its names
// checked across the files; or a single form, a project of one form.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "form_reader.h"
#include "project_file.h"

namespace quindle {

struct LoadedModule {
  std::string file; // as messages name it
  basic::Program program;
};

struct LoadedProject {
  std::string file;   // the .MAK, or the form of a project of one form
  std::string folder; // where its files are found ("" the current folder)
  std::optional<ProjectFile> project;
  std::vector<std::unique_ptr<LoadedForm>> forms; // in the project's order
  std::vector<std::string> formPaths;             // each form's file, as this system names it
  std::vector<std::unique_ptr<LoadedModule>> modules;
  // The start-up: the first form, or Sub Main when the project lists a module
  // first and a module holds Sub Main.
  LoadedForm *startupForm = nullptr;
  bool startsWithMain() const { return startupForm == nullptr; }
  LoadedForm *findForm(const std::string &name) const; // case-insensitive; null when none
};

// True for the name of a project file (.MAK), which `run` and `design` take
// as a whole program.
bool isProjectFile(const std::string &path);

// Reads a project file and every file it lists, or a single form. Throws
// basic::SourceError for a file that cannot be read or used (a missing
// file is named with the project's line that lists it).
LoadedProject loadProject(const std::string &path, const std::string &bytes,
                          bool codeAsWarnings = false);

} // namespace quindle
