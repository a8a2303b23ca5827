#pragma once
#include <string_view>

enum class PictureDecoder { None, Bmp, Jpeg, Png };

// The decoder for a chosen file: the first of ".bmp", ".BMP", ".jpeg", ".JPEG", ".jpg", ".JPG",
// ".png", ".PNG" found anywhere in the full path, searched case-sensitively in that order, so a
// folder name counts too ("pictures.bmp/cat.jpg" is read as BMP). PNG comes last, so that every
// name that chose BMP or JPEG before PNG was known still does ("shot.png.jpg" is JPEG). No text
// found: None, nothing is loaded.
PictureDecoder choosePictureDecoder(std::string_view path);
