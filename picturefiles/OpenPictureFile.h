#pragma once
class ImageArea;
class OpenPictureDialog;

enum class PictureOpenResult { Cancelled, Loaded, NotRecognised };

// Asks for a BMP, JPEG or PNG picture and puts it, unscaled, as a plain bitmap of exactly its size
// into the image area: a JPEG turned upright as its EXIF says, a PNG's transparency laid over
// white. The decoder follows from the chosen path; a path naming no picture type loads nothing.
// The picture is decoded whole before the area is touched, so a picture that fails leaves the one
// shown before; the failure is thrown as PlatformError for the error box.
PictureOpenResult OpenPictureFile(OpenPictureDialog& dialog, ImageArea& target);
