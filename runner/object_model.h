// What the evaluator asks of the world outside Basic: the form's objects and
// their properties and methods, pictures, and the message pump. The runner
// gives the host's; tests may give their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "value.h"

namespace basic {

class ObjectModel {
public:
  virtual ~ObjectModel() = default;
  // True for the name of a control or form the program can use.
  virtual bool hasObject(const std::string &name) const = 0;
  // The class of an object ("Quindle", "Form"), as TypeOf tests it.
  virtual std::string className(const std::string &object) const {
    (void)object;
    return "";
  }
  // The property an object's name stands for used as a value (Text1 = "x"
  // sets Text1.Text); "" when it has none.
  virtual std::string valueProperty(const std::string &object) const {
    (void)object;
    return "";
  }
  // Each raises a BasicError with the host's number and message on failure.
  virtual Value getProperty(const std::string &object, const std::string &property,
                            std::optional<int> index) = 0;
  virtual void setProperty(const std::string &object, const std::string &property,
                           std::optional<int> index, const Value &value) = 0;
  virtual void callMethod(const std::string &object, const std::string &method,
                          const std::vector<Value> &args) = 0;
  virtual Value loadPicture(const std::string &path) = 0;
  virtual void doEvents() = 0;
  // The host's message for an error number ("" when it has none).
  virtual std::string errorMessage(int number) const = 0;
};

} // namespace basic
