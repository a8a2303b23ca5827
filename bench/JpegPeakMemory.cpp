// Prints the peak memory of loading a 12-megapixel photo turned by its EXIF orientation 6 beside
// the same photo with orientation 1. Each load runs in a child process of its own, forked while
// the program is still small, so both start from the same memory and the difference of their
// peaks is what turning the picture costs.
#include "picturefiles/JpegDecoder.h"
#include "bench/PhotoFile.h"

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr double kMebibyte = 1024.0 * 1024.0;

// The peak resident memory of a load in a child process, in bytes.
double peakOfLoad(const PhotoFile& photo)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) std::abort();
    if (child == 0) {
        const Bitmap picture = decodeJpegFile(photo.path());
        _exit(picture.isEmpty() ? 1 : 0);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    return static_cast<double>(usage.ru_maxrss) * 1024.0;  // ru_maxrss is in KiB
}
}  // namespace

int main()
{
    const PhotoFile upright(1);
    const PhotoFile lying(6);
    const double bitmap = 4.0 * PhotoFile::kWidth * PhotoFile::kHeight;
    const double uprightPeak = peakOfLoad(upright);
    const double lyingPeak = peakOfLoad(lying);
    std::printf("Peak memory of decodeJpegFile, 12 MP photo (%d × %d; its bitmap alone %.1f MiB)\n",
                PhotoFile::kWidth, PhotoFile::kHeight, bitmap / kMebibyte);
    std::printf("  orientation 1: %7.1f MiB\n", uprightPeak / kMebibyte);
    std::printf("  orientation 6: %7.1f MiB  (%+.1f MiB, %.3f×)\n", lyingPeak / kMebibyte,
                (lyingPeak - uprightPeak) / kMebibyte, lyingPeak / uprightPeak);
    return 0;
}
