#pragma once
#include <string_view>

enum class PictureDecoder { None, Bmp, Jpeg };

// The decoder for a chosen file: the first of ".bmp", ".BMP", ".jpeg", ".JPEG", ".jpg", ".JPG"
// found anywhere in the full path, searched case-sensitively in that order, so a folder name
// counts too ("pictures.bmp/cat.jpg" is read as BMP). No text found: None, nothing is loaded.
PictureDecoder choosePictureDecoder(std::string_view path);
