/*
 * Forks and executes a program whose stdout and stderr go into two files of a temporary folder, so
 * that a test can read them at any time, even while the program runs. HasEnded polls for its end
 * without blocking and keeps the exit code; AwaitOut, Wait and the destructor build on it.
 */
#include "support/game/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "support/runtime/WaitFor.h"

namespace Testing {
namespace {

constexpr std::chrono::seconds kPatience(480);

}  // namespace

std::string Process::Orvik() {
    // The link leads to the running test's own executable, so `orvik` is looked for in the same
    // folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvik");
}

Process::Process(const std::string& workingFolder, std::vector<std::string> arguments, std::string program) {
    // These pointers lead into the by-value parameters, which must stay unchanged until execv.
    // Preparing them and the files before the fork spares the child any allocation.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string out = mStreams.Write("out", ""), err = mStreams.Write("err", "");

    mId = fork();
    if (mId < 0) throw Runtime::IoError("Cannot start a process");
    if (mId > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open(out.c_str(), O_WRONLY), STDOUT_FILENO);
    dup2(open(err.c_str(), O_WRONLY), STDERR_FILENO);
    if (chdir(workingFolder.c_str()) == 0) execv(argv[0], argv.data());
    // Reached only when chdir or execv fails. _exit skips the exit handlers and destructors that
    // the child has copied from the test.
    _exit(127);
}

Process::~Process() {
    if (HasEnded()) return;
    kill(mId, SIGKILL);
    waitpid(mId, nullptr, 0);
}

bool Process::AwaitOut(const std::string& text) {
    const auto isThere = [&] { return Runtime::Text::Contains(Out(), text); };
    // The end of the program also ends the wait, so the text is looked for once more: it may have
    // come just before the end.
    const bool arrived = WaitFor([&] { return HasEnded() || isThere(); }, kPatience) && isThere();
    EXPECT_TRUE(arrived) << "\"" << text << "\" was never printed.\n" << Out() << Err();
    return arrived;
}

void Process::Signal(int signal) const {
    // After the end has been collected, the system may give the id to another process.
    if (mExitCode < 0) kill(mId, signal);
}

int Process::Wait() {
    EXPECT_TRUE(WaitFor([&] { return HasEnded(); }, kPatience)) << "The program never ended.\n" << Out() << Err();
    return mExitCode;
}

bool Process::HasEnded() {
    // An end can be collected only once, hence the check of mExitCode first. Death by SIGKILL,
    // signal 9, gives 128 + 9 = 137.
    if (int status = 0; mExitCode < 0 && waitpid(mId, &status, WNOHANG) == mId) {
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return mExitCode >= 0;
}

}  // namespace Testing
