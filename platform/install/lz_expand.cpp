#include "platform/install/lz_expand.h"

#include "platform/errors.h"

#include <QScopeGuard>

#include <mspack.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr QByteArrayView signature = "SZDD\x88\xF0\x27\x33";
/// No plain file of the kit begins like this.
constexpr QByteArrayView packedMark = "SZDD";
constexpr qsizetype headerSize = 14;

/// A plain file matches few of the signature's bytes by chance; one that carries most of them is a
/// packed file with a damaged signature.
constexpr qsizetype damagedSignature = 5;

/// The most that a packer leaves behind the header of an empty file: mscompress writes one flag
/// byte and one literal.
constexpr qsizetype emptyFileRest = 2;

/// The best case is 17 bytes for eight matches of 18 bytes.
constexpr qsizetype bestRatio = 9;

/// libmspack reads and writes through a table of file functions. This one works in memory, and
/// every file that it opens is the table itself.
struct MemoryFiles : mspack_system {
    explicit MemoryFiles(QByteArrayView packed);

    QByteArrayView input;
    qsizetype position = 0;
    /// Sized beforehand, so that no callback allocates or throws.
    QByteArray output;
    qsizetype written = 0;
};

MemoryFiles& filesOf(mspack_file* file)
{
    return *reinterpret_cast<MemoryFiles*>(file);
}

int readInput(mspack_file* file, void* buffer, int size)
{
    MemoryFiles& files = filesOf(file);
    const qsizetype count = std::min<qsizetype>(size, files.input.size() - files.position);
    std::copy_n(files.input.begin() + files.position, count, static_cast<char*>(buffer));
    files.position += count;
    return static_cast<int>(count);
}

int seekInput(mspack_file* file, off_t offset, int mode)
{
    MemoryFiles& files = filesOf(file);
    if (mode != MSPACK_SYS_SEEK_START || offset < 0 || offset > files.input.size())
        return -1;
    files.position = offset;
    return 0;
}

int writeOutput(mspack_file* file, void* buffer, int size)
{
    MemoryFiles& files = filesOf(file);
    if (size > files.output.size() - files.written)
        return -1;
    std::copy_n(static_cast<const char*>(buffer), size, files.output.data() + files.written);
    files.written += size;
    return size;
}

void ignoreMessage(mspack_file*, const char*, ...) {}

MemoryFiles::MemoryFiles(QByteArrayView packed) : mspack_system(), input(packed)
{
    open = [](mspack_system* self, const char*, int) {
        return reinterpret_cast<mspack_file*>(static_cast<MemoryFiles*>(self));
    };
    close = [](mspack_file*) {};
    read = readInput;
    write = writeOutput;
    seek = seekInput;
    tell = [](mspack_file* file) -> off_t { return filesOf(file).position; };
    message = ignoreMessage;
    alloc = [](mspack_system*, size_t size) { return std::malloc(size); };
    free = [](void* memory) { std::free(memory); };
    copy = [](void* source, void* target, size_t size) { std::memcpy(target, source, size); };
}

[[noreturn]] void failDamaged()
{
    throw Error("The compressed file is damaged");
}

/// A file that ends inside the signature counts as packed, to be found damaged.
bool isPacked(QByteArrayView bytes)
{
    if (bytes.startsWith(packedMark))
        return true;
    if (bytes.size() < signature.size())
        return signature.startsWith(bytes);
    qsizetype matching = 0;
    for (qsizetype index = 0; index < signature.size(); ++index)
        matching += bytes[index] == signature[index] ? 1 : 0;
    if (matching == signature.size())
        return true;
    if (matching >= damagedSignature)
        failDamaged();
    return false;
}

} // namespace

QByteArray expandLz(const QByteArray& packed)
{
    if (!isPacked(packed))
        return packed;

    MemoryFiles files(packed);
    msszdd_decompressor* expander = mspack_create_szdd_decompressor(&files);
    if (!expander)
        throw std::bad_alloc();
    const auto destroy = qScopeGuard([&] { mspack_destroy_szdd_decompressor(expander); });
    msszddd_header* header = expander->open(expander, "");
    if (!header)
        failDamaged();
    const auto close = qScopeGuard([&] { expander->close(expander, header); });

    if (header->length == 0) {
        if (packed.size() > headerSize + emptyFileRest)
            failDamaged();
        return {};
    }
    if (header->length < 0 || header->length > packed.size() * bestRatio)
        failDamaged();
    files.output.resize(header->length);
    // libmspack takes the end of its input for the end of the file, so the length must be checked.
    if (expander->extract(expander, header, "") != MSPACK_ERR_OK || files.written != header->length)
        failDamaged();
    return files.output;
}

} // namespace platform
