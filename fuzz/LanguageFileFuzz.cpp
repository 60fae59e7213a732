// The language file: any bytes load as texts or are refused with a log line.
#include "FuzzSupport.h"
#include "base/Localisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInput(data, size, "KRV2010.blf");
    ClearLocaleTexts();
    LoadLocaleFile(path);
    for (const char* key : {"Please Wait", "CMESSAGE_QUIT", "Save"}) GetLocaleText(key);
    return 0;
}
