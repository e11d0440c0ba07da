// The language that the desktop is set to.
#pragma once

#include <string>

// "pt_BR" or "de"; empty when the desktop names none.
std::string UserLocale();
