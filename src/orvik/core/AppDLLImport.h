#pragma once

#include <cstdint>
#include <string>

#include "platform/roreve/RoReve.h"
#include "platform/runtime/Delegate.h"

namespace Orvik {

using DelegateMethodExtractProgress = Runtime::Delegate<int(uint32_t index, uint32_t totalcount)>;
using DelegateMethodExtractError = Runtime::Delegate<int(const char* ptrLogInfo, uint32_t retcode)>;

// The binding of the native core library, which lies beside the program; RoReve.h says what its entries do. Each is
// looked up at its first call, and a missing library or entry throws. Any other failure is a result other than 0.
class AppDLLImport {
public:
    static int GetVersion();
    static int GetRoReveVersion() { return GetVersion(); }

    static int KvFileDiff(const std::string& oldfile, const std::string& newfile, const std::string& difffile);
    static int KvFilePatch(const std::string& oldfile, const std::string& newfile, const std::string& patchfile);

    static int KvFileExtract(const std::string& zipfile, const std::string& expath, RoReveProgress ptrprogress,
                             RoReveError ptrerror);
    // The callbacks come on the calling thread. Either may be empty.
    static int FileExtract(const std::string& zipfile, const std::string& expath,
                           const DelegateMethodExtractProgress& dprogress, const DelegateMethodExtractError& derror);
    static int KvSpecifiedFileExtract(const std::string& zipfile, const std::string& targetfile,
                                      const std::string& expath);
};

}  // namespace Orvik
