#pragma once
class ImageArea;
class OpenPictureDialog;

enum class PictureOpenResult { Cancelled, Loaded, NotRecognised };

// Asks for a BMP or JPEG picture and puts it, unscaled, as a plain bitmap of exactly its size
// into the image area. The decoder follows from the chosen path; a path naming no picture type
// loads nothing. The picture is decoded whole before the area is touched, so a picture that fails
// leaves the one shown before; the failure is thrown as PlatformError for the error box.
PictureOpenResult OpenPictureFile(OpenPictureDialog& dialog, ImageArea& target);
