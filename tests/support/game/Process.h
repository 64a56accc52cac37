#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/runtime/TempFolder.h"

namespace Testing {

// A run of a program, as a rule the real `orvik`, which is killed if it outlives this.
class Process {
public:
    // The `orvik` that was built with these tests.
    static std::string Orvik();

    Process(const std::string& workingFolder, std::vector<std::string> arguments, std::string program = Orvik());
    Process(const Process&) = delete;
    ~Process();

    pid_t Id() const { return mId; }
    // What it has written so far.
    std::string Out() const { return mStreams.Read("out"); }
    std::string Err() const { return mStreams.Read("err"); }

    // Waits until stdout holds the text. False, and a failure of the test, when it never does.
    bool AwaitOut(const std::string& text);
    void Signal(int signal) const;
    // Gives the exit code, or 128 plus the signal that ended it. A run that does not end fails the test.
    int Wait();

private:
    bool HasEnded();

    TempFolder mStreams;
    pid_t mId;
    int mExitCode = -1;
};

}  // namespace Testing
