// The JSON reader behind every content file and save: any bytes are read or refused with a reason,
// never a crash; what it reads is written back (compact and indented) as text that reads back the
// same.
#include <string>

#include "engine/reflect/JsonValue.h"
#include "fuzz/FuzzSupport.h"

using engine::JsonValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonValue value;
    std::string error;
    if (!JsonValue::Parse(fuzz::Text(data, size), &value, &error)) {
        fuzz::Check(!error.empty(), "a refused document says why");
        return 0;
    }
    for (const std::string& text : {value.Dump(), value.DumpPretty()}) {
        JsonValue again;
        fuzz::Check(JsonValue::Parse(text, &again, &error), "what was read and written reads again");
        fuzz::Check(again == value, "what was read and written reads back the same");
    }
    return 0;
}
