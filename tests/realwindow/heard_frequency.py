"""Prints the frequency of the sound in a file of 16-bit mono samples at 48 kHz, as heard where it
is loud: the rising zero crossings of its samples above a tenth of full scale, per second. Prints
0 when nothing was heard."""
import array
import sys

RATE = 48000

samples = array.array("h")
with open(sys.argv[1], "rb") as recording:
    samples.frombytes(recording.read())
if sys.byteorder != "little":
    samples.byteswap()
loud = [i for i, s in enumerate(samples) if abs(s) > 3276]
if not loud:
    print(0)
    sys.exit()
first, last = loud[0], loud[-1]
rising = [i for i in range(first + 1, last + 1) if samples[i - 1] < 0 <= samples[i]]
if len(rising) < 2:
    print(0)
    sys.exit()
print(round((len(rising) - 1) * RATE / (rising[-1] - rising[0])))
