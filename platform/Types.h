// Basic types and constants of the Windows framework that the component's code is written against.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned int UINT;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::uint16_t WORD;
typedef std::uint8_t BYTE;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LRESULT;
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef const char* LPCTSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef char TCHAR;
typedef double DATE;
typedef DWORD LCID;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#endif

/// A position inside a CObList; opaque to callers.
struct __POSITION;
typedef __POSITION* POSITION;

/// A resource module: the string table (and other resources) of one language variant.
struct VqResourceModule;
typedef VqResourceModule* HINSTANCE;
