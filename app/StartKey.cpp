/*
 * Signed tens digit: "1234" gives 34 then 3; "-123" gives -2.
 */
#include "app/StartKey.h"

#include "platform/IntegerText.h"

int startKeyTensDigit(std::string_view text) { return integerOrZero(text) % 100 / 10; }
