#pragma once
#include <string>

// A 12-megapixel photo-sized JPEG (4000 × 3000), written into a temporary file that is removed
// with the object. Smooth gradients with a fine pattern over them, so that decoding has real
// detail to do. Its EXIF segment holds the given orientation, as a phone writes it.
class PhotoFile {
public:
    static constexpr int kWidth = 4000;
    static constexpr int kHeight = 3000;

    explicit PhotoFile(int orientation);
    ~PhotoFile();
    PhotoFile(const PhotoFile&) = delete;
    PhotoFile& operator=(const PhotoFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
