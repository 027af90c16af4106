// What a shared library of the component's family offers its users: VQ_API marks a class or a
// function whose symbols the library exports; everything else stays inside the library (the
// libraries are built with hidden symbols). VQ_INTERNAL keeps a part of an exported class (a
// nested helper defined inside the library) out of the library's interface.
#pragma once

#define VQ_API __attribute__((visibility("default")))
#define VQ_INTERNAL __attribute__((visibility("hidden")))
