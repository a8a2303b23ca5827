/*
 * Maps a path to a decoder by a substring search over a fixed table.
 */
#include "picturefiles/PictureDecoderChoice.h"

#include <array>
#include <utility>

PictureDecoder choosePictureDecoder(std::string_view path)
{
    static constexpr std::array<std::pair<std::string_view, PictureDecoder>, 8> kTable{{
        {".bmp", PictureDecoder::Bmp},
        {".BMP", PictureDecoder::Bmp},
        {".jpeg", PictureDecoder::Jpeg},
        {".JPEG", PictureDecoder::Jpeg},
        {".jpg", PictureDecoder::Jpeg},
        {".JPG", PictureDecoder::Jpeg},
        {".png", PictureDecoder::Png},
        {".PNG", PictureDecoder::Png},
    }};
    // Table order decides ties: "a.png.bmp" matches ".bmp" first and gives Bmp, although the path
    // ends in ".png".
    for (const auto& [text, decoder] : kTable)
        if (path.find(text) != std::string_view::npos) return decoder;
    // Mixed case such as "a.Jpg" matches no entry and ends here.
    return PictureDecoder::None;
}
