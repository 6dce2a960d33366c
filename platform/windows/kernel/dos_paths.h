// Where the DOS paths of the programs on this platform are on the machine
// that runs it. The program that starts them (the runner, with its mapped
// drives) answers each path with the host file it names, or nothing when the
// path names nothing a program may reach; without an answerer no file can
// be named. KERNEL's file calls (the profile functions) go through it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace win16 {

using DosPathAnswer = std::function<std::optional<std::filesystem::path>(const std::string &)>;

void setDosPaths(DosPathAnswer answer); // an empty answer forgets it
std::optional<std::filesystem::path> hostPathOf(const std::string &dosPath);

// The Windows folder as GetWindowsDirectory answers it.
inline constexpr const char *kWindowsFolder = "C:\\WINDOWS";
inline constexpr const char *kSystemFolder = "C:\\WINDOWS\\SYSTEM";

} // namespace win16
