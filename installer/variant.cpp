/*
 * Puts together the kit's Variant from obS and the LZ decompressor.
 */
#include "installer/variant.h"

#include "installer/texts.h"
#include "platform/install/lz_expand.h"

namespace installer {

Variant kitVariant()
{
    return {Product::Kit, obS, platform::expandLz};
}

} // namespace installer
