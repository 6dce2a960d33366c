// Runs Basic text against a small stand-in object model, for the tests of
// the interpreter itself: one object "Box" with properties and methods whose
// behaviour the test sets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "evaluator.h"
#include "parser.h"

namespace basic_test {

class FakeObjects : public basic::ObjectModel {
public:
  std::map<std::string, basic::Value> properties; // "Name" or "Name(3)"
  std::string calls;                              // "AddItem(a,1) Clear() "
  bool hasObject(const std::string &name) const override { return name == "Box"; }
  basic::Value getProperty(const std::string &, const std::string &property,
                           std::optional<int> index) override {
    if (property == "Secret")
      basic::raise(393);
    auto it = properties.find(key(property, index));
    if (it == properties.end())
      basic::raise(index ? 381 : 438);
    return it->second;
  }
  void setProperty(const std::string &, const std::string &property, std::optional<int> index,
                   const basic::Value &value) override {
    if (property == "Count")
      basic::raise(382);
    if (value.isNumeric() && value.toDouble() > 32767)
      basic::raise(6);
    properties[key(property, index)] = value;
  }
  void callMethod(const std::string &, const std::string &method,
                  const std::vector<basic::Value> &args) override {
    if (method == "RemoveItem" && args.empty())
      basic::raise(449);
    if (method == "RemoveItem")
      basic::raise(381);
    calls += method + "(";
    for (size_t i = 0; i < args.size(); ++i)
      calls += (i ? "," : "") + args[i].toString();
    calls += ") ";
  }
  basic::Value loadPicture(const std::string &path) override {
    return basic::Value::picture(path.empty() ? 0 : 7);
  }
  void doEvents() override {}
  std::string errorMessage(int number) const override {
    return number == 20000 ? "Picture format not supported." : "";
  }

private:
  static std::string key(const std::string &p, std::optional<int> i) {
    return i ? p + "(" + std::to_string(*i) + ")" : p;
  }
};

struct Run {
  std::string output;
  basic::Outcome outcome;
};

// Table rows: a statement and what it prints, or the error it stops on.
struct Shown {
  const char *statement;
  const char *output;
};
struct Failing {
  const char *statement;
  int number;
};
// A Failing row's check: the program stopped with the row's error number.
inline void expectStopsWith(const Run &run, const Failing &row) {
  EXPECT_TRUE(run.outcome.failed) << row.statement;
  EXPECT_EQ(run.outcome.error.number, row.number) << run.outcome.error.message;
}
inline void PrintTo(const Shown &c, std::ostream *os) {
  *os << c.statement;
}
inline void PrintTo(const Failing &c, std::ostream *os) {
  *os << c.statement;
}

// Parses code and runs its Sub Main, ended as End ends it after stepLimit
// steps when one is given, with its files on the drives given.
inline Run runMain(const std::string &code, FakeObjects *objects = nullptr, uint64_t stepLimit = 0,
                   const basic::Drives *drives = nullptr) {
  FakeObjects own;
  FakeObjects &model = objects ? *objects : own;
  basic::Program program = basic::parseProgram(code, "test.frm", 1);
  std::ostringstream out;
  basic::Evaluator evaluator(program, model, out);
  evaluator.limitSteps(stepLimit);
  if (drives)
    evaluator.mapDrives(*drives);
  evaluator.initialise();
  std::vector<basic::SlotPtr> none;
  evaluator.run("Main", none);
  evaluator.flush();
  return {out.str(), evaluator.outcome()};
}

// Runs the statements inside a Sub Main.
inline Run runLines(const std::string &body, FakeObjects *objects = nullptr,
                    const basic::Drives *drives = nullptr) {
  return runMain("Sub Main ()\n" + body + "\nEnd Sub\n", objects, 0, drives);
}

// A file's bytes, for what a program wrote.
inline std::string readBytes(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An empty folder of the running test's own, named from prefix, the process
// and the test.
inline std::filesystem::path freshTestFolder(const std::string &prefix) {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');
  const auto root =
      std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + test);
  std::filesystem::remove_all(root);
  return root;
}

} // namespace basic_test
