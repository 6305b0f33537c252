/*
 * Keeps one switch for the whole process, set from the processor at first use; allowing wide
 * vectors later cannot turn them on without AVX2.
 */
#include "shared/wide_vectors.h"

namespace shared {
namespace {

bool haveWideVectors()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool& wideVectorsUsed()
{
    static bool used = haveWideVectors();
    return used;
}

} // namespace

bool useWideVectors()
{
    return wideVectorsUsed();
}

void allowWideVectors(bool allow)
{
    wideVectorsUsed() = allow && haveWideVectors();
}

} // namespace shared
