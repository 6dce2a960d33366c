/*
 * Runs one control on one form in a host and finds the files the build made. startHost fills env_,
 * start goes on to form_ and control_, and the property helpers work through control_, so they
 * need a completed start. env_ owns the host; form_ and control_ are plain pointers into it, set
 * to null when what they point to goes.
 */
#include "quindle_fixture.h"

#include <filesystem>

std::string builtModulePath(const std::string &file) {
  std::error_code ec;
  // Linux's link to the running program, so the result does not depend on the folder the tests
  // were started from.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (self.parent_path() / file).string();
}

std::string testOutputPath(const std::string &file) {
  return (std::filesystem::path(QUINDLE_TEST_OUTPUT) / file).string();
}

std::string currentTestFileName() {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char &c : name)
    if (c == '/')
      c = '_';
  return name;
}

void HostFixture::TearDown() {
  control_ = nullptr;
  form_ = nullptr;
  env_.reset(); // forms, controls and libraries go here
  // The base compares live counts, so it runs last; before env_.reset() the host itself would
  // count as outliving the test.
  AccountedTest::TearDown();
}

void HostFixture::startHost(vbhost::Mode mode, int dpi, USHORT hostVersion) {
  vbhost::Environment::Options options;
  options.mode = mode;
  options.dpi = dpi;
  options.hostVersion = hostVersion;
  env_ = vbhost::Environment::start(options);
  ASSERT_TRUE(env_);
}

void HostFixture::start(vbhost::Mode mode, const std::string &moduleFile,
                        const std::string &className, int dpi) {
  startHost(mode, dpi);
  std::string why;
  ASSERT_TRUE(env_->loadLibrary(builtModulePath(moduleFile), &why)) << why;
  form_ = env_->createForm("Form1", 4800, 3600);
  ASSERT_NE(form_, nullptr);
  vbhost::Status status;
  control_ = form_->addControl(className, "", 120, 120, 3000, 2400, &status);
  ASSERT_NE(control_, nullptr) << status.number << " " << status.message;
}

void HostFixture::unloadForm() {
  if (form_)
    env_->destroyForm(form_);
  form_ = nullptr;
  control_ = nullptr;
}

int HostFixture::set(const std::string &property, const vbhost::Value &value,
                     std::optional<int> index) {
  return control_->set(property, value, index).number;
}

int64_t HostFixture::number(const std::string &property, std::optional<int> index) {
  vbhost::Value v;
  const vbhost::Status s = control_->get(property, v, index);
  EXPECT_TRUE(s) << property << ": " << s.number << " " << s.message;
  // A double is cut toward zero, so 2.9 reads as 2; a picture gives its handle.
  if (auto i = std::get_if<int64_t>(&v))
    return *i;
  if (auto d = std::get_if<double>(&v))
    return static_cast<int64_t>(*d);
  if (auto p = std::get_if<vbhost::PictureValue>(&v))
    return p->hpic;
  ADD_FAILURE() << property << " is not a number";
  return 0;
}

std::string HostFixture::text(const std::string &property, std::optional<int> index) {
  vbhost::Value v;
  const vbhost::Status s = control_->get(property, v, index);
  EXPECT_TRUE(s) << property << ": " << s.number << " " << s.message;
  // Nothing is converted: a property that holds a number fails the test here and gives an empty
  // string.
  if (auto t = std::get_if<std::string>(&v))
    return *t;
  ADD_FAILURE() << property << " is not text";
  return {};
}

int HostFixture::readError(const std::string &property, std::optional<int> index) {
  vbhost::Value v;
  return control_->get(property, v, index).number;
}
