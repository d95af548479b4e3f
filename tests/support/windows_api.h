// The Windows API, for the tests of the Windows build that call it. Included
// after every other header: its macros (near, far) would break the headers
// of the project.
#pragma once

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif
