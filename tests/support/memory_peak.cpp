/*
 * Measures and limits the memory of the whole process. Two pairs of startCounting and highestCount
 * exist, chosen when compiling: with AddressSanitizer, hooks keep a running total and its peak;
 * otherwise the kernel's figures are read. MemoryPeak starts the count when made and later
 * subtracts that start from the peak. AddressSpaceLimit works apart from this and restores the
 * earlier limit at its end.
 */
#include "tests/support/memory_peak.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstddef>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define COUNTS_ALLOCATIONS
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COUNTS_ALLOCATIONS
#endif
#endif

#ifdef COUNTS_ALLOCATIONS
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace support {
namespace {

/// A size that the kernel gives in kilobytes, from the process's status.
[[maybe_unused]] qint64 statusBytes(const QByteArray& key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a longer key from matching. "VmRSS: 1234 kB" gives 1234 times 1024, or
        // 1263616.
        if (line.startsWith(key + ':'))
            return line.sliced(key.size() + 1).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return 0;
}

#ifdef COUNTS_ALLOCATIONS
// Atomic, because any thread may allocate.
std::atomic<qint64> allocated = 0;
std::atomic<qint64> peak = 0;

void onMalloc(const volatile void*, std::size_t size)
{
    const qint64 now = allocated += qint64(size);
    // A failed exchange loads the current peak into highest, so the loop ends once another thread
    // has stored a value at least as high.
    for (qint64 highest = peak; now > highest && !peak.compare_exchange_weak(highest, now);) {
    }
}

void onFree(const volatile void* pointer)
{
    allocated -= qint64(__sanitizer_get_allocated_size(pointer));
}

[[maybe_unused]] const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);

qint64 startCounting()
{
    // Drops earlier heights, which would otherwise count towards the new measurement.
    peak = allocated.load();
    return allocated;
}

qint64 highestCount()
{
    return peak;
}
#else
qint64 startCounting()
{
    // Sets the peak to what is resident now.
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusBytes("VmRSS");
}

qint64 highestCount()
{
    return statusBytes("VmHWM");
}
#endif

} // namespace

MemoryPeak::MemoryPeak() : m_start(startCounting()) {}

qint64 MemoryPeak::bytes() const
{
    return highestCount() - m_start;
}

AddressSpaceLimit::AddressSpaceLimit([[maybe_unused]] qint64 extra)
{
#ifndef COUNTS_ALLOCATIONS
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    m_earlier = limit.rlim_cur;
    // The limit starts from the present size, so `extra` is growth from now on. It may not exceed
    // the hard limit, or setrlimit would refuse it.
    limit.rlim_cur = std::min(limit.rlim_max, rlim_t(statusBytes("VmSize") + extra));
    m_limited = setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    rlimit limit{};
    // Without a limit set there is nothing to restore. The limits are read again so that the hard
    // one is passed back unchanged.
    if (!m_limited || getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    limit.rlim_cur = m_earlier;
    setrlimit(RLIMIT_AS, &limit);
}

} // namespace support
