/*
 * Unpacks archives into a folder, and refuses entries that are links or lead out of it. ExtractAll
 * first makes a Plan, which checks the entries while nothing is written yet, then creates the
 * folders, then starts a Crew whose threads take files from the plan by a shared counter. The
 * calling thread waits and reports progress. An error in a thread is kept and thrown again in the
 * calling one.
 */
#include "platform/roreve/Extraction.h"

#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "platform/roreve/Archive.h"
#include "platform/roreve/Failure.h"
#include "platform/runtime/Files.h"

namespace RoReve {
namespace {

namespace fs = std::filesystem;
using namespace Runtime;

constexpr size_t kThreads = 4;

[[noreturn]] void ThrowUnsafe(const std::string& name) {
    throw Failure(ROREVE_UNSAFE_ENTRY, fmt::format("\"{}\" is a link or leads out of the folder", name));
}

std::string TargetOf(const Archive& archive, uint64_t entry, const std::string& folder, const std::string& name) {
    if (archive.IsLink(entry)) ThrowUnsafe(name);
    try {
        // The normal form gives a file one path: "a/./b" and "a/b" become the same key in Plan.
        return fs::path(Files::JoinInside(folder, name)).lexically_normal();
    } catch (const IoError&) {
        ThrowUnsafe(name);
    }
}

// Where everything in an archive goes, checked before anything is written.
struct Plan {
    Plan(const Archive& archive, const std::string& folder) {
        const std::string root = Files::Join(fs::weakly_canonical(fs::absolute(folder)).native(), "");
        std::map<std::string, uint64_t> lastOfName;
        for (uint64_t entry = 0; entry < archive.Count(); ++entry) {
            const std::string path = TargetOf(archive, entry, root, archive.NameOf(entry));
            folders.insert(Files::FolderOf(path));
            // The last entry for a path wins. Each path is then in the plan once, so no two
            // threads write the same draft.
            if (!path.ends_with('/')) lastOfName[path] = entry;
        }
        files.assign(lastOfName.begin(), lastOfName.end());
        // A link that already lies in the folder could lead out of it too.
        for (const std::string& parent : folders) {
            if (!Files::Join(fs::weakly_canonical(parent).native(), "").starts_with(root)) ThrowUnsafe(parent);
        }
        // An archive without entries still gets its folder.
        folders.insert(root);
    }

    std::set<std::string> folders;
    std::vector<std::pair<std::string, uint64_t>> files;
};

// Threads that take the files of a plan one after the other. Destroying the crew stops them.
class Crew {
public:
    Crew(const std::string& archivePath, const Plan& plan) : mPlan(plan) {
        while (mThreads.size() < std::min(kThreads, plan.files.size())) {
            mThreads.emplace_back([this, archivePath](const std::stop_token& stop) { Work(archivePath, stop); });
        }
    }

    // Throws what a thread has met.
    void AwaitFiles(size_t count) {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [&] { return mDone >= count || mError; });
        if (mError) std::rethrow_exception(mError);
    }

private:
    void Work(const std::string& archivePath, const std::stop_token& stop) {
        try {
            // Each thread opens the archive for itself, since an Archive serves one thread.
            const Archive archive(archivePath);
            // A stop is noticed only between files; one that was begun is finished.
            for (size_t i = mNext++; i < mPlan.files.size() && !stop.stop_requested(); i = mNext++) {
                archive.Extract(mPlan.files[i].second, mPlan.files[i].first);
                const std::lock_guard lock(mMutex);
                ++mDone;
                mChanged.notify_one();
            }
        } catch (const std::exception&) {
            // An exception that left the thread would end the program. Only the first one is kept.
            const std::lock_guard lock(mMutex);
            if (!mError) mError = std::current_exception();
            mChanged.notify_one();
        }
    }

    const Plan& mPlan;
    std::atomic<size_t> mNext = 0;
    std::mutex mMutex;
    std::condition_variable mChanged;
    size_t mDone = 0;
    std::exception_ptr mError;
    // Declared last and so destroyed first: the threads are stopped and joined while the members
    // they use still live.
    std::vector<std::jthread> mThreads;
};

}  // namespace

void ExtractAll(const std::string& archivePath, const std::string& folder, RoReveProgress progress) {
    const Archive archive(archivePath);
    const Plan plan(archive, folder);
    for (const std::string& path : plan.folders) Files::CreateFolder(path);

    Crew crew(archivePath, plan);
    const auto total = static_cast<uint32_t>(archive.Count());
    // Folders and replaced duplicates need no waiting. With 10 entries and 7 files, 1 to 3 are
    // reported at once, 4 waits for one finished file and 10 for all seven.
    const size_t doneAtStart = total - plan.files.size();
    for (uint32_t index = 1; index <= total; ++index) {
        if (index > doneAtStart) crew.AwaitFiles(index - doneAtStart);
        if (progress && progress(index, total) != 0) throw Failure(ROREVE_STOPPED, "The extraction was stopped");
    }
}

void ExtractOne(const std::string& archivePath, const std::string& name, const std::string& folder) {
    const Archive archive(archivePath);
    const uint64_t entry = archive.Find(name);
    // Checked before the folder is created, so a refused entry leaves nothing behind.
    const std::string path = TargetOf(archive, entry, folder, Files::NameOf(name));
    Files::CreateFolder(folder);
    archive.Extract(entry, path);
}

}  // namespace RoReve
