#include "platform/application.h"
#include "tests/fuzz/targets.h"

#include <cstdio>

// libFuzzer's entry points. The environment variable FUZZ_TARGET names the target.
namespace {

const fuzz::Target* chosenTarget = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (const fuzz::Target& target : fuzz::targets()) {
        if (qgetenv("FUZZ_TARGET") == target.name)
            chosenTarget = &target;
    }
    if (!chosenTarget) {
        // Before any input runs, so that no input is kept as one that crashed.
        QByteArray names;
        for (const fuzz::Target& target : fuzz::targets())
            names += QByteArray(names.isEmpty() ? "" : ", ") + target.name;
        std::fprintf(stderr, "Set FUZZ_TARGET to one of these targets: %s.\n", names.constData());
        std::exit(2);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    // Never freed: libFuzzer leaves through `exit`, when it is too late to close Qt down.
    [[maybe_unused]] static const auto* const application = new platform::Application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not copied, so that AddressSanitizer sees a read just behind the input.
    chosenTarget->run(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
