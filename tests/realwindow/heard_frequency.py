"""Prints the frequency of the sound in a file of 16-bit mono samples at 48 kHz, as heard where it
is loud: the rising zero crossings per second of its longest stretch without a pause, a pause being
10 ms with no sample above a tenth of full scale (a busy machine may leave a gap in what it plays).
Prints 0 when nothing was heard."""
import array
import sys

RATE = 48000
LOUD = 3276
PAUSE = RATE // 100

samples = array.array("h")
with open(sys.argv[1], "rb") as recording:
    samples.frombytes(recording.read())
if sys.byteorder != "little":
    samples.byteswap()

stretches = []
start = last_loud = None
for i, s in enumerate(samples):
    if abs(s) <= LOUD:
        continue
    if last_loud is None or i - last_loud > PAUSE:
        if last_loud is not None:
            stretches.append((start, last_loud))
        start = i
    last_loud = i
if last_loud is not None:
    stretches.append((start, last_loud))
if not stretches:
    print(0)
    sys.exit()
first, last = max(stretches, key=lambda stretch: stretch[1] - stretch[0])
rising = [i for i in range(first + 1, last + 1) if samples[i - 1] < 0 <= samples[i]]
if len(rising) < 2:
    print(0)
    sys.exit()
print(round((len(rising) - 1) * RATE / (rising[-1] - rising[0])))
