"""Reads pixels of the X screen for the real-window journeys, one request a line on standard input.

A request is "window x y width height", a rectangle in the window's client coordinates; the answer
is one line:
  pixels R G B R G B ...   the rectangle's pixels, row by row
  outside WIDTH HEIGHT      the rectangle reaches outside the window's client area of that size
  gone                      the window does not exist (any more)
  unreadable                the screen could not be read there (off the screen, a bad request)

One reader lives as long as a journey, so a pixel costs a request to the server rather than a
program started for it, which a journey that waits for a colour asks for many times.
"""

import sys

import Xlib.display
import Xlib.error
from Xlib import X


def channel_reader(mask):
    """Returns a function that takes a channel's 8-bit value out of a pixel value."""
    shift = (mask & -mask).bit_length() - 1
    top = mask >> shift
    return lambda value: ((value & mask) >> shift) * 255 // top


def main():
    display = Xlib.display.Display()
    screen = display.screen()
    root = screen.root
    visual = next(v for d in screen.allowed_depths for v in d.visuals if v.visual_id == screen.root_visual)
    channels = [channel_reader(mask) for mask in (visual.red_mask, visual.green_mask, visual.blue_mask)]
    pixmap_format = next(f for f in display.display.info.pixmap_formats if f.depth == screen.root_depth)
    pixel_bytes = pixmap_format.bits_per_pixel // 8
    pad_bits = pixmap_format.scanline_pad
    byte_order = "little" if display.display.info.image_byte_order == X.LSBFirst else "big"

    def answer(request):
        try:
            window_id, x, y, width, height = (int(word, 0) for word in request.split())
        except ValueError:
            return "unreadable"
        window = display.create_resource_object("window", window_id)
        try:
            geometry = window.get_geometry()
            place = root.translate_coords(window, 0, 0)
        except Xlib.error.XError:
            return "gone"
        inside = 0 <= x and x + width <= geometry.width and 0 <= y and y + height <= geometry.height
        if width < 1 or height < 1 or not inside:
            return f"outside {geometry.width} {geometry.height}"
        left, top = place.x + x, place.y + y
        try:
            image = root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        except Xlib.error.XError:
            return "unreadable"
        data = image.data
        stride = (width * pixmap_format.bits_per_pixel + pad_bits - 1) // pad_bits * pad_bits // 8
        values = []
        for row in range(height):
            for column in range(width):
                start = row * stride + column * pixel_bytes
                value = int.from_bytes(data[start:start + pixel_bytes], byte_order)
                values.extend(str(read(value)) for read in channels)
        return "pixels " + " ".join(values)

    for request in sys.stdin:
        print(answer(request), flush=True)


if __name__ == "__main__":
    main()
