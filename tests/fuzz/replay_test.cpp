/*
 * Runs the files kept for each fuzz target through that target as ordinary tests, where any
 * exception is a failure.
 */
#include "tests/fuzz/targets.h"

#include "platform/files.h"
#include "tests/support/sandbox.h"

namespace fuzz {

// GoogleTest finds this through the namespace of `Target`, so it must stay outside the unnamed
// one.
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

namespace {

class HostileInput : public support::Sandbox, public testing::WithParamInterface<Target> {};

TEST_P(HostileInput, KeptCasesAreSurvived)
{
    const QString folder = support::sourceFile("tests/fuzz/cases/") + GetParam().name + '/';
    const QStringList cases = platform::listFolder(folder);
    // Without this, a missing or misnamed folder would pass with nothing run.
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases)
        EXPECT_NO_THROW(GetParam().run(platform::readFile(folder + name))) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, HostileInput,
                         testing::ValuesIn(targets().begin(), targets().end()));

} // namespace
} // namespace fuzz
