// Error numbers as Basic reports them: the host's own messages, and the ones a
// control registers with VBSetErrorMessage.
#pragma once

#include <string>

#include "environment.h"

namespace vbhost {

// The host's error numbers.
namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DeviceUnavailable = 68;
constexpr int DiskFull = 61;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int NoSuchElement = 340; // a member of a control array that is not loaded
constexpr int InvalidElementIndex = 341;
constexpr int NotAnArray = 343;
constexpr int IndexRequired = 344; // a control array named without an index
constexpr int AlreadyLoaded = 360;
constexpr int CannotLoad = 361;
constexpr int DesignTimeMember = 362; // Unload of a member the form file made
constexpr int InvalidValue = 380;
constexpr int InvalidArrayIndex = 381;
constexpr int NotSetAtRunTime = 382;
constexpr int ReadOnly = 383;
constexpr int NotSaved = 387; // a form line for a property forms do not keep
constexpr int NotReadAtRunTime = 393;
constexpr int MenuRequired = 427;    // PopupMenu of what is not a menu
constexpr int PopupNeedsItems = 428; // PopupMenu of a menu with no item to show
constexpr int NoSuchMember = 438;
constexpr int ArgumentNotOptional = 449;
constexpr int WrongArguments = 450;
constexpr int CantCreateImage = 480; // AutoRedraw's persistent image
constexpr int InvalidPicture = 481;
} // namespace err

std::string errorText(int number);
Status errorStatus(int number); // a Status carrying the number and its message
void forgetRegisteredErrors();

} // namespace vbhost
