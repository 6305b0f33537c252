#pragma once

#include <QtGlobal>

namespace support {

/// How much more memory the process took at its most while this lived than when it was made.
/// Under AddressSanitizer these are the bytes that were asked for, otherwise the resident pages
/// that the kernel counts. One at a time.
class MemoryPeak {
public:
    MemoryPeak();
    qint64 bytes() const;

private:
    qint64 m_start;
};

/// While this lives, allocations fail once the process's address space has grown by `extra`, so
/// that a test of what a reader takes cannot take the machine's memory. Under AddressSanitizer,
/// which reserves more address space than any such limit allows, it does nothing.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64 extra);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    quint64 m_earlier = 0;
    bool m_limited = false;
};

} // namespace support
