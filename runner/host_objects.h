// The evaluator's objects as the host gives them: a form's controls by name,
// their properties and methods through vbhost::Control, with the host's
// error numbers and messages.
#pragma once

#include <map>

#include "environment.h"
#include "object_model.h"

namespace quindle {

// Basic values to and from the host's. A picture value holds a reference of
// its own on the host's picture, released with its last copy; fromHost raises
// 7 when the host refuses one.
vbhost::Value toHost(const basic::Value &v);
basic::Value fromHost(const vbhost::Value &v, int dataType);

class HostObjects : public basic::ObjectModel {
public:
  HostObjects(vbhost::Environment &environment, vbhost::Form &form, std::string folder);

  bool hasObject(const std::string &name) const override;
  std::string className(const std::string &object) const override;
  std::string valueProperty(const std::string &object) const override;
  basic::Value getProperty(const std::string &object, const std::string &property,
                           std::optional<int> index) override;
  void setProperty(const std::string &object, const std::string &property, std::optional<int> index,
                   const basic::Value &value) override;
  void callMethod(const std::string &object, const std::string &method,
                  const std::vector<basic::Value> &args) override;
  basic::Value loadPicture(const std::string &path) override;
  void doEvents() override;
  std::string errorMessage(int number) const override;

private:
  vbhost::Control *findControl(const std::string &name) const; // nullptr when none
  vbhost::Control &control(const std::string &name) const;     // 424 when none
  bool isForm(const std::string &name) const;
  void check(const vbhost::Status &status) const;
  int dataType(vbhost::Control &control, const std::string &property);

  vbhost::Environment &environment_;
  vbhost::Form &form_;
  std::string folder_;
  std::map<std::string, std::map<std::string, int>> types_; // control -> property -> DT_
};

// A colour value a BackColor takes: RGB, or a system colour (&H800000NN&).
bool validColour(COLORREF colour);

// A path as Basic or a form file gives it (Windows-1252 text), relative to
// the form's folder, as this system names the file.
std::string resolvePath(const std::string &folder, const std::string &path);

} // namespace quindle
