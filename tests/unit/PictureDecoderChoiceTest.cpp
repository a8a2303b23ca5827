/*
 * Tests how a path chooses a picture decoder. The whole path, folders included, is searched for
 * the BMP texts, then the JPEG ones, then PNG, and the first family found anywhere decides,
 * whatever its position. Only all-lower and all-upper spellings match.
 */
#include "picturefiles/PictureDecoderChoice.h"

#include <gtest/gtest.h>

TEST(PictureDecoderChoice, FirstTextOfTheTableFoundAnywhereInThePathDecides)
{
    // catpng and catbmp match nothing, so the dot belongs to each searched text, and an empty path
    // gives None.
    const std::pair<const char*, PictureDecoder> cases[] = {
        {"/home/pupil/cat.bmp", PictureDecoder::Bmp},
        {"/home/pupil/CAT.BMP", PictureDecoder::Bmp},
        {"/home/pupil/cat.jpeg", PictureDecoder::Jpeg},
        {"/home/pupil/CAT.JPEG", PictureDecoder::Jpeg},
        {"/home/pupil/cat.jpg", PictureDecoder::Jpeg},
        {"/home/pupil/CAT.JPG", PictureDecoder::Jpeg},
        // A folder name counts, and BMP is searched first.
        {"/home/pupil/pictures.bmp/cat.jpg", PictureDecoder::Bmp},
        {"/home/pupil/pictures.jpg/cat.BMP", PictureDecoder::Bmp},
        {"/home/pupil/cat.jpg.old", PictureDecoder::Jpeg},
        {"/home/pupil/写真.JPG", PictureDecoder::Jpeg},
        {"/home/pupil/shot.png", PictureDecoder::Png},
        {"/home/pupil/SHOT.PNG", PictureDecoder::Png},
        {"/home/pupil/shots.png/cat.PNG", PictureDecoder::Png},
        // PNG comes last: every name that chose BMP or JPEG before still does.
        {"/home/pupil/shot.png.jpg", PictureDecoder::Jpeg},
        {"/home/pupil/shots.PNG/cat.bmp", PictureDecoder::Bmp},
        {"/home/pupil/cat.jpeg.png", PictureDecoder::Jpeg},
        // Other spellings match nothing.
        {"/home/pupil/cat.Jpeg", PictureDecoder::None},
        {"/home/pupil/cat.Jpg", PictureDecoder::None},
        {"/home/pupil/cat.Bmp", PictureDecoder::None},
        {"/home/pupil/cat.Png", PictureDecoder::None},
        {"/home/pupil/catpng", PictureDecoder::None},
        {"/home/pupil/photo.gif", PictureDecoder::None},
        {"/home/pupil/catbmp", PictureDecoder::None},
        {"", PictureDecoder::None},
    };
    for (const auto& [path, decoder] : cases) EXPECT_EQ(choosePictureDecoder(path), decoder) << path;
}
