#include "FuzzCheck.h"

#include "icon/IconCanvas.h"
#include "icon/IconFileReader.h"

#include <cstddef>
#include <cstdint>

// Opening an icon file with any bytes: a 32 × 32 preview, or a PlatformError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const Bitmap preview = decodeIconPreview({data, size});
        require(preview.width() == kIconSide && preview.height() == kIconSide, "an icon preview is 32 × 32");
        requireColourValues(preview);
    } catch (const PlatformError&) {
    }
    return 0;
}
