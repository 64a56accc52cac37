#pragma once

namespace Device {

// Lets the process keep open as many files as the system allows it. Each loaded bundle holds its file open, and a
// desktop session's soft limit (often 1,024) is well below what a game may load at once. False, with the limit
// unchanged, when the system refuses.
bool RaiseOpenFileLimit();

}  // namespace Device
