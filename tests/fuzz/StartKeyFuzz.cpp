#include "FuzzCheck.h"

#include "app/StartKey.h"
#include "platform/IntegerText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Any typed start key gives a tens digit in -9 .. 9 that agrees with its number, and a number
// other than 0 reads back from its own decimal form.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int number = integerOrZero(text);
    const int digit = startKeyTensDigit(text);
    require(digit >= -9 && digit <= 9, "the tens digit is in -9 .. 9");
    require(digit == number % 100 / 10, "the tens digit is that of the number");
    require(integerOrZero(std::to_string(number)) == number, "a number reads back from its decimal form");
    return 0;
}
