#pragma once
// How a form reads the language setting (my_lang). "0" is Thai; "1" is English; a form that
// offers only these two writes or says nothing for any other value, while the captions take
// anything but "0" as English.

#include "core/Globals.h"

// Thai captions and messages: the setting is "0".
inline bool languageIsThai()
{
    return my_lang == QLatin1String("0");
}

// English captions: the setting is anything but "0".
inline bool englishCaptions()
{
    return !languageIsThai();
}

// English exactly: the setting is "1".
inline bool languageIsEnglish()
{
    return my_lang == QLatin1String("1");
}
