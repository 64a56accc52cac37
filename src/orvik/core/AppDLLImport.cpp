/*
 * Binds a shared library at run time instead of at link time: LookUp loads it with dlopen and
 * finds an entry by name, and the methods pass plain C strings to that entry and hand its result
 * back. FileExtract also lends two delegates to the library by way of thread-local pointers, which
 * the bare forwarding functions read during the call.
 */
#include "orvik/core/AppDLLImport.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <filesystem>

namespace Orvik {
namespace {

template <class Function>
Function* LookUp(const char* name) {
    // The link names the running executable, so the working directory plays no part: a program at
    // /opt/game/run loads /opt/game/libRoReve.so.
    const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("libRoReve.so");
    // RTLD_NOW resolves the library's undefined functions here, so one that cannot be resolved
    // fails the load and not some later call. The handle is never closed, which keeps the stored
    // entry pointers valid.
    void* library = dlopen(path.c_str(), RTLD_NOW);
    void* entry = library ? dlsym(library, name) : nullptr;
    // One test serves both failures, since dlerror describes the latest one, be it of dlopen or of
    // dlsym.
    if (!entry) throw Runtime::IoError(fmt::format("Cannot find {} in the library RoReve: {}", name, dlerror()));
    return reinterpret_cast<Function*>(entry);
}

// The library's callbacks are bare functions, with no room for a target.
thread_local const DelegateMethodExtractProgress* currentProgress = nullptr;
thread_local const DelegateMethodExtractError* currentError = nullptr;

// Relies on FileExtract having set the pointer on this same thread; on another thread it would be
// null.
int ForwardProgress(uint32_t index, uint32_t totalcount) {
    return (*currentProgress)(index, totalcount);
}

int ForwardError(const char* message, uint32_t retcode) {
    return (*currentError)(message, retcode);
}

}  // namespace

int AppDLLImport::GetVersion() {
    // If LookUp throws, the static stays uninitialised, so the next call tries the lookup again.
    static const auto entry = LookUp<decltype(::GetVersion)>("GetVersion");
    return entry();
}

int AppDLLImport::KvFileDiff(const std::string& oldfile, const std::string& newfile, const std::string& difffile) {
    static const auto entry = LookUp<decltype(::KvFileDiff)>("KvFileDiff");
    return entry(oldfile.c_str(), newfile.c_str(), difffile.c_str());
}

int AppDLLImport::KvFilePatch(const std::string& oldfile, const std::string& newfile, const std::string& patchfile) {
    static const auto entry = LookUp<decltype(::KvFilePatch)>("KvFilePatch");
    return entry(oldfile.c_str(), newfile.c_str(), patchfile.c_str());
}

int AppDLLImport::KvFileExtract(const std::string& zipfile, const std::string& expath, RoReveProgress ptrprogress,
                                RoReveError ptrerror) {
    static const auto entry = LookUp<decltype(::KvFileExtract)>("KvFileExtract");
    return entry(zipfile.c_str(), expath.c_str(), ptrprogress, ptrerror);
}

int AppDLLImport::FileExtract(const std::string& zipfile, const std::string& expath,
                              const DelegateMethodExtractProgress& dprogress,
                              const DelegateMethodExtractError& derror) {
    // The earlier pointers are kept because a callback may itself start an extraction; once that
    // one ends, the outer extraction's callbacks must reach their own delegates again.
    const auto* outerProgress = std::exchange(currentProgress, &dprogress);
    const auto* outerError = std::exchange(currentError, &derror);
    const int result =
        KvFileExtract(zipfile, expath, dprogress ? ForwardProgress : nullptr, derror ? ForwardError : nullptr);
    currentProgress = outerProgress;
    currentError = outerError;
    return result;
}

int AppDLLImport::KvSpecifiedFileExtract(const std::string& zipfile, const std::string& targetfile,
                                         const std::string& expath) {
    static const auto entry = LookUp<decltype(::KvSpecifiedFileExtract)>("KvSpecifiedFileExtract");
    return entry(zipfile.c_str(), targetfile.c_str(), expath.c_str());
}

}  // namespace Orvik
