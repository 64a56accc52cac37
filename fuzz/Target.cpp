// orvik_fuzz --seeds           writes seeds/NAME/ for each target, and prints its name and its quick runs
// orvik_fuzz --NAME FOLDER...  fuzzes one, with any of libFuzzer's options
// orvik_fuzz --NAME FILE       repeats one input

#include "Target.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "Mutate.h"
#include "Stage.h"
#include "platform/engine/math/Random.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Fuzz {
namespace {

using namespace Runtime;

const Target* chosen = nullptr;

// By the option that chooses them.
std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

void WriteSeeds(const Target& target) {
    const std::string folder = Files::Join("seeds", target.name);
    Files::RemoveFolder(folder);
    Files::CreateFolder(folder);
    int count = 0;
    for (const std::string& seed : target.seeds()) {
        Files::Writer(fmt::format("{}/{:02}", folder, ++count), Files::Writer::Mode::Truncate).Write(seed);
    }
    fmt::print("{} {}\n", target.name, target.quickRuns);
}

void Start(const std::string& option) {
    if (option == "--seeds") {
        for (const auto& [name, target] : Targets()) WriteSeeds(target);
        std::exit(EXIT_SUCCESS);
    }
    if (!Targets().contains(option)) {
        fmt::print(stderr, "The first argument is --seeds, or one of:\n");
        for (const auto& [name, target] : Targets()) fmt::print(stderr, "  {}\n", name);
        std::exit(EXIT_FAILURE);
    }
    chosen = &Targets().at(option);
    Stage::SetUp();
}

}  // namespace

Register::Register(const Target& target) {
    Targets().emplace(fmt::format("--{}", target.name), target);
}

void Expect(bool holds, std::source_location site) {
    if (holds) return;
    fmt::print(stderr, "{}:{}: this does not hold\n", site.file_name(), site.line());
    std::abort();
}

std::string SourceFile(const std::string& path) {
    return std::string(Text::AsText(Files::ReadAll(Files::Join(SOURCE_ROOT, path))));
}

// Names the functions in a report. The compiler's own program for that is not among our packages.
extern "C" const char* __asan_default_options() {
    return "external_symbolizer_path=/usr/bin/addr2line";
}

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    Start(*count > 1 ? (*arguments)[1] : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Random::Seed(1);
    Stage::TakeErrors();
    chosen->run(std::string(data, data + size));
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    const std::optional<std::string> changed = MutateJson(Text::AsText({data, size}), seed);
    if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}

}  // namespace Fuzz
