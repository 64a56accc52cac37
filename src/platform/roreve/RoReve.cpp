/*
 * Offers the patch and archive functions as calls that give a result code instead of throwing.
 * Each runs its work in ResultOf, which turns what is thrown into a code.
 */
#include "platform/roreve/RoReve.h"

#include "platform/roreve/Extraction.h"
#include "platform/roreve/Failure.h"
#include "platform/roreve/Patch.h"
#include "platform/runtime/Files.h"

namespace {

using namespace RoReve;
using namespace Runtime;

constexpr int kVersion = 1;

std::string Given(const char* text) {
    if (!text || *text == 0) throw Failure(ROREVE_BAD_ARGUMENT, "A path is missing");
    return text;
}

template <class Work>
int ResultOf(Work work, RoReveError report = nullptr) {
    try {
        work();
        return ROREVE_OK;
    } catch (const std::exception& error) {
        // A Failure knows its code; other exceptions, running out of memory included, count as
        // file errors.
        const auto* failure = dynamic_cast<const Failure*>(&error);
        const RoReveResult result = failure ? failure->Result() : ROREVE_FILE_ERROR;
        // The text lives only as long as the exception, so the callback must copy what it wants to
        // keep.
        if (report) report(error.what(), result);
        return result;
    }
}

}  // namespace

int GetVersion() {
    return kVersion;
}

int KvFileDiff(const char* oldfile, const char* newfile, const char* difffile) {
    return ResultOf([&] {
        Files::Replace(Given(difffile), MakePatch(Files::ReadAll(Given(oldfile)), Files::ReadAll(Given(newfile))));
    });
}

int KvFilePatch(const char* oldfile, const char* newfile, const char* patchfile) {
    return ResultOf([&] {
        // Everything is read and computed before Replace starts, so newfile may be the same path
        // as oldfile.
        Files::Replace(Given(newfile), ApplyPatch(Files::ReadAll(Given(oldfile)), Files::ReadAll(Given(patchfile))));
    });
}

int KvFileExtract(const char* zipfile, const char* expath, RoReveProgress progress, RoReveError error) {
    return ResultOf([&] { ExtractAll(Given(zipfile), Given(expath), progress); }, error);
}

int KvSpecifiedFileExtract(const char* zipfile, const char* targetfile, const char* expath) {
    // Here targetfile is a name in the archive, not a path on the disk.
    return ResultOf([&] { ExtractOne(Given(zipfile), Given(targetfile), Given(expath)); });
}
