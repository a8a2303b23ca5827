"""Answers the real-window journeys' questions about X windows and the screen's pixels, one request
a line on standard input and one answer a line on standard output. A request names the X display it
asks (the journey's DISPLAY, which a journey on a Wayland desktop turns to XWayland's) and a window:

  geometry DISPLAY WINDOW            geometry LEFT TOP WIDTH HEIGHT: the client area on the screen
  state DISPLAY WINDOW               viewable, or hidden when it is not shown
  pixels DISPLAY WINDOW X Y W H      pixels R G B R G B ...: the client rectangle's pixels, row by row,
                                     or outside WIDTH HEIGHT when it reaches outside the client area

Any of them may answer gone (the window does not exist, any more) or unreadable (the display cannot
be reached, the pixels lie off the screen, the request is not understood). Each request starts with
a word of the asker's choice that its answer starts with too, so that an asker who gave up waiting
leaves no answer that the next one takes for its own.

One reader lives as long as a journey, so a question costs a request to the server rather than a
program started for it, which a journey that waits for a colour asks many times.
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


class Screen:
    """One display's connection and the layout of its root window's pixels."""

    def __init__(self, name):
        self.display = Xlib.display.Display(name)
        screen = self.display.screen()
        self.root = screen.root
        info = self.display.display.info
        visual = next(v for d in screen.allowed_depths for v in d.visuals if v.visual_id == screen.root_visual)
        self.channels = [channel_reader(mask) for mask in (visual.red_mask, visual.green_mask, visual.blue_mask)]
        pixmap_format = next(f for f in info.pixmap_formats if f.depth == screen.root_depth)
        self.pixel_bits = pixmap_format.bits_per_pixel
        self.pad_bits = pixmap_format.scanline_pad
        self.byte_order = "little" if info.image_byte_order == X.LSBFirst else "big"

    def client_area(self, window_id):
        """Returns (left, top, width, height) of the window's client area on the screen, counted
        from the outer corner of its border as xwininfo counts it."""
        window = self.display.create_resource_object("window", window_id)
        geometry = window.get_geometry()
        border = geometry.border_width
        place = self.root.translate_coords(window, -border, -border)
        return place.x, place.y, geometry.width, geometry.height

    def viewable(self, window_id):
        window = self.display.create_resource_object("window", window_id)
        return window.get_attributes().map_state == X.IsViewable

    def pixels(self, left, top, width, height):
        data = self.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
        pixel_bytes = self.pixel_bits // 8
        stride = (width * self.pixel_bits + self.pad_bits - 1) // self.pad_bits * self.pad_bits // 8
        values = []
        for row in range(height):
            for column in range(width):
                start = row * stride + column * pixel_bytes
                value = int.from_bytes(data[start:start + pixel_bytes], self.byte_order)
                values.extend(str(read(value)) for read in self.channels)
        return values


def pixels_answer(screen, window_id, x, y, width, height):
    left, top, client_width, client_height = screen.client_area(window_id)
    inside = 0 <= x and x + width <= client_width and 0 <= y and y + height <= client_height
    if width < 1 or height < 1 or not inside:
        return f"outside {client_width} {client_height}"
    return "pixels " + " ".join(screen.pixels(left + x, top + y, width, height))


def answer(screens, request):
    try:
        verb, display_name, window_word, *numbers = request.split()
        window_id = int(window_word, 0)
        numbers = [int(number) for number in numbers]
        if display_name not in screens:
            screens[display_name] = Screen(display_name)
        screen = screens[display_name]
        if verb == "geometry" and not numbers:
            return "geometry {} {} {} {}".format(*screen.client_area(window_id))
        if verb == "state" and not numbers:
            return "viewable" if screen.viewable(window_id) else "hidden"
        if verb == "pixels" and len(numbers) == 4:
            return pixels_answer(screen, window_id, *numbers)
    except (Xlib.error.BadWindow, Xlib.error.BadDrawable):
        return "gone"
    except (ValueError, Xlib.error.XError, Xlib.error.DisplayError):
        pass
    return "unreadable"


def main():
    screens = {}
    for line in sys.stdin:
        tag, _, request = line.partition(" ")
        print(tag, answer(screens, request), flush=True)


if __name__ == "__main__":
    main()
